// Sound output: what a held output defers, what release starts, and the
// module that does the decoding and playing.

#include "platform/SoundOutput.h"

#include <QDir>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace zub;

// The fake counts plays and stops, and its fixed 2.5 s duration marks a value that came from a
// decoded sound.
struct FakeSound : Sound {
    int plays = 0;
    int stops = 0;
    bool playing = false;
    void play() override
    {
        ++plays;
        playing = true;
    }
    void stop() override
    {
        ++stops;
        playing = false;
    }
    bool isPlaying() const override { return playing; }
    double duration() const override { return 2.5; }
};

// Opens every existing file as a fresh FakeSound and remembers each one.
struct Fixture : ::testing::Test {
    QTemporaryDir dir;
    QStringList opened;
    std::vector<std::shared_ptr<FakeSound>> sounds;
    // The opener records each path it is asked for. A name ending in noise.txt gives null, which
    // is the undecodable case.
    SoundOutput output{ [this](const QString& path) -> std::shared_ptr<Sound> {
        opened << path;
        if (path.endsWith(QLatin1String("noise.txt")))
            return nullptr;
        sounds.push_back(std::make_shared<FakeSound>());
        return sounds.back();
    } };

    QString file(const char* name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        // Writing four bytes makes the file exist; the fake opener never reads its content.
        f.open(QIODevice::WriteOnly);
        f.write("FORM");
        return path;
    }
};

using SoundOutputHold = Fixture;

TEST_F(SoundOutputHold, APlayWhileHeldStartsOnReleaseAndOnlyThenDecodes)
{
    // While held, open returns a handle without calling the opener, so opened stays empty until
    // something needs the decoded sound.
    output.hold();
    const auto intro = output.open(file("intro.aif"));
    ASSERT_TRUE(intro);
    intro->play();
    EXPECT_TRUE(opened.isEmpty());
    // Release decodes the held sound once and starts the play that was asked for while held.
    output.release();
    ASSERT_EQ(opened.size(), 1);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]->plays, 1);
    EXPECT_TRUE(intro->isPlaying());
    intro->stop();
    EXPECT_EQ(sounds[0]->stops, 1);
    EXPECT_FALSE(intro->isPlaying());
}

TEST_F(SoundOutputHold, ReleaseStartsNothingThatWasStoppedOrDropped)
{
    output.hold();
    const auto stopped = output.open(file("a.aif"));
    stopped->play();
    stopped->stop();
    // The handle here is a temporary destroyed at the end of the statement, which drops its
    // pending play.
    output.open(file("b.aif"))->play(); // dropped at once
    const auto neverPlayed = output.open(file("c.aif"));
    output.release();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(stopped->isPlaying());
    EXPECT_FALSE(neverPlayed->isPlaying());
}

TEST_F(SoundOutputHold, AskingAboutAHeldSoundDecodesItThenAndThere)
{
    output.hold();
    const auto clip = output.open(file("clip.aif"));
    clip->play();
    // Asking for the duration decodes the sound during the hold. Release then reuses that sound:
    // opened stays at 1 and it plays once.
    EXPECT_DOUBLE_EQ(clip->duration(), 2.5);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(opened.size(), 1);
    output.release();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(sounds[0]->plays, 1);
}

TEST_F(SoundOutputHold, MissingAndUndecodableFiles)
{
    output.hold();
    // A missing file and a folder are refused at open even while held, before any decoding takes
    // place.
    EXPECT_FALSE(output.open(dir.filePath(QStringLiteral("gone.aif"))));
    EXPECT_FALSE(output.open(dir.path()));
    // Known not to be a sound only once decoded: it plays nothing.
    const auto noise = output.open(file("noise.txt"));
    ASSERT_TRUE(noise);
    noise->play();
    output.release();
    // On release the opener gives null for this file, so the held handle neither plays nor reports
    // a length.
    EXPECT_FALSE(noise->isPlaying());
    EXPECT_DOUBLE_EQ(noise->duration(), 0.0);
    // Released, the output hands over what the opener gives.
    EXPECT_FALSE(output.open(file("noise.txt")));
    const auto direct = output.open(file("d.aif"));
    ASSERT_FALSE(sounds.empty());
    // Once released, open returns the opener's own object, not a wrapper around it.
    EXPECT_EQ(direct, sounds.back());
}

TEST(SoundModule, TheBuiltModuleDecodesTheProgramsClips)
{
    const QString module = soundModuleFile(QStringLiteral(ZUB_BUNDLE_DIR "/bin/tapvane-quorl"));
    // The derived module path is compared after cleanPath, so relative steps in it do not affect
    // the result.
    EXPECT_EQ(QDir::cleanPath(module), QStringLiteral(ZUB_BUNDLE_DIR "/lib/libzub-sound-output.so"));
    SoundModule sounds(module);
    const auto clip = sounds.open(QStringLiteral(ZUB_BUNDLE_DIR "/Resources/Intro_VuskInternet.aif"));
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->duration(), 0.1);
    EXPECT_FALSE(clip->isPlaying());
    // A file that is not sound gives no clip from the module.
    EXPECT_FALSE(sounds.open(QStringLiteral(ZUB_BUNDLE_DIR "/Resources/crumple.gif")));
}

TEST(SoundModule, LoadedInTheBackgroundItReportsOnTheCallersThread)
{
    SoundModule sounds(soundModuleFile(QStringLiteral(ZUB_BUNDLE_DIR "/bin/tapvane-quorl")));
    QObject context;
    QEventLoop loop;
    Qt::HANDLE reportedOn = nullptr;
    // The callback must run on the calling thread, through the context object, and it ends the
    // local loop.
    sounds.loadInBackground(&context, [&] {
        reportedOn = QThread::currentThreadId();
        loop.quit();
    });
    // A 30 s timer ends the loop if the callback never comes, so the test fails instead of
    // hanging.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(reportedOn, QThread::currentThreadId());
    EXPECT_TRUE(sounds.open(QStringLiteral(ZUB_BUNDLE_DIR "/Resources/Intro_VuskInternet.aif")));
}

TEST(SoundModule, WithoutTheModuleEverySoundIsMissing)
{
    QTemporaryDir dir;
    // With no module at that path every open fails; the second call shows that a repeated attempt
    // fails too.
    SoundModule sounds(dir.filePath(QStringLiteral("lib/libzub-sound-output.so")));
    EXPECT_FALSE(sounds.open(QStringLiteral(ZUB_BUNDLE_DIR "/Resources/Intro_VuskInternet.aif")));
    EXPECT_FALSE(sounds.open(QStringLiteral(ZUB_BUNDLE_DIR "/Resources/Intro_VuskInternet.aif")));
}

} // namespace
