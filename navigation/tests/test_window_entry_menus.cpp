// The Favorites and Previous menus' entries as a user meets them: made only
// when what they show has changed, labels shown as written, numbered
// favourites reached from the keypad too, and long lists that stay on the
// screen in one column and scroll through every entry.

#include "MenuFixture.h"

#include "captions/CaptionState.h"
#include "captions/HistoryState.h"
#include "foundation/Vocabulary.h"
#include "prefs/FavouritesState.h"
#include "widgets/EntryMenu.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace zub::test {
namespace {

// Favourites are written straight into the three parallel lists of favs, which must stay the same
// length.
class EntryMenus : public MenuFixture {
protected:
    // `count` favourites: caption 1 of every existing panel, then caption 2, ...
    void addFavourites(int count)
    {
        int added = 0;
        // Caption-major order: caption 1 of every existing panel from 1 to 500, then caption 2.
        // Labels count from 1, so label N sits at list index N behind the first slot, which the
        // long-list test's FavNumb[number] relies on.
        for (int caption = 1; added < count; ++caption)
            for (int panel = 1; panel <= 500 && added < count; ++panel) {
                if (!panelExists(panel))
                    continue;
                window->favs.FavNumb.append(captionKey(panel, caption));
                window->favs.FavCapt.append(QStringLiteral("fav %1").arg(++added));
                window->favs.favDate.append(1.0);
            }
    }
    // The Favorites menu as an EntryMenu; qobject_cast gives null if the bar holds some other
    // kind.
    EntryMenu* favourites() const { return qobject_cast<EntryMenu*>(bar->menuNamed(QStringLiteral("FavoritesMenu"))); }
    Position shownNow() const { return window->shown.position; }
};

TEST_F(EntryMenus, UnchangedEntriesAreLeftAsTheyAreAndAChangeTouchesOnlyWhatChanged)
{
    addFavourites(20);
    showAt(3, 1); // favourite 3
    const QList<QAction*> before = entries(openMenu("FavoritesMenu"), 2);
    ASSERT_EQ(before.size(), 20);
    // The entry of the favourite shown is disabled.
    EXPECT_FALSE(before[2]->isEnabled());
    // QAction::changed counts every rewrite of an entry; an entry left as it was emits none.
    QSignalSpy untouched(before[10], &QAction::changed);
    QSignalSpy third(before[2], &QAction::changed);

    openMenu("FavoritesMenu");
    EXPECT_EQ(entries(favourites(), 2), before) << "the same entries, not made again";
    EXPECT_EQ(third.count(), 0);

    showAt(5, 1); // favourite 5
    openMenu("FavoritesMenu");
    EXPECT_EQ(entries(favourites(), 2), before);
    // Moving to 5/1 enables entry 3 again and disables entry 5, which is one change for the third
    // entry and none for the others.
    EXPECT_TRUE(before[2]->isEnabled());
    EXPECT_FALSE(before[4]->isEnabled());
    EXPECT_EQ(third.count(), 1);
    EXPECT_EQ(untouched.count(), 0);

    // One favourite fewer: one entry fewer, the rest rewritten in place.
    window->favs.FavNumb.removeAt(1);
    // The label list shrinks with the keys so that label and key stay paired.
    window->favs.FavCapt.removeAt(1);
    const QList<QAction*> after = entries(openMenu("FavoritesMenu"), 2);
    ASSERT_EQ(after.size(), 19);
    // The same QAction objects, with the last one dropped rather than every one rebuilt.
    EXPECT_EQ(after, before.mid(0, 19));
    EXPECT_EQ(after[0]->text(), QStringLiteral("fav 2"));
    // Shortcuts follow position, so the entry now first takes Ctrl+1.
    EXPECT_EQ(after[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));
}

TEST_F(EntryMenus, AnAmpersandInALabelShowsAsWritten)
{
    showAt(7, 1);
    // The key is panel * 1000 + caption, so 7001 is 7/1.
    window->favs.FavNumb = { 0, 7001 };
    window->favs.FavCapt = { QString(), QStringLiteral("007/001 Salt & pepper") };
    window->favs.favDate = { 0.0, 1.0 };
    window->history.Prevcapt[1] = QStringLiteral("007/001 Salt & pepper");
    const QList<QAction*> favs = entries(openMenu("FavoritesMenu"), 2);
    const QList<QAction*> prev = entries(openMenu("PreviousMenu"), 3);
    ASSERT_EQ(favs.size(), 1);
    ASSERT_EQ(prev.size(), 1);
    for (const QAction* entry : { favs[0], prev[0] }) {
        EXPECT_EQ(entry->iconText(), QStringLiteral("007/001 Salt & pepper"));
        // The ampersand yields no Alt access key.
        EXPECT_TRUE(QKeySequence::mnemonic(entry->text()).isEmpty()) << "no access key";
    }
    // The stored menu item keeps the label as written.
    EXPECT_EQ(window->favs.FavmenuItem[1]->text, QStringLiteral("007/001 Salt & pepper"));
}

TEST_F(EntryMenus, CtrlWithAKeypadDigitReachesTheFavouriteAsCtrlWithTheDigitDoes)
{
    addFavourites(3);
    showAt(2, 1); // favourite 2: its entry is disabled at Ctrl+1's enabling
    QTest::keyClick(window->windowHandle(), Qt::Key_1, Qt::ControlModifier);
    // Ctrl+1 reaches favourite 1 (1/1).
    EXPECT_EQ(shownNow(), Position({ 1, 1 }));
    // Ctrl with the keypad digit must reach favourite 2 just as Ctrl+2 would.
    QTest::keyClick(window->windowHandle(), Qt::Key_2, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(shownNow(), Position({ 2, 1 }));
}

TEST_F(EntryMenus, AMenuTallerThanTheScreenScrollsInOneColumn)
{
    addFavourites(120);
    EntryMenu* menu = favourites();
    menu->popup(window->mapToGlobal(QPoint(10, 10)));
    const QRect screen = menu->screen()->availableGeometry();
    // The popup is kept within the screen's available height.
    EXPECT_LE(menu->height(), screen.height());
    const QList<QAction*> list = entries(menu, 2);
    ASSERT_EQ(list.size(), 120);
    for (QAction* entry : list)
        EXPECT_EQ(menu->actionGeometry(entry).left(), menu->actionGeometry(list.first()).left()) << entry->text().toStdString();
    // The last entry is reached from the keyboard.
    QTest::keyClick(menu, Qt::Key_Up);
    // Up from no active item wraps to the last entry.
    EXPECT_EQ(menu->activeAction(), list.last());
    menu->hide();
}

// kAllListed + 400 favourites make the menu show a window of rows between two arrow rows. Each
// test starts with 9/3 shown and the menu open.
class LongList : public EntryMenus {
protected:
    void SetUp() override
    {
        EntryMenus::SetUp();
        addFavourites(kAllListed + 400);
        showAt(9, 3);
        menu = favourites();
        menu->popup(window->mapToGlobal(QPoint(10, 10)));
    }
    void TearDown() override
    {
        menu->hide();
        EntryMenus::TearDown();
    }
    QList<QAction*> rows() const
    {
        QList<QAction*> shown = entries(menu, 2);
        // The first and last actions shown are the arrow rows.
        return shown.mid(1, shown.size() - 2); // within the arrow rows
    }
    QString activeText() const { return menu->activeAction() ? menu->activeAction()->text() : QString(); }

    EntryMenu* menu = nullptr;
    const int count = kAllListed + 400;
};

TEST_F(LongList, ListsTheRowsThatFitBetweenTwoArrowRows)
{
    const QList<QAction*> shown = entries(menu, 2);
    const int fit = menu->rowsThatFit();
    ASSERT_GT(fit, 5);
    ASSERT_EQ(shown.size(), fit + 2);
    EXPECT_EQ(shown.first(), menu->upArrow());
    EXPECT_EQ(shown.last(), menu->downArrow());
    EXPECT_EQ(rows().first()->text(), QStringLiteral("fav 1"));
    EXPECT_EQ(rows().first()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));
    EXPECT_LE(menu->height(), menu->screen()->availableGeometry().height());
    // The menu items stored hold one slot more than the rows shown.
    EXPECT_EQ(window->favs.FavmenuItem.size(), fit + 1);
}

TEST_F(LongList, TheKeysReachEveryEntryAndTheLastIsChosenByReturn)
{
    QTest::keyClick(menu, Qt::Key_Up);
    EXPECT_EQ(activeText(), QStringLiteral("fav %1").arg(count)) << "Up in the menu just opened";
    QTest::keyClick(menu, Qt::Key_Home);
    EXPECT_EQ(activeText(), QStringLiteral("fav 1"));
    QTest::keyClick(menu, Qt::Key_End);
    EXPECT_EQ(activeText(), QStringLiteral("fav %1").arg(count));
    QTest::keyClick(menu, Qt::Key_Up);
    EXPECT_EQ(activeText(), QStringLiteral("fav %1").arg(count - 1));
    QTest::keyClick(menu, Qt::Key_Home);
    EXPECT_EQ(activeText(), QStringLiteral("fav 1"));
    // rowsThatFit + 4 Downs from fav 1 reach fav rowsThatFit + 5, and PageDown moves on by
    // rowsThatFit. With 20 rows: 24 Downs give fav 25, then PageDown gives fav 45.
    for (int i = 0; i < menu->rowsThatFit() + 4; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    EXPECT_EQ(activeText(), QStringLiteral("fav %1").arg(menu->rowsThatFit() + 5));
    QTest::keyClick(menu, Qt::Key_PageDown);
    EXPECT_EQ(activeText(), QStringLiteral("fav %1").arg(2 * menu->rowsThatFit() + 5));

    QTest::keyClick(menu, Qt::Key_End);
    QTest::keyClick(menu, Qt::Key_Return);
    // The key splits into panel (key / 1000) and caption (key % 1000).
    const int last = window->favs.FavNumb.last();
    EXPECT_EQ(shownNow(), Position({ last / 1000, last % 1000 }));
    // After a choice, focus returns to the caption number field.
    EXPECT_EQ(QApplication::focusWidget(), window->CaptNoEF);
}

TEST_F(LongList, TheWheelAndTheArrowRowsScroll)
{
    // A delta of -240 is two notches down. The top row goes from fav 1 to fav 7, three rows a
    // notch.
    QWheelEvent down(QPointF(20, 60), menu->mapToGlobal(QPointF(20, 60)), QPoint(), QPoint(0, -240), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(menu, &down);
    EXPECT_EQ(rows().first()->text(), QStringLiteral("fav 7"));

    const QPoint onDownArrow = menu->actionGeometry(menu->downArrow()).center();
    // Hovering the down arrow scrolls one row at once, then keeps scrolling on a timer.
    QTest::mouseMove(menu, onDownArrow);
    EXPECT_EQ(rows().first()->text(), QStringLiteral("fav 8"));
    QTest::qWait(300);
    const int scrolledTo = rows().first()->text().mid(4).toInt();
    EXPECT_GT(scrolledTo, 8) << "hovering keeps scrolling";
    // Leaving the arrow stops the scrolling: the top row is the same 100 ms apart.
    QTest::mouseMove(menu, menu->actionGeometry(rows()[3]).center());
    QTest::qWait(100);
    const QString stopped = rows().first()->text();
    QTest::qWait(100);
    EXPECT_EQ(rows().first()->text(), stopped);

    // Chosen from a scrolled window, an entry shows its own favourite.
    QAction* chosen = rows()[3];
    // mid(4) strips "fav " to give the label's number.
    const int number = chosen->text().mid(4).toInt();
    chosen->trigger();
    // Label N is list index N, so the entry shows its own favourite, not the one at its row.
    const int key = window->favs.FavNumb[number];
    EXPECT_EQ(shownNow(), Position({ key / 1000, key % 1000 }));
}

TEST_F(LongList, ClosedTheListIsBackAtItsTopWithTheNumberedShortcuts)
{
    QTest::keyClick(menu, Qt::Key_End);
    menu->hide();
    // Lets the reset that follows hiding run.
    QApplication::processEvents();
    EXPECT_EQ(rows().first()->text(), QStringLiteral("fav 1"));
    window->activateWindow(); // the offscreen platform left the menu's window active
    QApplication::processEvents();
    // Ctrl+3 works again because closing brings back the top rows and their numbered shortcuts.
    QTest::keyClick(window->windowHandle(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(shownNow(), Position({ 3, 1 }));
}

} // namespace
} // namespace zub::test
