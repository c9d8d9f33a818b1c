#pragma once
// The program's sound output. Decoding and playing (libsndfile, Qt
// Multimedia and the audio system's libraries) live in a module of their own
// that is loaded when the first sound is opened, so a start does not wait for
// those libraries. While the output is held (a start holds it until its
// window has first been drawn) a sound opened and played is only marked as
// due; release opens it then and starts it.

#include "platform/Platform.h"

#include <QString>

class QObject;

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zub {

// Opens a sound file; nullptr when it is not a readable AIFF or WAV sound.
using SoundOpener = std::function<std::shared_ptr<Sound>(const QString& path)>;

class SoundOutput {
public:
    explicit SoundOutput(SoundOpener open);

    std::shared_ptr<Sound> open(const QString& path);
    void hold();
    // Opens and starts every held sound still due to play.
    void release();

private:
    class HeldSound;
    SoundOpener open_;
    bool held_ = false;
    std::vector<std::weak_ptr<HeldSound>> heldSounds_;
};

// The module's file: "lib/libzub-sound-output.so" in the bundle whose "bin"
// folder holds `executable`.
QString soundModuleFile(const QString& executable);

// The module in `file`, loaded once: by loadInBackground() or, at the
// latest, by the first open(). When it cannot be loaded, every sound is
// missing (the program plays nothing) and the reason is written once to the
// standard error.
class SoundModule {
public:
    explicit SoundModule(QString file);
    ~SoundModule();
    SoundModule(const SoundModule&) = delete;
    SoundModule& operator=(const SoundModule&) = delete;

    // Loads the module and the libraries it needs on a thread of its own,
    // so the user interface goes on meanwhile; then calls `then` on the
    // thread of `context`, which must outlive this module.
    void loadInBackground(QObject* context, std::function<void()> then);
    std::shared_ptr<Sound> open(const QString& path);

private:
    using OpenFunction = void (*)(const QString* path, std::shared_ptr<Sound>* sound);
    void load();

    QString file_;
    std::once_flag loaded_;
    OpenFunction open_ = nullptr;
    std::thread loader_;
};

} // namespace zub
