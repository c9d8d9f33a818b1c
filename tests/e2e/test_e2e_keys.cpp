// Keys in the built program on a real X server: a menu shortcut that a
// line edit would take (Ctrl+E) with the focus in either number field, keys
// pressed while a search walks, and Favorites menus of hundreds and of
// thousands of entries.

#include "EndToEnd.h"

#include <QMap>
#include <QRect>

#include <functional>

namespace zub::test {
namespace {

// Fixture for the key tests. Each helper wraps its steps in ASSERT_NO_FATAL_FAILURE, so a failure
// inside a helper only returns from that helper, and the caller must wrap the call again to stop
// the test.
class Keys : public EndToEnd {
protected:
    // The bundle, an archive, the preferences, the home and the X server.
    void prepare(const std::function<int(int)>& count, const std::function<QString(int, int)>& line,
                 const QStringList& prefs)
    {
        // The bundle is copied before the archive and preferences are written into it, and the X
        // server starts last.
        ASSERT_NO_FATAL_FAILURE(copyBundle());
        bundle.writeArchive(count, line);
        bundle.writePrefs(prefs);
        ASSERT_NO_FATAL_FAILURE(makeHome());
        ASSERT_NO_FATAL_FAILURE(startXvfb());
    }
    // Starts the program, puts the X id of its main window in `window` and gives that window the
    // focus, so the keys pressed next reach it.
    void launch(QString& window)
    {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_NO_FATAL_FAILURE(findWindow(window));
        ASSERT_NO_FATAL_FAILURE(focusWindow(window));
    }
    void press(const QStringList& keys, int delayMs = 100)
    {
        // xdotool presses each key in turn with `delayMs` between them; a short delay lets a later
        // key arrive while the program is still busy with an earlier one.
        const ToolResult r = xdotool(QStringList { QStringLiteral("key"), QStringLiteral("--delay"),
                                                   QString::number(delayMs) }
                                     + keys);
        ASSERT_TRUE(r.ok()) << "xdotool key " << keys.join(u' ').toStdString() << ": " << r.describe().toStdString();
    }
    void quitAndWait()
    {
        // The tests read the preferences only after this returns, once the program has ended.
        ASSERT_NO_FATAL_FAILURE(press({ QStringLiteral("ctrl+q") }));
        const bool ended = program_.waitForFinished(kExitTimeoutMs);
        // The output is read after the wait, so the failure messages hold everything the program
        // printed up to its end.
        const QString output = programOutput();
        ASSERT_TRUE(ended) << "the program did not quit; output: " << output.toStdString();
        EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(program_.exitCode(), 0) << output.toStdString();
    }
    // The X ids of the program's visible windows that match, waited for.
    QStringList waitForWindows(const QStringList& searchArgs, int atLeast = 1)
    {
        // Polls every 100 ms until at least `atLeast` ids show, the deadline passes or the program
        // stops running; the last list is returned even when it is shorter, so callers check it.
        QStringList ids;
        QDeadlineTimer deadline(kWindowTimeoutMs);
        do {
            ids = xdotool(QStringList { QStringLiteral("search"), QStringLiteral("--onlyvisible") } + searchArgs, 5000)
                      .out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            if (ids.size() >= atLeast)
                break;
            QThread::msleep(100);
        } while (!deadline.hasExpired() && program_.state() == QProcess::Running);
        return ids;
    }
    QString waitForWindowNamed(const QString& pattern)
    {
        // First matching id, or an empty string when none showed in time.
        return waitForWindows({ QStringLiteral("--name"), pattern }).value(0).trimmed();
    }
    QString rememberedCaption() const
    {
        // First preferences line holding "<caption=", or an empty string when there is none.
        return bundle.readPrefs().filter(QStringLiteral("<caption=")).value(0);
    }
    // Left, top, width and height of a window on the screen.
    QRect geometryOf(const QString& id)
    {
        // --shell prints one KEY=value line each, such as "WIDTH=240"; a key that is missing reads
        // as 0.
        const QString out = xdotool({ QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id }).out;
        QMap<QString, int> values;
        for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            values[line.section(QLatin1Char('='), 0, 0)] = line.section(QLatin1Char('='), 1).toInt();
        return { values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
                 values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")) };
    }
    // The menu that has just opened: the program's visible window that is
    // not its main window.
    QString openMenuWindow(const QString& mainWindow)
    {
        // Waits for two windows of the program's process, the main one and the menu, and returns
        // the first that is not the main window, or an empty string.
        const QStringList ids = waitForWindows({ QStringLiteral("--pid"), QString::number(program_.processId()) }, 2);
        for (const QString& id : ids)
            if (id.trimmed() != mainWindow)
                return id.trimmed();
        return {};
    }
    static QString favouriteLine(int panel, int caption)
    {
        // Panel and caption as three digits each, then 1000 + panel as fifteen digits:
        // favouriteLine(9, 3) gives "<fav=009003000000000001009>", so characters 5 to 10 hold the
        // six-digit caption number.
        return QStringLiteral("<fav=%1%2%3>")
            .arg(panel, 3, 10, QLatin1Char('0'))
            .arg(caption, 3, 10, QLatin1Char('0'))
            .arg(1000 + panel, 15, 10, QLatin1Char('0'));
    }
};

// The archive line for 9/3 carries a mailto link, and 9/3 is the caption the Ctrl+E test
// remembers; every other line is the bundle's default.
QString mailOnNine(int panel, int caption)
{
    if (panel == 9 && caption == 3)
        return QStringLiteral("Mail me<*><=\"mailto:amy@example.org\">Amy");
    return TestBundle::defaultLine(panel, caption);
}

TEST_F(Keys, CtrlEInEitherNumberFieldOffersTheMailWarning)
{
    // Three captions per panel and 9/3 remembered, so the program opens on the caption with the
    // mail link.
    ASSERT_NO_FATAL_FAILURE(prepare([](int) { return 3; }, mailOnNine, { QStringLiteral("<caption=009003>") }));
    ProcessGuard serverGuard(xserver_);
    ProcessGuard programGuard(program_);
    QString window;
    ASSERT_NO_FATAL_FAILURE(launch(window));

    // The remembered caption leaves the focus in the caption number; Tab
    // there takes it to the panel number.
    for (const char* field : { "CaptNoEF", "PanelNoEF" }) {
        SCOPED_TRACE(field);
        ASSERT_NO_FATAL_FAILURE(press({ QStringLiteral("ctrl+e") }));
        // An empty id here means Ctrl+E never opened the warning, so the menu command was not
        // reached.
        const QString warning = waitForWindowNamed(QStringLiteral("^Reach Out And Touch Nobody$"));
        ASSERT_FALSE(warning.isEmpty()) << "Ctrl+E did not reach \"Copy Caption, Send E-Mail\"; output: "
                                        << programOutput().toStdString();
        ASSERT_NO_FATAL_FAILURE(focusWindow(warning));
        ASSERT_NO_FATAL_FAILURE(press({ QStringLiteral("Escape") })); // No: nothing is opened
        ASSERT_NO_FATAL_FAILURE(focusWindow(window));
        // Moves the focus to the next field for the second pass.
        ASSERT_NO_FATAL_FAILURE(press({ QStringLiteral("Tab") }));
    }
    ASSERT_NO_FATAL_FAILURE(quitAndWait());
    // Answering No must leave the caption where it was.
    EXPECT_EQ(rememberedCaption().toStdString(), "<caption=009003>");
}

// A walk that takes its time even over texts read ahead: a hundred terms,
// each of which the panel test looks for in every panel's text, where each
// nearly matches at every tenth character. Only the two kitten captions
// hold them all.
QStringList slowTerms()
{
    // The list holds "kitten" plus a hundred generated terms, 101 in all. Each term is
    // "abcdefghijab", x, "de", y, "ghija", and x skips 'c'. So every term follows the repeated
    // "abcdefghij" filler for twelve characters and then parts from it.
    QStringList terms { QStringLiteral("kitten") };
    for (char x = 'a'; terms.size() <= 100; ++x)
        for (char y = 'a'; y <= 'z' && terms.size() <= 100; ++y)
            if (x != 'c')
                terms << QStringLiteral("abcdefghijab%1de%2ghija").arg(QLatin1Char(x)).arg(QLatin1Char(y));
    return terms;
}

QString kittensFarApart(int panel, int caption)
{
    // Only 10/2 and 490/2 hold all the terms: a first hit near the start and the next one far on.
    if ((panel == 10 || panel == 490) && caption == 2)
        return QStringLiteral("A ") + slowTerms().join(QLatin1Char(' ')) + QStringLiteral("<*>--Zed");
    // Every other caption carries 500 characters of filler that the terms nearly match over and
    // over, which makes each panel slow to search.
    return QStringLiteral("Panel %1 caption %2 says %3<*>--Reader %2")
        .arg(panel)
        .arg(caption)
        .arg(QStringLiteral("abcdefghij").repeated(50));
}

class WhileAWalk : public Keys {
protected:
    // The program on the long walks' archive, at its first hit, 10/2, a few
    // panels from the start; Search More then walks to 490/2.
    void startAtTheFirstHit(QString& window)
    {
        // Sixty captions per panel give the walk many long texts to pass before it reaches 490/2.
        ASSERT_NO_FATAL_FAILURE(prepare([](int) { return 60; }, kittensFarApart,
                                        { QStringLiteral("<caption=005001>") }));
        ASSERT_NO_FATAL_FAILURE(launch(window));
        ASSERT_NO_FATAL_FAILURE(press({ QStringLiteral("ctrl+f") }));
        const QString sheet = waitForWindowNamed(QStringLiteral("^Searchy Searchy$"));
        ASSERT_FALSE(sheet.isEmpty()) << "no search sheet";
        ASSERT_NO_FATAL_FAILURE(focusWindow(sheet));
        // The terms reach the search field from the clipboard.
        const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
        ASSERT_FALSE(xclip.isEmpty()) << "xclip is not installed (tools/install-deps.sh installs it)";
        // The terms, joined by commas, are written to a file for xclip to read.
        const QString termsFile = inRoot("terms.txt");
        QFile terms(termsFile);
        ASSERT_TRUE(terms.open(QIODevice::WriteOnly));
        terms.write(slowTerms().join(QLatin1Char(',')).toUtf8());
        terms.close();
        const ToolResult copied = runTool(xclip, { QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                                   QStringLiteral("-i"), termsFile },
                                          toolEnvironment());
        ASSERT_TRUE(copied.ok()) << copied.describe().toStdString();
        ASSERT_NO_FATAL_FAILURE(press({ QStringLiteral("ctrl+v"), QStringLiteral("Return") }));
        // The second of waiting gives the search time to stop at 10/2 before the focus goes back
        // to the main window.
        QThread::msleep(1000);
        ASSERT_NO_FATAL_FAILURE(focusWindow(window));
    }
};

TEST_F(WhileAWalk, ADownPressedAfterCtrlGActsWhenTheWalkEnds)
{
    ProcessGuard serverGuard(xserver_);
    ProcessGuard programGuard(program_);
    QString window;
    ASSERT_NO_FATAL_FAILURE(startAtTheFirstHit(window));
    // With 30 ms between keys, Down arrives while Search More is still walking; the test expects
    // it to act once the walk ends, one caption on from 490/2.
    ASSERT_NO_FATAL_FAILURE(press({ QStringLiteral("ctrl+g"), QStringLiteral("Down") }, 30));
    ASSERT_NO_FATAL_FAILURE(quitAndWait());
    EXPECT_EQ(rememberedCaption().toStdString(), "<caption=490003>");
}

TEST_F(WhileAWalk, ACloseMadeAfterCtrlGEndsTheProgramOnceTheHitIsShown)
{
    ProcessGuard serverGuard(xserver_);
    ProcessGuard programGuard(program_);
    QString window;
    ASSERT_NO_FATAL_FAILURE(startAtTheFirstHit(window));
    ASSERT_NO_FATAL_FAILURE(press({ QStringLiteral("ctrl+g") }));
    // Sends a close to the main window right after Ctrl+G, while the walk is under way.
    const ToolResult close = runTool(QStringLiteral(ZUB_SEND_WM_DELETE), { window }, toolEnvironment());
    ASSERT_TRUE(close.ok()) << close.describe().toStdString();
    const bool ended = program_.waitForFinished(kExitTimeoutMs);
    const QString output = programOutput();
    ASSERT_TRUE(ended) << "the close was lost; output: " << output.toStdString();
    EXPECT_EQ(program_.exitCode(), 0) << output.toStdString();
    // The program must end on the hit the walk reached, 490/2, not on 10/2.
    EXPECT_EQ(rememberedCaption().toStdString(), "<caption=490002>");
}

TEST_F(Keys, HundredsOfFavouritesStayOnTheScreenInOneColumnAndTheLastIsReached)
{
    QStringList prefs { QStringLiteral("<caption=005002>") };
    // 497 favourites, caption 1 of panels 1 to 500 less the three the loop skips; the last is
    // 500/1.
    for (int panel = 1; panel <= 500; ++panel)
        if (panel != 52 && panel != 420 && panel != 421)
            prefs << favouriteLine(panel, 1);
    ASSERT_NO_FATAL_FAILURE(prepare([](int) { return 3; }, {}, prefs));
    ProcessGuard serverGuard(xserver_);
    ProcessGuard programGuard(program_);
    QString window;
    ASSERT_NO_FATAL_FAILURE(launch(window));

    // File, then two menus to the right: Favorites.
    ASSERT_NO_FATAL_FAILURE(press({ QStringLiteral("alt+f"), QStringLiteral("Right"), QStringLiteral("Right") }));
    const QString menu = openMenuWindow(window);
    ASSERT_FALSE(menu.isEmpty()) << "the Favorites menu did not open";
    // 1024 by 768 are the bounds the test holds the menu to.
    const QRect screen(0, 0, 1024, 768);
    const QRect placed = geometryOf(menu);
    EXPECT_TRUE(screen.contains(placed)) << "the menu runs off the screen: " << placed.x() << "," << placed.y()
                                         << " " << placed.width() << "x" << placed.height();
    // A menu narrower than half the screen is taken as one column.
    EXPECT_LT(placed.width(), screen.width() / 2) << "laid out in columns";

    // Up from the top reaches the last favourite.
    ASSERT_NO_FATAL_FAILURE(press({ QStringLiteral("Up"), QStringLiteral("Return") }));
    ASSERT_NO_FATAL_FAILURE(quitAndWait());
    EXPECT_EQ(rememberedCaption().toStdString(), "<caption=500001>");
}

TEST_F(Keys, TwentyThousandFavouritesAreAllReachedAndAllKept)
{
    QStringList prefs { QStringLiteral("<caption=005002>") };
    QStringList favourites;
    // There are 497 panels per caption, so captions 1 to 40 give 19,880 favourites and caption 41
    // gives the last 120. With panel 52 skipped, those are panels 1 to 121, so the last favourite
    // is 121/41, which the archive's 41 captions per panel cover.
    for (int caption = 1; favourites.size() < 20000; ++caption)
        for (int panel = 1; panel <= 500 && favourites.size() < 20000; ++panel)
            if (panel != 52 && panel != 420 && panel != 421)
                favourites << favouriteLine(panel, caption);
    ASSERT_NO_FATAL_FAILURE(prepare([](int) { return 41; }, {}, prefs + favourites));
    ProcessGuard serverGuard(xserver_);
    ProcessGuard programGuard(program_);
    QString window;
    ASSERT_NO_FATAL_FAILURE(launch(window));

    ASSERT_NO_FATAL_FAILURE(press({ QStringLiteral("alt+f"), QStringLiteral("Right"), QStringLiteral("Right") }));
    const QString menu = openMenuWindow(window);
    ASSERT_FALSE(menu.isEmpty()) << "the Favorites menu did not open";
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(geometryOf(menu)));
    ASSERT_NO_FATAL_FAILURE(press({ QStringLiteral("End"), QStringLiteral("Return") }));
    ASSERT_NO_FATAL_FAILURE(quitAndWait());

    const QString last = favourites.last();
    // mid(5, 6) takes the six digits after "<fav=", here "121041".
    EXPECT_EQ(rememberedCaption().toStdString(), ("<caption=" + last.mid(5, 6) + ">").toStdString());
    // The program must write back every favourite, in the order it read them.
    EXPECT_EQ(bundle.readPrefs().filter(QStringLiteral("<fav=")), favourites);
}

} // namespace
} // namespace zub::test
