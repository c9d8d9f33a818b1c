// A start where no session bus runs: the window shows every time and no bus
// launcher is started. A launcher is started with a fork, and a fork while
// other threads allocate can leave the child stuck before its exec (as a
// sanitizer's allocator does); here every forked child is made to stick, so
// a start that waits on one never shows its window.

#include "EndToEnd.h"

namespace zub::test {
namespace {

class NoSessionBus : public EndToEnd {};

TEST_F(NoSessionBus, EveryStartShowsItsWindowAndForksNothing)
{
    ASSERT_NO_FATAL_FAILURE(copyBundle());
    bundle.writeArchive([](int) { return 3; });
    // Sounds off: each run quits at once.
    bundle.writePrefs({ QStringLiteral("<caption=005002>") });
    ASSERT_NO_FATAL_FAILURE(makeHome());
    ProcessGuard serverGuard(xserver_);
    ASSERT_NO_FATAL_FAILURE(startXvfb());

    const QString forks = inRoot("forks.txt");
    QProcessEnvironment env = programEnvironment();
    // No bus named and none in the runtime folder: the bus library would
    // start a launcher (the display is set).
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZUB_FORK_WATCH));
    env.insert(QStringLiteral("ZUB_FORK_LOG"), forks);
    env.insert(QStringLiteral("ZUB_FORK_STALLS"), QStringLiteral("1"));

    constexpr int kStarts = 10;
    for (int run = 0; run < kStarts; ++run) {
        SCOPED_TRACE("start " + std::to_string(run + 1));
        ProcessGuard programGuard(program_);
        ASSERT_NO_FATAL_FAILURE(startProgram(env));
        QString window;
        ASSERT_NO_FATAL_FAILURE(findWindow(window));
        ASSERT_NO_FATAL_FAILURE(focusWindow(window));
        ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+q") }).ok());
        const bool ended = program_.waitForFinished(kExitTimeoutMs);
        const QString output = programOutput();
        ASSERT_TRUE(ended) << output.toStdString();
        EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(program_.exitCode(), 0) << output.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(forks)) << "the program forked (a bus launcher) at start-up";
}

} // namespace
} // namespace zub::test
