// Sound output through a real sound server (a PulseAudio null sink): the
// audio thread never reaches a freed sink, and a process that has played
// through the server ends cleanly every time, without the audio library's
// exit-time clean-up (which races its own thread).

#include "SoundServer.h"
#include "platform/QtSound.h"
#include "platform/tests/SoundFixtures.h"
#include "platform/QtSoundForTests.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace zub::test {
namespace {

class ThroughSoundServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(needSoundServer(server));
        if (IsSkipped())
            return;
        ASSERT_TRUE(folder.isValid());
        clip = folder.filePath(QStringLiteral("clip.aif"));
        ASSERT_TRUE(writeFixture(clip, SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 22050, 1, 2205));
    }

    SoundServer server;
    QTemporaryDir folder;
    QString clip;
};

TEST_F(ThroughSoundServer, AReleasedSoundsSinkIsStoppedAndKeptForTheRestOfTheRun)
{
    if (IsSkipped())
        return;
    // Before anything asks Qt for the audio devices.
    qputenv("PULSE_SERVER", server.address().toUtf8());
    const int keptBefore = setAsideSinkCount();
    {
        const std::shared_ptr<Sound> sound = openQtSound(clip);
        ASSERT_TRUE(sound);
        sound->play();
        ASSERT_FALSE(static_cast<QtSound&>(*sound).isSilent()) << "no sound output through the server";
        while (sound->isPlaying()) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
    }
    // The audio thread may still answer for the clip's end: the sink lives on.
    EXPECT_EQ(setAsideSinkCount(), keptBefore + 1);
}

TEST_F(ThroughSoundServer, AProcessThatPlayedThroughTheServerEndsCleanlyEveryTime)
{
    if (IsSkipped())
        return;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), server.address());
    // Freed memory is overwritten, so a late use of it shows as a crash.
    env.insert(QStringLiteral("MALLOC_PERTURB_"), QStringLiteral("165"));
    constexpr int kRuns = 60;
    int clean = 0;
    QString lastFailure;
    for (int run = 0; run < kRuns; ++run) {
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QStringLiteral(ZUB_SOUND_EXIT_PROBE), { clip, QString::number(1 + run % 2) });
        if (!probe.waitForFinished(20000)) {
            probe.kill();
            probe.waitForFinished(3000);
            lastFailure = QStringLiteral("run %1 did not end").arg(run + 1);
            continue;
        }
        const QString output = QString::fromLocal8Bit(probe.readAll()).trimmed();
        if (probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0 && output.isEmpty())
            ++clean;
        else
            lastFailure = QStringLiteral("run %1: %2 %3: %4")
                              .arg(run + 1)
                              .arg(probe.exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed, signal")
                                                                               : QStringLiteral("exit"))
                              .arg(probe.exitCode())
                              .arg(output);
    }
    EXPECT_EQ(clean, kRuns) << "last failure: " << lastFailure.toStdString();
}

} // namespace
} // namespace zub::test
