// Quitting with sounds on through a real sound server (a PulseAudio null
// sink), as on a user's desktop: the quit clip is heard, a click or Escape
// ends its wait at once, and every quit ends the process cleanly.

#include "EndToEnd.h"

#include "sounds/ClipRules.h"

#include <QElapsedTimer>

namespace zub::test {
namespace {

QStringList quitClipItems()
{
    QStringList names;
    for (const QuitClip& clip : quitClips())
        names << clip.name;
    return names;
}

class SoundServerQuit : public EndToEnd {
protected:
    // A bundle whose intro clips are short and whose quit clips are `quitSeconds`
    // of tone, a remembered caption and sounds on; the program started
    // through the sound server on a fresh X server.
    void prepare(double quitSeconds)
    {
        ASSERT_NO_FATAL_FAILURE(useSoundServer());
        if (IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(copyBundle());
        ASSERT_NO_FATAL_FAILURE(writeClips(introClips(), 0.3));
        ASSERT_NO_FATAL_FAILURE(writeClips(quitClipItems(), quitSeconds));
        bundle.writeArchive([](int) { return 3; });
        ASSERT_NO_FATAL_FAILURE(makeHome());
        ASSERT_NO_FATAL_FAILURE(startXvfb());
    }

    void writeSoundsOnPrefs() { bundle.writePrefs({ QStringLiteral("<sounds>"), QStringLiteral("<caption=005002>") }); }

    bool windowShown(const QString& window)
    {
        return xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                         QStringLiteral("^Tapvane Quorl$") })
            .out.contains(window);
    }

    void expectCleanEnd(const QString& output)
    {
        EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(program_.exitCode(), 0) << output.toStdString();
        EXPECT_EQ(bundle.readPrefs().join(QLatin1Char('\n')).toStdString(),
                  "<sounds>\n<MusicNotes>\n<caption=005002>\n<font=Helvetica>\n<fontsize=018>")
            << output.toStdString();
    }
};

enum class Press { Escape, Click, None };

const char* nameOf(Press press)
{
    switch (press) {
    case Press::Escape:
        return "Escape";
    case Press::Click:
        return "Click";
    case Press::None:
        break;
    }
    return "NoPress";
}

void PrintTo(Press press, std::ostream* out)
{
    *out << nameOf(press);
}

class CloseButtonWithSound : public SoundServerQuit, public ::testing::WithParamInterface<Press> {};

// The longest quit wait is 7 + 1 seconds; the shortest 2 + 1.
constexpr qint64 kShortestWaitMs = 3000;
constexpr qint64 kLongestWaitMs = 8000;

TEST_P(CloseButtonWithSound, TheQuitClipIsHeardAndAPressEndsItsWaitAtOnce)
{
    // Quit clips far longer than any wait: only a press or the bound ends it.
    ASSERT_NO_FATAL_FAILURE(prepare(30.0));
    if (IsSkipped())
        return;
    writeSoundsOnPrefs();
    ProcessGuard serverGuard(xserver_);
    SoundRecorder heard;
    QString problem;
    ASSERT_TRUE(heard.start(sound_.address(), problem)) << problem.toStdString();
    ProcessGuard programGuard(program_);
    ASSERT_NO_FATAL_FAILURE(startProgram());
    QString window;
    ASSERT_NO_FATAL_FAILURE(findWindow(window));
    ASSERT_NO_FATAL_FAILURE(focusWindow(window));
    ASSERT_TRUE(heard.waitForSilence(500, 10000)) << "the intro clip never ended";

    const ToolResult close = runTool(QStringLiteral(ZUB_SEND_WM_DELETE), { window }, toolEnvironment(),
                                     kToolTimeoutMs);
    ASSERT_TRUE(close.ok()) << close.describe().toStdString();
    QElapsedTimer sinceClose;
    sinceClose.start();
    EXPECT_TRUE(heard.waitForSound(2500)) << "no quit clip was heard after the close button";
    EXPECT_TRUE(windowShown(window)) << "the window vanished before the quit wait ended";
    EXPECT_EQ(program_.state(), QProcess::Running);

    const Press press = GetParam();
    if (press == Press::Escape) {
        EXPECT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Escape") }).ok());
    } else if (press == Press::Click) {
        EXPECT_TRUE(xdotool({ QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("300"),
                              QStringLiteral("200"), QStringLiteral("click"), QStringLiteral("1") })
                        .ok());
    }

    const bool ended = program_.waitForFinished(kExitTimeoutMs);
    const qint64 endedAfter = sinceClose.elapsed();
    const QString output = programOutput();
    ASSERT_TRUE(ended) << "the program did not end after the close button; output: " << output.toStdString();
    if (press == Press::None) {
        // The bound of the wait (the clip's length plus a second), plus a
        // second for the rest of the shut-down.
        EXPECT_GE(endedAfter, kShortestWaitMs - 200);
        EXPECT_LE(endedAfter, kLongestWaitMs + 1000);
    } else {
        // Long before the shortest bound could end the wait.
        EXPECT_LT(endedAfter, kShortestWaitMs - 500) << "the press did not end the quit wait";
    }
    expectCleanEnd(output);
}

INSTANTIATE_TEST_SUITE_P(Presses, CloseButtonWithSound, ::testing::Values(Press::Escape, Press::Click, Press::None),
                         [](const ::testing::TestParamInfo<Press>& info) { return std::string(nameOf(info.param)); });

TEST_F(SoundServerQuit, SixtyQuitsInARowAllEndWithStatusZero)
{
    // Short quit clips, so the waits end by themselves while the clip's
    // last sound is still on its way through the server.
    ASSERT_NO_FATAL_FAILURE(prepare(0.4));
    if (IsSkipped())
        return;
    ProcessGuard serverGuard(xserver_);
    constexpr int kQuits = 60;
    int clean = 0;
    for (int run = 0; run < kQuits; ++run) {
        SCOPED_TRACE("quit " + std::to_string(run + 1));
        writeSoundsOnPrefs();
        ProcessGuard programGuard(program_);
        ASSERT_NO_FATAL_FAILURE(startProgram());
        QString window;
        ASSERT_NO_FATAL_FAILURE(findWindow(window));
        // By turns: Quit, the close button, Quit with Escape during the wait.
        if (run % 3 == 1) {
            ASSERT_TRUE(runTool(QStringLiteral(ZUB_SEND_WM_DELETE), { window }, toolEnvironment()).ok());
        } else {
            ASSERT_NO_FATAL_FAILURE(focusWindow(window));
            QStringList keys { QStringLiteral("key"), QStringLiteral("ctrl+q") };
            if (run % 3 == 2)
                keys << QStringLiteral("Escape");
            ASSERT_TRUE(xdotool(keys).ok());
        }
        const bool ended = program_.waitForFinished(kExitTimeoutMs);
        const QString output = programOutput();
        ASSERT_TRUE(ended) << "the program did not end; output: " << output.toStdString();
        EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(program_.exitCode(), 0) << output.toStdString();
        if (program_.exitStatus() == QProcess::NormalExit && program_.exitCode() == 0)
            ++clean;
    }
    EXPECT_EQ(clean, kQuits);
}

} // namespace
} // namespace zub::test
