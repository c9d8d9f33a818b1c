// Menu commands in the built program: the whole caption copied to the X
// clipboard, a favourite kept across a restart, a web link followed after
// its warning reaching the desktop's opener with exactly its URL, and the
// About window, whose notes select nothing and close on a right click.

#include "EndToEnd.h"

namespace zub::test {
namespace {

// Caption 2 of every panel holds italic and bold text and a web link; the other captions are the
// bundle's default.
QString lineWithLinks(int panel, int caption)
{
    if (caption == 2)
        return QStringLiteral("A <i>fine</i> <b>web</b> day<*>see <=\"www.example.com/bob?a=1&b=2\">Bob");
    return TestBundle::defaultLine(panel, caption);
}

// Fixture for menu commands; its helpers stop only themselves on a failure, so callers wrap them
// in ASSERT_NO_FATAL_FAILURE.
class MenuCommands : public EndToEnd {
protected:
    // The bundle, its archive and preferences, the home and the X server.
    void prepare(const QString& rememberedCaption)
    {
        ASSERT_NO_FATAL_FAILURE(copyBundle());
        bundle.writeArchive([](int) { return 3; }, lineWithLinks);
        // The remembered caption is the only preferences line.
        bundle.writePrefs({ QStringLiteral("<caption=") + rememberedCaption + QLatin1Char('>') });
        ASSERT_NO_FATAL_FAILURE(makeHome());
        ASSERT_NO_FATAL_FAILURE(startXvfb());
    }

    // Starts the program with `pathFront` first on its PATH, then waits for
    // its window and gives it the focus.
    void launch(QString& window, const QString& pathFront = {})
    {
        // Prepending puts an executable in `pathFront` ahead of any other of the same name; with
        // no `pathFront`, the environment is used as it is.
        QProcessEnvironment env = programEnvironment();
        if (!pathFront.isEmpty())
            env.insert(QStringLiteral("PATH"), pathFront + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        program_.setProcessEnvironment(env);
        // Runs in the bundle's root, with no arguments.
        program_.setWorkingDirectory(bundle.root());
        program_.start(bundle.exePath(), {});
        ASSERT_TRUE(program_.waitForStarted(kToolTimeoutMs)) << program_.errorString().toStdString();
        ASSERT_NO_FATAL_FAILURE(findWindow(window));
        ASSERT_NO_FATAL_FAILURE(focusWindow(window));
    }

    void press(const char* keys)
    {
        // Takes one key string and always waits 100 ms between keys.
        const ToolResult r = xdotool({ QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100"),
                                       QString::fromLatin1(keys) });
        ASSERT_TRUE(r.ok()) << "xdotool key " << keys << ": " << r.describe().toStdString();
    }

    void quitAndWait()
    {
        // The preferences the tests check are read only after this, once the program has ended.
        ASSERT_NO_FATAL_FAILURE(press("ctrl+q"));
        const bool ended = program_.waitForFinished(kExitTimeoutMs);
        const QString output = programOutput();
        ASSERT_TRUE(ended) << "the program did not quit; output: " << output.toStdString();
        EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(program_.exitCode(), 0) << output.toStdString();
    }

    // Polls until `read` gives a text that satisfies `done`, within a bound.
    static QString waitFor(const std::function<QString()>& read, const std::function<bool(const QString&)>& done)
    {
        QString text;
        QDeadlineTimer deadline(kWindowTimeoutMs);
        do {
            // The last text read is returned even when `done` never held, so callers compare it
            // themselves.
            text = read();
            if (done(text))
                break;
            QThread::msleep(100);
        } while (!deadline.hasExpired());
        return text;
    }

    // The X id of a visible window whose title matches the pattern (an
    // extended regular expression), empty when none shows in time.
    QString waitForWindowNamed(const QString& pattern)
    {
        // Each poll takes the first id xdotool finds, allowing up to 5 seconds per call, until one
        // is non-empty or the deadline passes.
        return waitFor(
                   [&] {
                       return xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), pattern },
                                      5000)
                           .out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                           .value(0)
                           .trimmed();
                   },
                   [](const QString& id) { return !id.isEmpty(); });
    }

    QString favouriteLines() const
    {
        // All favourite lines joined by newlines, as one string to match or compare.
        return bundle.readPrefs().filter(QStringLiteral("<fav=")).join(QLatin1Char('\n'));
    }
};

TEST_F(MenuCommands, CopyWholeCaptionReachesTheXClipboard)
{
    // Checked before anything is prepared, so a missing xclip fails the test at once.
    const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    ASSERT_FALSE(xclip.isEmpty()) << "xclip is not installed (tools/install-deps.sh installs it)";
    ASSERT_NO_FATAL_FAILURE(prepare(QStringLiteral("009002")));
    ProcessGuard serverGuard(xserver_);
    ProcessGuard programGuard(program_);
    QString window;
    ASSERT_NO_FATAL_FAILURE(launch(window));
    // Copy Whole Caption on 9/2. The test expects italic shown as slashes and bold as asterisks,
    // with the part after <*> on its own line after "--".
    ASSERT_NO_FATAL_FAILURE(press("ctrl+alt+c"));
    const QString expected = QStringLiteral("A /fine/ *web* day\n--Bob");
    // Polls the clipboard until it equals the expected text, since the copy may land a little
    // after the key.
    const QString copied = waitFor(
        [&] {
            return runTool(xclip, { QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard") },
                           toolEnvironment(), 5000)
                .out;
        },
        [&](const QString& text) { return text == expected; });
    EXPECT_EQ(copied.toStdString(), expected.toStdString());
    ASSERT_NO_FATAL_FAILURE(quitAndWait());
}

TEST_F(MenuCommands, FavouriteAddedWithCtrlMSurvivesARestart)
{
    ASSERT_NO_FATAL_FAILURE(prepare(QStringLiteral("009003")));
    ProcessGuard serverGuard(xserver_);
    ProcessGuard programGuard(program_);
    QString window;
    ASSERT_NO_FATAL_FAILURE(launch(window));
    ASSERT_NO_FATAL_FAILURE(press("ctrl+m"));
    ASSERT_NO_FATAL_FAILURE(quitAndWait());
    const QString saved = favouriteLines();
    // Without the multiline option, ^ and $ anchor the whole joined text, so this matches only
    // when exactly one favourite, for 9/3, was saved.
    static const QRegularExpression oneFavourite(QStringLiteral("^<fav=009003\\d{15}>$"));
    ASSERT_TRUE(oneFavourite.match(saved).hasMatch()) << "preferences hold: "
                                                       << bundle.readPrefs().join(QLatin1Char('\n')).toStdString();

    // The second launch fills the same variable with the new main window.
    window.clear();
    ASSERT_NO_FATAL_FAILURE(launch(window));
    ASSERT_NO_FATAL_FAILURE(quitAndWait());
    // The restart must leave the favourite lines as the first run saved them.
    EXPECT_EQ(favouriteLines().toStdString(), saved.toStdString()) << "the favourite did not survive the restart";
}

TEST_F(MenuCommands, WebLinkFollowedAfterTheWarningReachesTheOpenerExactly)
{
    // A stand-in opener first on the program's PATH records its arguments.
    const QString bin = inRoot("opener-bin");
    const QString record = inRoot("opened.txt");
    ASSERT_TRUE(QDir().mkpath(bin));
    {
        QFile script(bin + QStringLiteral("/xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes its argument count and then each argument, one per line, to a .part
        // file and renames it, so a reader sees either no record or a whole one.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1.part'\nmv '%1.part' '%1'\n")
                         .arg(record)
                         .toUtf8());
    }
    // Owner read, write and execute, so the program can run the script from its PATH.
    QFile::setPermissions(bin + QStringLiteral("/xdg-open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_NO_FATAL_FAILURE(prepare(QStringLiteral("009002")));
    ProcessGuard serverGuard(xserver_);
    ProcessGuard programGuard(program_);
    QString window;
    ASSERT_NO_FATAL_FAILURE(launch(window, bin));
    ASSERT_NO_FATAL_FAILURE(press("ctrl+l"));
    // The "." in the title pattern matches any one character.
    const QString warning = waitForWindowNamed(QStringLiteral("^404.s ahoy!$"));
    ASSERT_FALSE(warning.isEmpty()) << "the web-link warning did not show; output: " << programOutput().toStdString();
    // No record yet means nothing was opened while the warning waited for an answer.
    EXPECT_FALSE(QFile::exists(record)) << "the link was opened before the warning was answered";
    ASSERT_NO_FATAL_FAILURE(focusWindow(warning));
    ASSERT_NO_FATAL_FAILURE(press("Return")); // Yes is the default
    const QString opened = waitFor(
        [&] {
            QFile f(record);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        },
        [](const QString& text) { return !text.isEmpty(); });
    EXPECT_EQ(opened.toStdString(), "1\nhttp://www.example.com/bob?a=1&b=2\n");

    ASSERT_NO_FATAL_FAILURE(focusWindow(window));
    ASSERT_NO_FATAL_FAILURE(quitAndWait());
}

TEST_F(MenuCommands, AboutNotesSelectNothingAndARightClickClosesTheWindow)
{
    const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    ASSERT_FALSE(xclip.isEmpty()) << "xclip is not installed (tools/install-deps.sh installs it)";
    ASSERT_NO_FATAL_FAILURE(prepare(QStringLiteral("009002")));
    ProcessGuard serverGuard(xserver_);
    ProcessGuard programGuard(program_);
    QString window;
    ASSERT_NO_FATAL_FAILURE(launch(window));
    const QString aboutTitle = QStringLiteral("^Who.s responsible for this Mess\\?$");
    // Ids of visible About windows; empty once the window has closed.
    auto aboutShown = [&] {
        return xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                         aboutTitle },
                       5000)
            .out.trimmed();
    };

    ASSERT_NO_FATAL_FAILURE(press("ctrl+alt+semicolon"));
    QString about = waitForWindowNamed(aboutTitle);
    ASSERT_FALSE(about.isEmpty()) << "the About window did not show; output: " << programOutput().toStdString();
    ASSERT_NO_FATAL_FAILURE(focusWindow(about));
    // Keys that select text in a text area select none of the notes: the X
    // primary selection, which every selection fills, never holds them.
    for (const char* keys : { "ctrl+a", "shift+Down", "shift+End", "ctrl+shift+End" })
        ASSERT_NO_FATAL_FAILURE(press(keys));
    // A short pause lets any change of the primary selection reach the X server before xclip reads
    // it.
    QThread::msleep(300);
    const QString primary = runTool(xclip, { QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("primary") },
                                    toolEnvironment(), 5000)
                                .out;
    // Looks for a piece of the notes' text in the selection.
    EXPECT_FALSE(primary.contains(QStringLiteral("2010.06.16"))) << "notes selected: " << primary.left(80).toStdString();
    EXPECT_FALSE(aboutShown().isEmpty()) << "the keys closed the window";

    // A right click in the notes closes the window like any click; no menu of the text area opens.
    const ToolResult click = xdotool({ QStringLiteral("mousemove"), QStringLiteral("--window"), about,
                                       QStringLiteral("300"), QStringLiteral("390"), QStringLiteral("click"),
                                       QStringLiteral("3") });
    // The click goes to 300, 390 inside the About window with button 3, the right button.
    ASSERT_TRUE(click.ok()) << click.describe().toStdString();
    // Polls until no About window is visible; a window still shown at the deadline leaves `left`
    // non-empty.
    const QString left = waitFor(aboutShown, [](const QString& id) { return id.isEmpty(); });
    EXPECT_TRUE(left.isEmpty()) << "the About window stayed open after a right click in its notes";
    // Escape still closes it.
    ASSERT_NO_FATAL_FAILURE(focusWindow(window));
    ASSERT_NO_FATAL_FAILURE(press("ctrl+alt+semicolon"));
    about = waitForWindowNamed(aboutTitle);
    ASSERT_FALSE(about.isEmpty()) << "the About window did not show again";
    ASSERT_NO_FATAL_FAILURE(focusWindow(about));
    ASSERT_NO_FATAL_FAILURE(press("Escape"));
    EXPECT_TRUE(waitFor(aboutShown, [](const QString& id) { return id.isEmpty(); }).isEmpty())
        << "Escape did not close the About window";

    // The focus goes back to the main window so that Ctrl+Q reaches it.
    ASSERT_NO_FATAL_FAILURE(focusWindow(window));
    ASSERT_NO_FATAL_FAILURE(quitAndWait());
}

} // namespace
} // namespace zub::test
