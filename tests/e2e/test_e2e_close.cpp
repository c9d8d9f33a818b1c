// The window manager's close button ends the program exactly as Quit does;
// here with no sound server, where clips play silently for their length
// (test_e2e_sound has it with one).

#include "EndToEnd.h"

namespace zub::test {
namespace {

class WindowManagerClose : public EndToEnd {};

TEST_F(WindowManagerClose, CloseButtonSavesPlaysTheQuitClipWithTheWindowShownAndEndsOnEscape)
{
    ASSERT_NO_FATAL_FAILURE(copyBundle());
    bundle.writeArchive([](int) { return 3; });
    bundle.writePrefs({ QStringLiteral("<sounds>"), QStringLiteral("<caption=005002>") });
    ASSERT_NO_FATAL_FAILURE(makeHome());
    ProcessGuard serverGuard(xserver_);
    ASSERT_NO_FATAL_FAILURE(startXvfb());
    ProcessGuard programGuard(program_);
    ASSERT_NO_FATAL_FAILURE(startProgram());
    QString window;
    ASSERT_NO_FATAL_FAILURE(findWindow(window));
    ASSERT_NO_FATAL_FAILURE(focusWindow(window));
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Down") }).ok());
    QThread::msleep(300);

    const ToolResult close = runTool(QStringLiteral(ZUB_SEND_WM_DELETE), { window }, toolEnvironment(),
                                     kToolTimeoutMs);
    ASSERT_TRUE(close.ok()) << close.describe().toStdString();

    // Every quit clip lasts at least a second, plus the second the wait
    // adds: the window is still there while the clip plays.
    QThread::msleep(400);
    const ToolResult stillShown = xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--name"), QStringLiteral("^Tapvane Quorl$") });
    EXPECT_TRUE(stillShown.out.contains(window)) << "the window vanished before the quit clip ended";
    EXPECT_EQ(program_.state(), QProcess::Running);
    // Escape ends the wait.
    xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });

    const bool ended = program_.waitForFinished(kExitTimeoutMs);
    const QString output = programOutput();
    ASSERT_TRUE(ended) << "the program did not end after its window closed; output: " << output.toStdString();
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(program_.exitCode(), 0) << output.toStdString();
    EXPECT_EQ(bundle.readPrefs().join(QLatin1Char('\n')).toStdString(),
              "<sounds>\n<MusicNotes>\n<caption=005003>\n<font=Helvetica>\n<fontsize=018>")
        << output.toStdString();
}

} // namespace
} // namespace zub::test
