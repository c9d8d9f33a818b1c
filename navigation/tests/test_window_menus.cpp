// The menu enabling through the real window: item states, the Favorites
// item 0 text and shortcut, both menus' entries with their index contract,
// the history walk, and the hook reached by shortcuts.

#include "MenuFixture.h"

#include "captions/CaptionState.h"
#include "captions/HistoryState.h"
#include "foundation/Vocabulary.h"
#include "navigation/MenuEntries.h"
#include "prefs/FavouritesState.h"
#include "widgets/PictureCanvas.h"

#include <QLineEdit>
#include <QTest>

namespace zub::test {
namespace {

// Parses portable text so "Ctrl+M" compares equal to the shortcuts set in the code. On macOS Qt
// maps Ctrl to Command, the Cmd named below.
QKeySequence keys(const char* portable)
{
    return QKeySequence(QString::fromLatin1(portable), QKeySequence::PortableText);
}

class Menus : public MenuFixture {};

TEST_F(Menus, NothingShownLeavesTheCaptionCommandsDisabled)
{
    openMenu("FileMenu");
    // With nothing shown, item 0 reads "Add to Favorites" with Ctrl+M but stays disabled.
    EXPECT_EQ(action("favEntry", 0)->text(), QStringLiteral("Add to Favorites"));
    EXPECT_EQ(action("favEntry", 0)->shortcut(), keys("Ctrl+M"));
    EXPECT_FALSE(action("favEntry", 0)->isEnabled());
    for (const char* name : { "FileOpenWebLink", "FilecopycaptionsendEMail", "FileSearchMore",
                              "EditCopyWholeCaption", "FileSaveGfx" })
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    // The back and forward items are disabled while the history is empty. Their names are used as
    // they stand.
    EXPECT_FALSE(action("PrevEntry", 0)->isEnabled());
    EXPECT_FALSE(action("prevEntry", 1)->isEnabled());
    // Search starts at panel 1 caption 1 by itself, so it is always offered.
    EXPECT_TRUE(action("FileSearch")->isEnabled());
    EXPECT_TRUE(action("FilePrintthisPanelCaption")->isEnabled());
}

// Favourite lists are set by hand with an unused slot 0 (0, null string, 0.0). A key is
// panel*1000+caption, so 7001 is 7/1 and 5002 is 5/2.
TEST_F(Menus, FavouriteOnShowReadsRemoveAndItsEntryIsDisabled)
{
    showAt(7, 1);
    window->favs.FavNumb = { 0, 7001, 5002 };
    window->favs.FavCapt = { QString(), QStringLiteral("007/001 No link here"), QStringLiteral("005/002 x") };
    window->favs.favDate = { 0.0, 1.0, 2.0 };
    // 5/2 is a favourite, so item 0 turns into the removal item.
    showAt(5, 2);
    QMenu* favs = openMenu("FavoritesMenu");
    EXPECT_EQ(action("favEntry", 0)->text(), QStringLiteral("Remove from Favorites"));
    EXPECT_EQ(action("favEntry", 0)->shortcut(), keys("Ctrl+Alt+M"));
    EXPECT_TRUE(action("favEntry", 0)->isEnabled());
    // Favourite entries start at menu index 2.
    const QList<QAction*> list = entries(favs, 2);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0]->text(), QStringLiteral("007/001 No link here"));
    EXPECT_TRUE(list[0]->isEnabled());
    EXPECT_TRUE(list[1]->text().startsWith(QStringLiteral("005/002")));
    // The entry for the caption now shown is disabled.
    EXPECT_FALSE(list[1]->isEnabled());
}

// Twelve favourites: Ctrl+1 to Ctrl+9 go to the first nine, and entries ten to twelve get no
// shortcut.
TEST_F(Menus, TwelveFavouritesNumberTheFirstNine)
{
    for (int panel = 1; panel <= 12; ++panel) {
        window->favs.FavNumb.append(captionKey(panel, 1));
        window->favs.FavCapt.append(QStringLiteral("fav %1").arg(panel));
        window->favs.favDate.append(panel);
    }
    const QList<QAction*> list = entries(openMenu("FavoritesMenu"), 2);
    ASSERT_EQ(list.size(), 12);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(list[i - 1]->text(), QStringLiteral("fav %1").arg(i));
        EXPECT_EQ(list[i - 1]->shortcut(), i <= 9 ? keys(qPrintable(QStringLiteral("Ctrl+%1").arg(i))) : QKeySequence())
            << i;
    }
}

// Six rounds of opening all three menus must not add entries or records.
TEST_F(Menus, RepeatedOpeningsLeaveTheSameEntries)
{
    // The history, newest first, is 6/7, 4/7, 3/7.
    for (int panel : { 3, 4, 6 })
        showAt(panel, 7);
    window->favs.FavNumb = { 0, 3007, 9001 };
    window->favs.FavCapt = { QString(), QStringLiteral("a"), QStringLiteral("b") };
    window->favs.favDate = { 0.0, 1.0, 2.0 };
    QMenu* favs = nullptr;
    QMenu* prev = nullptr;
    for (int i = 0; i < 6; ++i) {
        favs = openMenu("FavoritesMenu");
        prev = openMenu("PreviousMenu");
        openMenu("FileMenu");
    }
    const QList<QAction*> favEntries = entries(favs, 2);
    const QList<QAction*> prevEntries = entries(prev, 3);
    ASSERT_EQ(favEntries.size(), 2);
    ASSERT_EQ(prevEntries.size(), 3);
    // Each record list keeps a null slot 0 plus one record per entry: 1+2 favourites and 1+3
    // history entries.
    ASSERT_EQ(window->favs.FavmenuItem.size(), 3);
    ASSERT_EQ(window->history.prevMenuItem.size(), 4);
    EXPECT_EQ(window->favs.FavmenuItem[0], nullptr);
    EXPECT_EQ(window->history.prevMenuItem[0], nullptr);
    for (int i = 0; i < 2; ++i) {
        // Each record holds its QAction and its menu index: favourites at i+2, history at j+3.
        EXPECT_EQ(window->favs.FavmenuItem[i + 1]->action, favEntries[i]);
        EXPECT_EQ(window->favs.FavmenuItem[i + 1]->index, i + 2);
        // Checks the concrete type of each record.
        EXPECT_NE(dynamic_cast<faventry*>(window->favs.FavmenuItem[i + 1]), nullptr);
    }
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(window->history.prevMenuItem[j + 1]->action, prevEntries[j]);
        EXPECT_EQ(window->history.prevMenuItem[j + 1]->index, j + 3);
        EXPECT_NE(dynamic_cast<PrevEntry*>(window->history.prevMenuItem[j + 1]), nullptr);
    }
    // 6/7 is shown, so its entry is disabled. 3/7, the oldest entry, stays enabled.
    EXPECT_EQ(prevEntries[0]->text(), QStringLiteral("006/007 Panel 6 caption 7 says hello"));
    EXPECT_FALSE(prevEntries[0]->isEnabled());
    EXPECT_TRUE(prevEntries[2]->isEnabled());
}

struct PlaceCase {
    const char* name;
    int panel, caption; // shown after the history 7/3, 12/1, 40/8 (newest first)
    bool back, forward;
    int disabledEntry; // 1-based, 0 for none
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class HistoryPlaces : public Menus, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(HistoryPlaces, BackAndForwardFollowThePlaceOfTheCaptionShown)
{
    const PlaceCase& c = GetParam();
    // Builds the history, newest first, as 7/3, 12/1, 40/8.
    for (const auto& [p, k] : { std::pair { 40, 8 }, std::pair { 12, 1 }, std::pair { 7, 3 } })
        showAt(p, k);
    // Showing a caption already in the history leaves the order unchanged, so only the place of
    // the caption shown changes.
    showAt(c.panel, c.caption);
    // A caption not yet in the history: its drawing is not kept yet.
    if (c.disabledEntry == 0)
        window->history.PrevNumb.removeAt(1), window->history.Prevcapt.removeAt(1);
    const QList<QAction*> list = entries(openMenu("PreviousMenu"), 3);
    EXPECT_EQ(action("PrevEntry", 0)->isEnabled(), c.back);
    EXPECT_EQ(action("prevEntry", 1)->isEnabled(), c.forward);
    // With disabledEntry 0 no j matches, so every entry must be enabled.
    for (int j = 1; j <= list.size(); ++j)
        EXPECT_EQ(list[j - 1]->isEnabled(), j != c.disabledEntry) << j;
}

INSTANTIATE_TEST_SUITE_P(Table, HistoryPlaces, ::testing::Values(
    PlaceCase { "newest", 7, 3, true, false, 1 },
    PlaceCase { "middle", 12, 1, true, true, 2 },
    PlaceCase { "oldest", 40, 8, false, true, 3 },
    PlaceCase { "notInHistory", 2, 2, false, false, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

// The only entry is the caption shown: it is disabled, with no back and no forward.
TEST_F(Menus, HistoryOfOneEntryOffersNeitherBackNorForward)
{
    showAt(9, 1);
    const QList<QAction*> list = entries(openMenu("PreviousMenu"), 3);
    ASSERT_EQ(list.size(), 1);
    EXPECT_FALSE(list[0]->isEnabled());
    EXPECT_FALSE(action("PrevEntry", 0)->isEnabled());
    EXPECT_FALSE(action("prevEntry", 1)->isEnabled());
}

struct LinkCase {
    const char* name;
    int caption;
    bool web, email;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class LinkItems : public Menus, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkItems, FollowTheLinkKind)
{
    const LinkCase& c = GetParam();
    showAt(9, c.caption);
    openMenu("FileMenu");
    EXPECT_EQ(action("FileOpenWebLink")->isEnabled(), c.web);
    EXPECT_EQ(action("FilecopycaptionsendEMail")->isEnabled(), c.email);
    EXPECT_TRUE(action("EditCopyWholeCaption")->isEnabled());
    EXPECT_TRUE(action("FileSaveGfx")->isEnabled());
}

// Caption 6 holds "http" inside an address, and neither item is enabled for it.
INSTANTIATE_TEST_SUITE_P(Table, LinkItems, ::testing::Values(
    LinkCase { "none", 1, false, false }, LinkCase { "web", 2, true, false },
    LinkCase { "email", 3, false, true }, LinkCase { "atFirst", 4, false, true },
    LinkCase { "httpInsideAddress", 6, false, false }),
    [](const auto& info) { return std::string(info.param.name); });

// The item copies the SearchMore button's visibility each time the menu opens.
TEST_F(Menus, SearchMoreFollowsTheButton)
{
    showAt(9, 1);
    window->SearchMore->show();
    openMenu("FileMenu");
    EXPECT_TRUE(action("FileSearchMore")->isEnabled());
    window->SearchMore->hide();
    openMenu("FileMenu");
    EXPECT_FALSE(action("FileSearchMore")->isEnabled());
}

// History, newest first: 7/3, 12/1, 40/8. Showing 12/1 again leaves it in the middle.
class HistoryWalk : public Menus {
protected:
    void SetUp() override
    {
        Menus::SetUp();
        for (const auto& [p, k] : { std::pair { 40, 8 }, std::pair { 12, 1 }, std::pair { 7, 3 } })
            showAt(p, k);
        showAt(12, 1);
    }
    Position shownNow() const { return window->shown.position; }
    // Slot 0 is unused: 7003 is 7/3, 12001 is 12/1, and 40008 is 40/8.
    const QList<int> example { 0, 7003, 12001, 40008 };
};

// Back from 12/1 shows the older 40/8, and the list keeps its order.
TEST_F(HistoryWalk, BackAndForwardWalkWithoutReordering)
{
    openMenu("PreviousMenu");
    action("PrevEntry", 0)->trigger();
    EXPECT_EQ(shownNow(), (Position { 40, 8 }));
    EXPECT_EQ(window->history.PrevNumb, example);
    // Back on the oldest is disabled and does nothing when reached anyway.
    openMenu("PreviousMenu");
    EXPECT_FALSE(action("PrevEntry", 0)->isEnabled());
    // Forcing the item on shows that the handler itself stays put on the oldest entry.
    action("PrevEntry", 0)->setEnabled(true);
    action("PrevEntry", 0)->trigger();
    EXPECT_EQ(shownNow(), (Position { 40, 8 }));
    openMenu("PreviousMenu");
    // Two Forward steps: 40/8, then 12/1, then 7/3, the newest entry.
    action("prevEntry", 1)->trigger();
    openMenu("PreviousMenu");
    action("prevEntry", 1)->trigger();
    EXPECT_EQ(shownNow(), (Position { 7, 3 }));
    EXPECT_EQ(window->history.PrevNumb, example);
    openMenu("PreviousMenu");
    EXPECT_FALSE(action("prevEntry", 1)->isEnabled());
}

// Triggering the entry at index 5 shows 40/8 and leaves the caption field focused with "8"
// selected.
TEST_F(HistoryWalk, ThirdEntryShowsItsCaptionWithTheNumberSelected)
{
    const QList<QAction*> list = entries(openMenu("PreviousMenu"), 3);
    ASSERT_EQ(list.size(), 3);
    list[2]->trigger(); // index 5
    EXPECT_EQ(shownNow(), (Position { 40, 8 }));
    EXPECT_EQ(QApplication::focusWidget(), window->CaptNoEF);
    EXPECT_EQ(window->CaptNoEF->selectedText(), QStringLiteral("8"));
    EXPECT_EQ(window->history.PrevNumb, example);
}

// A new caption shown after Back goes in as index 1. 40/8 stays in place, so Back from 40/7 leads
// to 7/3.
TEST_F(HistoryWalk, ANewCaptionAfterBackBecomesTheNewestEntry)
{
    openMenu("PreviousMenu");
    action("PrevEntry", 0)->trigger(); // 40/8
    showAt(40, 7);
    EXPECT_EQ(window->history.PrevNumb, (QList<int> { 0, 40007, 7003, 12001, 40008 }));
    openMenu("PreviousMenu");
    action("PrevEntry", 0)->trigger();
    EXPECT_EQ(shownNow(), (Position { 7, 3 }));
}

// Ctrl+M adds 123/4 and then 8/2. Ctrl+1 shows the first favourite, 123/4. Ctrl+M on a favourite
// does nothing. Ctrl+Alt+M removes it after one message.
TEST_F(Menus, ShortcutsRunTheEnablingBeforeTheyAct)
{
    showAt(123, 4);
    // No menu was opened: the hook alone enables the items in time.
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(window->favs.FavNumb, (QList<int> { 0, 123004 }));
    showAt(8, 2);
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(window->favs.FavNumb, (QList<int> { 0, 123004, 8002 }));
    // Cmd+1 reaches a favourite added since the menus were last enabled.
    QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(window->shown.position, (Position { 123, 4 }));
    // On a favourite the item answers Cmd+Option+M only.
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(platform.alerts.isEmpty());
    // The scripted reply to the one message the removal raises.
    platform.messageAnswers = { 2 };
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(platform.alerts.size(), 1);
    EXPECT_EQ(window->favs.FavNumb, (QList<int> { 0, 8002 }));
    // 123/4 is the oldest entry: Back is disabled, Forward leads to 8/2.
    QTest::keyClick(window, Qt::Key_BracketLeft, Qt::ControlModifier);
    EXPECT_EQ(window->shown.position, (Position { 123, 4 }));
    QTest::keyClick(window, Qt::Key_BracketRight, Qt::ControlModifier);
    EXPECT_EQ(window->shown.position, (Position { 8, 2 }));
    // Ctrl+Alt+C copies the whole caption of 8/2.
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(platform.clipboard, QStringLiteral("A /fine/ *web* day\n--Bob"));
}

} // namespace
} // namespace zub::test
