/*
 * Puts off decoding and the audio libraries. While not held, SoundOutput passes each open straight
 * to its opener. While held, it returns HeldSound proxies that it tracks by weak pointer, and
 * release() clears the hold and lets each surviving proxy start if a play was asked for.
 * SoundModule loads the shared module once, either on a background thread or at the first open(),
 * and sends each open through the module's exported C function.
 */
#include "platform/SoundOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMetaObject>

#include <cstdio>

namespace zub {

// A sound opened while the output is held: nothing is decoded until the
// output is released, or until a caller asks about the sound itself.
class SoundOutput::HeldSound : public Sound {
public:
    HeldSound(SoundOpener open, QString path)
        : open_(std::move(open))
        , path_(std::move(path))
    {
    }

    void play() override
    {
        // While held, play only records that the sound is due; once released, the real sound is
        // opened on demand and played.
        if (held_)
            due_ = true;
        else if (const std::shared_ptr<Sound>& sound = real())
            sound->play();
    }
    void stop() override
    {
        due_ = false;
        if (real_)
            real_->stop();
    }
    bool isPlaying() const override
    {
        // A due sound counts as playing if it decodes, and asking opens it even while held.
        if (due_)
            return real() != nullptr;
        return real_ && real_->isPlaying();
    }
    double duration() const override
    {
        const std::shared_ptr<Sound>& sound = real();
        return sound ? sound->duration() : 0.0;
    }

    void release()
    {
        held_ = false;
        // due_ is cleared before play(), and held_ is already false, so play() takes the opening
        // branch instead of marking itself due again.
        if (std::exchange(due_, false))
            play();
    }

private:
    const std::shared_ptr<Sound>& real() const
    {
        // Opens at most once. A nullptr result is kept as well, so a file that does not decode is
        // not tried again on every call.
        if (!opened_) {
            opened_ = true;
            real_ = open_(path_);
        }
        return real_;
    }

    SoundOpener open_;
    QString path_;
    mutable std::shared_ptr<Sound> real_;
    mutable bool opened_ = false;
    bool held_ = true;
    bool due_ = false;
};

SoundOutput::SoundOutput(SoundOpener open)
    : open_(std::move(open))
{
}

std::shared_ptr<Sound> SoundOutput::open(const QString& path)
{
    // Not held: the opener's result, possibly nullptr, is returned as it is.
    if (!held_)
        return open_(path);
    // Whether the file is a sound at all is known only once it is decoded.
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto sound = std::make_shared<HeldSound>(open_, path);
    // Only a weak pointer is kept, so a proxy the caller has dropped is neither opened nor played
    // on release.
    heldSounds_.push_back(sound);
    return sound;
}

void SoundOutput::hold()
{
    held_ = true;
}

void SoundOutput::release()
{
    held_ = false;
    // The list is taken out before any sound is opened, so it is left empty after the release.
    const auto sounds = std::exchange(heldSounds_, {});
    for (const std::weak_ptr<HeldSound>& held : sounds)
        if (const std::shared_ptr<HeldSound> sound = held.lock())
            sound->release();
}

QString soundModuleFile(const QString& executable)
{
    QDir bundle = QFileInfo(executable).absoluteDir();
    // For example, an executable in bundle/bin gives bundle/lib/libzub-sound-output.so.
    bundle.cdUp();
    return bundle.filePath(QStringLiteral("lib/libzub-sound-output.so"));
}

SoundModule::SoundModule(QString file)
    : file_(std::move(file))
{
}

SoundModule::~SoundModule()
{
    if (loader_.joinable())
        loader_.join();
}

void SoundModule::load()
{
    // When the background thread and a first open() arrive together, one does the loading and the
    // other waits until it is done.
    std::call_once(loaded_, [this] {
        QLibrary module(file_);
        // Sounds made by the module keep pointers into it until the run ends.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        open_ = reinterpret_cast<OpenFunction>(module.resolve("zubOpenSound"));
        // On failure open_ stays null, so every later open() returns nullptr without trying to
        // load again.
        if (!open_)
            std::fprintf(stderr, "Sound output unavailable, no sounds will play: %s\n",
                         qUtf8Printable(module.errorString()));
    });
}

void SoundModule::loadInBackground(QObject* context, std::function<void()> then)
{
    // Only the first call starts a thread; later calls return without ever calling their `then`.
    if (loader_.joinable())
        return;
    loader_ = std::thread([this, context, then = std::move(then)] {
        load();
        // Queued, so `then` runs in context's thread's event loop rather than on the loader
        // thread.
        QMetaObject::invokeMethod(context, then, Qt::QueuedConnection);
    });
}

std::shared_ptr<Sound> SoundModule::open(const QString& path)
{
    // Blocks until the module is loaded, whether by this call or by a loader thread already at
    // work.
    load();
    std::shared_ptr<Sound> sound;
    if (open_)
        open_(&path, &sound);
    return sound;
}

} // namespace zub
