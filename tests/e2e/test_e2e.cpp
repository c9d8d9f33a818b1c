// Steps by keys from a remembered caption, and Quit by its shortcut.

#include "EndToEnd.h"

namespace zub::test {
namespace {

TEST_F(EndToEnd, StartsAtTheRememberedCaptionStepsByKeysAndSavesOnQuit)
{
    ASSERT_NO_FATAL_FAILURE(copyBundle());
    // Five captions on every panel, so Right from caption 4 keeps caption 4.
    bundle.writeArchive([](int) { return 5; });
    bundle.writePrefs({ QStringLiteral("<sounds>"), QStringLiteral("<MusicNotes>"),
                        QStringLiteral("<caption=007002>"), QStringLiteral("<font=Helvetica>"),
                        QStringLiteral("<fontsize=018>") });
    ASSERT_NO_FATAL_FAILURE(makeHome());
    // Without a server the quit clip still plays silently for its length, so the exit wait is the
    // same.
    ASSERT_NO_FATAL_FAILURE(useSoundServerIfInstalled());
    // A stale log from an earlier run: the start replaces it whole.
    ASSERT_TRUE(QDir().mkpath(bundle.appFolder() + QStringLiteral("/debug")));
    {
        // The stale log holds a stamp and extra lines; the single-stamp match below fails if any
        // of it survives.
        QFile old(logPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("1999-01-01 00:00:00\nold\nlines\n");
    }

    // Guards are destroyed in reverse order, so the program ends before Xvfb on every exit path,
    // including a failed assertion inside startXvfb.
    ProcessGuard serverGuard(xserver_);
    ASSERT_NO_FATAL_FAILURE(startXvfb());

    // Log stamps have whole-second resolution, so the window of this run is widened by one second
    // on each side.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ProcessGuard programGuard(program_);
    ASSERT_NO_FATAL_FAILURE(startProgram());
    QString window;
    ASSERT_NO_FATAL_FAILURE(findWindow(window));
    ASSERT_NO_FATAL_FAILURE(focusWindow(window));

    // A 100 ms delay lets each key reach the window in order before Ctrl+Q quits.
    const ToolResult keys = xdotool({ QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100"),
                                      QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Right"),
                                      QStringLiteral("ctrl+q") });
    ASSERT_TRUE(keys.ok()) << "xdotool key: " << keys.describe().toStdString();

    const bool ended = program_.waitForFinished(kExitTimeoutMs);
    // Output is read before the assertion so that its message can show it.
    const QString output = programOutput();
    ASSERT_TRUE(ended) << "the program did not quit within " << kExitTimeoutMs / 1000
                       << " s of Ctrl+Q; output: " << output.toStdString();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(program_.exitCode(), 0) << output.toStdString();
    // The helper threads of the start never stand in for the main one.
    EXPECT_FALSE(output.contains(QStringLiteral("main() thread"))) << output.toStdString();

    // 7/2 -> Down 7/3 -> Down 7/4 -> Right 8/4, written in the file's order.
    EXPECT_EQ(bundle.readPrefs().join(QLatin1Char('\n')).toStdString(),
              "<sounds>\n<MusicNotes>\n<caption=008004>\n<font=Helvetica>\n<fontsize=018>")
        << output.toStdString();

    QFile log(logPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << "no debug log written";
    const QString logText = QString::fromUtf8(log.readAll());
    // Anchored on the whole text: exactly one timestamp line ending in a newline, and nothing
    // else.
    static const QRegularExpression oneStamp(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)\\n$"));
    const QRegularExpressionMatch stamp = oneStamp.match(logText);
    ASSERT_TRUE(stamp.hasMatch()) << "log holds: " << logText.toStdString();
    const QDateTime started = QDateTime::fromString(stamp.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_TRUE(started.isValid() && started >= before && started <= after)
        << "start time " << stamp.captured(1).toStdString() << " is not the time of this run";
}

} // namespace
} // namespace zub::test
