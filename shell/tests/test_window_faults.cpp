// Faults of the window's shell that once slipped through: closing by the
// window manager, help tags, the window accessor, the cache mode at start-up.

#include "WindowFixture.h"

#include "captions/ArchiveState.h"
#include "captions/CaptionState.h"
#include "foundation/Vocabulary.h"
#include "prefs/FavouritesState.h"
#include "shell/App.h"
#include "widgets/MenuBar1.h"
#include "widgets/PictureCanvas.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QHelpEvent>
#include <QToolTip>

namespace zub::test {
namespace {

// Window fixture with a count of quit-clip plays, read from the platform's record of every sound
// it opened.
class WindowFaults : public WindowFixture {
protected:
    int quitClipPlays() const
    {
        // Adds up the plays of every opened sound whose path contains "quit_", so plays of
        // different quit clips all count toward one total.
        int plays = 0;
        for (const auto& s : platform.openedSounds)
            if (s->path.contains(QStringLiteral("quit_")))
                plays += s->plays;
        return plays;
    }
};

// Closing the window through the window manager, with no quit request first, must request quit,
// play the quit clip once, keep the window shown during the wait and write the preferences.
TEST_F(WindowFaults, WindowManagerCloseActsExactlyAsQuit)
{
    writeArchive();
    // Writing the sounds tag turns sounds on, so the closing steps have a quit clip to play.
    bundle->writePrefs({ QStringLiteral("<sounds>") });
    ZUBwindow& w = open();
    // A clip this long means only the click can end the wait before the clip itself ends or its
    // time runs out.
    platform.soundLengthTicks = 60 * 60;
    int beats = 0;
    bool hiddenDuringWait = false;
    // Each yield of the wait counts one beat and notes whether the window was already hidden at
    // that point.
    platform.onYield = [&] {
        hiddenDuringWait = hiddenDuringWait || !w.isVisible();
        ++beats;
    };
    // The user clicks during the wait.
    platform.mouseDown = [&] { return beats >= 2; };
    w.close(); // as the close button asks, with no quit request before it
    EXPECT_TRUE(quitRequested());
    EXPECT_EQ(quitClipPlays(), 1);
    EXPECT_FALSE(hiddenDuringWait);
    EXPECT_LE(beats, 3); // the click ended the wait
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(bundle->readPrefs().isEmpty());
}

// Each beat runs a real nested event loop, so the test shows whether the close path still allows
// an event loop to run while it waits for the quit clip.
TEST_F(WindowFaults, CloseButtonKeepsTheEventLoopRunningThroughTheQuitWait)
{
    writeArchive();
    bundle->writePrefs({ QStringLiteral("<sounds>") });
    ZUBwindow& w = open();
    platform.soundLengthTicks = 60 * 60;
    int beats = 0;
    int loopsThatRan = 0;
    platform.onYield = [&] {
        ++beats;
        // What a beat of the real wait does: an event loop until a timer.
        QEventLoop beat;
        // The timer's exit code 7 tells apart a loop that actually delivered the timer; any other
        // return from exec is not counted.
        QTimer::singleShot(1, &beat, [&beat] { beat.exit(7); });
        if (beat.exec() == 7)
            ++loopsThatRan;
    };
    // The click comes at the third beat, so exactly three beats are expected.
    platform.mouseDown = [&] { return beats >= 3; };
    w.close(); // the close button, with no quit request before it
    EXPECT_EQ(quitClipPlays(), 1);
    EXPECT_EQ(beats, 3);
    EXPECT_EQ(loopsThatRan, beats) << "the event loop was left before the quit wait";
    EXPECT_FALSE(w.isVisible());
}

// Quit from the menu and then a close button press: the second close must not play the quit clip
// again.
TEST_F(WindowFaults, QuitAndCloseButtonRunTheClosingStepsOnce)
{
    writeArchive();
    bundle->writePrefs({ QStringLiteral("<sounds>") });
    ZUBwindow& w = open();
    single::MenuBar1()->action(QStringLiteral("FileQuit"))->trigger();
    EXPECT_EQ(quitClipPlays(), 1);
    w.close();
    EXPECT_EQ(quitClipPlays(), 1);
}

// Each help tag ends with its menu item's shortcut in native text. The favourites button is
// checked against a fixed text instead.
TEST_F(WindowFaults, HelpTagsNameShortcutsAsTheMenusShowThem)
{
    writeArchive();
    ZUBwindow& w = open();
    MenuBar1& bar = *single::MenuBar1();
    // Finds the menu action by name and renders its shortcut with NativeText, the form the menus
    // display.
    auto shown = [&bar](const char* item) {
        return bar.action(QLatin1String(item))->shortcut().toString(QKeySequence::NativeText);
    };
    EXPECT_EQ(w.SearchButton->toolTip(), QStringLiteral("New Search: ") + shown("FileSearch"));
    EXPECT_EQ(w.SearchMore->toolTip(), QStringLiteral("Continue Search: ") + shown("FileSearchMore"));
    EXPECT_EQ(w.favbutton->toolTip(), QStringLiteral("Add To/ Remove From Favorites: ") + QStringLiteral("Ctrl+M"));
    EXPECT_EQ(w.URLButton->toolTip(),
              QStringLiteral("Follow URL/Send E-Mail (not recommended): ") + shown("FilecopycaptionsendEMail"));
}

// The URL button's tag carries raw markup taken from the caption; when shown, that markup must
// appear escaped as text rather than be rendered.
TEST_F(WindowFaults, LinkHelpTagShowsMarkupAsWritten)
{
    const QString hostile = QStringLiteral("http://x.example/<img src='/etc/hosts'><font size=7>big</font>");
    // Every caption the archive holds is built around the same `hostile` link, whatever its panel
    // and caption number.
    writeArchive({}, [&hostile](int, int) { return QStringLiteral("words<*><=\"") + hostile + QStringLiteral("\">Sam"); });
    ZUBwindow& w = open();
    w.shown.position = { 1, 1 };
    // Shows panel 1, caption 1, which fills the URL button's tag from that caption's link.
    w.DoCurrentPanelCaption();
    ASSERT_TRUE(w.URLButton->toolTip().contains(QStringLiteral("<img")));
    // Sending a ToolTip help event straight to the button makes it show its tag, as hovering
    // would, so QToolTip::text() can be read back.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), w.URLButton->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(w.URLButton, &help);
    const QString markup = QToolTip::text();
    EXPECT_EQ(markup, helpTagMarkup(w.URLButton->toolTip()));
    EXPECT_FALSE(markup.contains(QStringLiteral("<img")));
    EXPECT_FALSE(markup.contains(QStringLiteral("<font")));
    // Either escaping of the apostrophes is accepted.
    EXPECT_TRUE(markup.contains(QStringLiteral("&lt;img src=&#x27;/etc/hosts&#x27;&gt;"))
                || markup.contains(QStringLiteral("&lt;img src='/etc/hosts'&gt;")));
    // Hides the tag so it does not carry over into the next test.
    QToolTip::hideText();
}

// The accessor only reports a window that exists: it returns null before open, and null again once
// the window is deleted.
TEST_F(WindowFaults, AccessorNeverMakesAWindow)
{
    writeArchive();
    EXPECT_EQ(single::ZUBwindow(), nullptr);
    EXPECT_FALSE(single::ZUBwindowIsOpen());
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<ZUBwindow*>(top), nullptr);
    ZUBwindow& w = open();
    EXPECT_EQ(single::ZUBwindow(), &w);
    delete window;
    // Clearing the fixture's pointer keeps it from touching the deleted window afterwards.
    window = nullptr;
    EXPECT_EQ(single::ZUBwindow(), nullptr);
}

// Eleven favourites are loaded at start-up, and the cache mode read from the preferences must
// still apply while they load.
TEST_F(WindowFaults, CacheModeHoldsWhileTheFavouritesAreRead)
{
    writeArchive();
    QStringList lines { QStringLiteral("<RAM=001>") };
    for (int panel = 1; panel <= 11; ++panel)
        lines << QStringLiteral("<fav=") + threeDigits(panel) + QStringLiteral("001000000000000001>");
    bundle->writePrefs(lines);
    ZUBwindow& w = open();
    // Twelve entries means the placeholder at index 0 plus the eleven favourites.
    ASSERT_EQ(w.favs.FavNumb.size(), 12);
    EXPECT_EQ(w.archive.RAMusage, 1);
    // Mode 1 keeps the ten most recent loads: panel 1 went with the eleventh.
    EXPECT_TRUE(w.archive.CaptionFile[1].isEmpty());
    EXPECT_FALSE(w.archive.CaptionFile[11].isEmpty());
    // Mode 1 keeps exactly ten files remembered as loaded.
    EXPECT_EQ(w.archive.prevcaptFilesLoaded.size(), 10);
}

} // namespace
} // namespace zub::test
