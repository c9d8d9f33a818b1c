// The menu enabling, the index contract of both item arrays and the
// history moves behind the Previous menu.

#include "widgets/EntryWindow.h"
#include "navigation/HistoryMoves.h"
#include "navigation/MenuEnabling.h"

#include <gtest/gtest.h>

namespace zub {
namespace {

// History of the examples, newest first: 7/3, 12/1, 40/9.
const QList<int> kHistory { 0, 7003, 12001, 40009 };
// Parallel to kHistory by index. Index 0 is an empty placeholder paired with key 0 and never
// becomes a menu entry, so four items give three entries.
const QStringList kHistoryLabels { QString(), QStringLiteral("007/003 a"), QStringLiteral("012/001 b"),
                                   QStringLiteral("040/009 c") };

// Only the shown position is set; every other field keeps its default.
MenuState shownAt(int panel, int caption)
{
    MenuState s;
    s.shown = { panel, caption };
    return s;
}

// Fills Prevcapt with one filler label per key so both arrays have equal length. The enabling
// cases depend only on the keys and the shown position.
MenuState withHistory(Position shown, QList<int> keys)
{
    MenuState s;
    s.shown = shown;
    s.PrevNumb = keys;
    s.Prevcapt = QStringList(keys.size(), QStringLiteral("label"));
    return s;
}

// The shown position must be non-zero for the link items to be offered; the nothingShownWithLink
// row shows them all turning off at 0/0.
MenuState withLink(Position shown, const char* link, bool searchMore = false)
{
    MenuState s;
    s.shown = shown;
    s.CaptionURL = QString::fromUtf8(link);
    s.searchMoreVisible = searchMore;
    return s;
}

// The fields run in the order of the column headings above the History table.
struct Expected {
    bool back, forward, web, email, searchMore, copyWhole, save;
};

struct EnablingCase {
    const char* name;
    MenuState state;
    Expected want;
};

void PrintTo(const EnablingCase& c, std::ostream* os) { *os << c.name; }

class EnablingTable : public ::testing::TestWithParam<EnablingCase> {};

// Every field of MenuEnabling is compared separately, so a failure names the exact item.
TEST_P(EnablingTable, EnablesTheItemsTheStateAllows)
{
    const EnablingCase& c = GetParam();
    const MenuEnabling e = menuEnabling(c.state);
    EXPECT_EQ(e.back, c.want.back);
    EXPECT_EQ(e.forward, c.want.forward);
    EXPECT_EQ(e.openWebLink, c.want.web);
    EXPECT_EQ(e.copySendEmail, c.want.email);
    EXPECT_EQ(e.searchMore, c.want.searchMore);
    EXPECT_EQ(e.copyWholeCaption, c.want.copyWhole);
    EXPECT_EQ(e.saveGfx, c.want.save);
    EXPECT_TRUE(e.search) << "Search is available whenever the menus are";
}

//                                   back   fwd    web    email  more   whole  save
INSTANTIATE_TEST_SUITE_P(History, EnablingTable, ::testing::Values(
    EnablingCase { "oneEntryCurrent", withHistory({ 7, 3 }, { 0, 7003 }), { false, false, false, false, false, true, true } },
    EnablingCase { "threeNewestCurrent", withHistory({ 7, 3 }, kHistory), { true, false, false, false, false, true, true } },
    EnablingCase { "threeMiddleCurrent", withHistory({ 12, 1 }, kHistory), { true, true, false, false, false, true, true } },
    EnablingCase { "threeOldestCurrent", withHistory({ 40, 9 }, kHistory), { false, true, false, false, false, true, true } },
    EnablingCase { "currentNotInHistory", withHistory({ 5, 5 }, kHistory), { false, false, false, false, false, true, true } },
    EnablingCase { "emptyHistory", withHistory({ 5, 5 }, { 0 }), { false, false, false, false, false, true, true } }),
    [](const auto& info) { return std::string(info.param.name); });

// The web item needs an http scheme (in either case) and a usable host; https is not offered. The
// email item needs text around '@' that can form an address, so "@y.org" passes but "?@y.org" does
// not. At 0/0 every item is off, including search-more, even with a link and search-more visible.
INSTANTIATE_TEST_SUITE_P(Links, EnablingTable, ::testing::Values(
    EnablingCase { "webLink", withLink({ 9, 2 }, "http://example.org/"), { false, false, true, false, false, true, true } },
    EnablingCase { "webLinkCapitals", withLink({ 9, 2 }, "HTTP://EXAMPLE.ORG/"), { false, false, true, false, false, true, true } },
    EnablingCase { "webLinkHoldingAt", withLink({ 9, 2 }, "http://me@example.org/"), { false, false, true, false, false, true, true } },
    // A link with no form to hand over is not offered: neither item acts on it.
    EnablingCase { "httpInsideAddress", withLink({ 9, 2 }, "x@y.org http://z"), { false, false, false, false, false, true, true } },
    EnablingCase { "schemeOnly", withLink({ 9, 2 }, "http://"), { false, false, false, false, false, true, true } },
    EnablingCase { "blankInHost", withLink({ 9, 2 }, "http://exa mple.org/"), { false, false, false, false, false, true, true } },
    EnablingCase { "addressBeforeQueryEmpty", withLink({ 9, 2 }, "?@y.org"), { false, false, false, false, false, true, true } },
    // Characters a URL may not hold as written are encoded, not refused.
    EnablingCase { "webLinkWithBlank", withLink({ 9, 2 }, "http://example.org/my page"), { false, false, true, false, false, true, true } },
    EnablingCase { "webLinkWithOddCharacters", withLink({ 9, 2 }, "http://example.org/{a}|b^c`d\"e<f>100%"), { false, false, true, false, false, true, true } },
    EnablingCase { "emailAddress", withLink({ 9, 2 }, "x@y.org"), { false, false, false, true, false, true, true } },
    EnablingCase { "atFirst", withLink({ 9, 2 }, "@y.org"), { false, false, false, true, false, true, true } },
    EnablingCase { "httpsOnly", withLink({ 9, 2 }, "https://example.org/"), { false, false, false, false, false, true, true } },
    EnablingCase { "noLink", withLink({ 9, 2 }, ""), { false, false, false, false, false, true, true } },
    EnablingCase { "nothingShownWithLink", withLink({ 0, 0 }, "http://example.org/", true), { false, false, false, false, false, false, false } },
    EnablingCase { "searchMoreVisible", withLink({ 9, 2 }, "", true), { false, false, false, false, true, true, true } }),
    [](const auto& info) { return std::string(info.param.name); });

// Key 5012 equals the shown 5/12, so the item reads Remove with Cmd+Option+M. The placeholder is
// skipped, leaving three entries. The matching entry is second, so it carries Cmd+2 and is
// disabled; the others stay enabled.
TEST(FavoritesItem, ReadsRemoveWhenTheCaptionShownIsAFavourite)
{
    MenuState s = shownAt(5, 12);
    s.FavNumb = { 0, 7001, 5012, 9009 };
    s.FavCapt = { QString(), QStringLiteral("007/001 x"), QStringLiteral("005/012 the one"), QStringLiteral("009/009 y") };
    const MenuEnabling e = menuEnabling(s);
    EXPECT_EQ(e.favItemText, QStringLiteral("Remove from Favorites"));
    EXPECT_EQ(e.favItemShortcut, QStringLiteral("Cmd+Option+M"));
    EXPECT_TRUE(e.favItemEnabled);
    ASSERT_EQ(e.favourites.size(), 3);
    EXPECT_EQ(e.favourites[1], (MenuEntry { QStringLiteral("005/012 the one"), QStringLiteral("Cmd+2"), false }));
    EXPECT_TRUE(e.favourites[0].enabled);
    EXPECT_TRUE(e.favourites[2].enabled);
}

TEST(FavoritesItem, ReadsAddOtherwiseAndIsDisabledWithNothingShown)
{
    MenuState s = shownAt(5, 13);
    s.FavNumb = { 0, 5012 };
    s.FavCapt = { QString(), QStringLiteral("005/012 z") };
    MenuEnabling e = menuEnabling(s);
    EXPECT_EQ(e.favItemText, QStringLiteral("Add to Favorites"));
    EXPECT_EQ(e.favItemShortcut, QStringLiteral("Cmd+M"));
    EXPECT_TRUE(e.favItemEnabled);

    // Key 0 meets the placeholder: still "Add", and disabled.
    s.shown = {};
    // With shown cleared to 0/0, the item stays enabled-off and still reads Add.
    e = menuEnabling(s);
    EXPECT_EQ(e.favItemText, QStringLiteral("Add to Favorites"));
    EXPECT_EQ(e.favItemShortcut, QStringLiteral("Cmd+M"));
    EXPECT_FALSE(e.favItemEnabled);
    // The one entry, 5/12, stays enabled because nothing shown matches it.
    ASSERT_EQ(e.favourites.size(), 1);
    EXPECT_TRUE(e.favourites[0].enabled);
}

// Keys are panel i with caption 2, so none equals the shown 300/1 and every entry stays enabled.
// Only the first nine get Cmd+1 to Cmd+9; entries 10 to 300 have no shortcut but are still listed.
TEST(FavoritesEntries, FirstNineCarryNumberShortcutsAndHundredsAreListed)
{
    MenuState s = shownAt(300, 1);
    for (int i = 1; i <= 300; ++i) {
        s.FavNumb.append(captionKey(i, 2));
        s.FavCapt.append(QStringLiteral("fav %1").arg(i));
    }
    const MenuEnabling e = menuEnabling(s);
    ASSERT_EQ(e.favourites.size(), 300);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(e.favourites[i - 1].shortcut, i <= 9 ? QStringLiteral("Cmd+%1").arg(i) : QString()) << i;
    EXPECT_EQ(e.favourites[299].text, QStringLiteral("fav 300"));
    for (const MenuEntry& entry : e.favourites)
        EXPECT_TRUE(entry.enabled);
}

// History entries never carry a shortcut. The entry for the shown 12/1 is disabled, while its
// neighbours stay enabled.
TEST(PreviousEntries, ListTheHistoryWithTheCaptionShownDisabled)
{
    MenuState s = withHistory({ 12, 1 }, kHistory);
    s.Prevcapt = kHistoryLabels;
    const MenuEnabling e = menuEnabling(s);
    ASSERT_EQ(e.history.size(), 3);
    EXPECT_EQ(e.history[0], (MenuEntry { QStringLiteral("007/003 a"), QString(), true }));
    EXPECT_EQ(e.history[1], (MenuEntry { QStringLiteral("012/001 b"), QString(), false }));
    EXPECT_EQ(e.history[2], (MenuEntry { QStringLiteral("040/009 c"), QString(), true }));
}

// The key at a menu index is fav[index - 1], valid for indexes 2 through fav.size(). With three
// items, index 2 gives 123045 and index 3 gives 7001. Indexes below 2, or 4 and above, give
// nullopt.
TEST(IndexContract, FavoritesEntriesStartAtTwo)
{
    const QList<int> fav { 0, 123045, 7001 };
    EXPECT_EQ(favouriteKeyAt(fav, 2), std::optional<int>(123045));
    EXPECT_EQ(favouriteKeyAt(fav, 3), std::optional<int>(7001));
    for (int index : { -1, 0, 1, 4, 1000 })
        EXPECT_EQ(favouriteKeyAt(fav, index), std::nullopt) << index;
}

struct MoveCase {
    const char* name;
    int shownKey;
    int index;
    std::optional<int> target;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class HistoryMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(HistoryMoves, LeadToTheirEntry)
{
    const MoveCase& c = GetParam();
    EXPECT_EQ(historyTarget(kHistory, c.shownKey, c.index), c.target);
}

// Index 0 is back, index 1 is forward, and index 2 (the separator) gives nothing. Index 3 and up
// select kHistory[index - 2] whatever is shown, so 5 gives 40009 and 6 runs past the list. A
// moving step from the list's end, from a key not in the list, or from 0 gives nullopt.
INSTANTIATE_TEST_SUITE_P(Example, HistoryMoves, ::testing::Values(
    MoveCase { "backFromMiddle", 12001, 0, 40009 },
    MoveCase { "forwardFromMiddle", 12001, 1, 7003 },
    MoveCase { "backFromOldest", 40009, 0, std::nullopt },
    MoveCase { "forwardFromNewest", 7003, 1, std::nullopt },
    MoveCase { "backFromNewest", 7003, 0, 12001 },
    MoveCase { "forwardFromOldest", 40009, 1, 12001 },
    MoveCase { "backNotInHistory", 5005, 0, std::nullopt },
    MoveCase { "forwardNotInHistory", 5005, 1, std::nullopt },
    MoveCase { "backNothingShown", 0, 0, std::nullopt },
    MoveCase { "separator", 12001, 2, std::nullopt },
    MoveCase { "firstEntry", 12001, 3, 7003 },
    MoveCase { "thirdEntry", 7003, 5, 40009 },
    MoveCase { "pastTheList", 7003, 6, std::nullopt },
    MoveCase { "negative", 7003, -1, std::nullopt }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HistoryMoves, WalkingBackAndForwardVisitsEveryEntryInOrder)
{
    // The walk reads the list as it stands; a refresh of a key already in
    // the history leaves it so.
    int key = 7003;
    QList<int> visited { key };
    // Back from 7003 yields 12001, then 40009, then nullopt. Forward then returns through 12001 to
    // 7003, so both ends are reached and each loop stops on nullopt.
    while (const std::optional<int> next = historyTarget(kHistory, key, kBackIndex))
        visited.append(key = *next);
    while (const std::optional<int> next = historyTarget(kHistory, key, kForwardIndex))
        visited.append(key = *next);
    EXPECT_EQ(visited, (QList<int> { 7003, 12001, 40009, 12001, 7003 }));
}

TEST(HistoryMoves, EntryOfPanel123Caption45)
{
    const QList<int> history { 0, 1001, captionKey(123, 45) };
    // kFirstHistoryIndex + 1 selects the second entry, captionKey(123, 45). positionOfKey turns
    // that key back into 123/45.
    const std::optional<int> key = historyTarget(history, 1001, kFirstHistoryIndex + 1);
    ASSERT_TRUE(key);
    EXPECT_EQ(positionOfKey(*key), (Position { 123, 45 }));
}

// count is the number of entries, capacity the rows that fit, and first the requested first row.
// expected holds the first row, the row count and the flag that is set past kAllListed.
struct WindowCase {
    const char* name;
    int count, capacity, first;
    EntryWindow expected;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class EntryWindows : public ::testing::TestWithParam<WindowCase> {};

TEST_P(EntryWindows, ListAllUpToTheLimitAndAScreenfulBeyond)
{
    const WindowCase& c = GetParam();
    EXPECT_EQ(entryWindow(c.count, c.capacity, c.first), c.expected);
}

// Up to kAllListed entries, all are listed from row 0, even when more than fit. Past it, the
// window is capacity rows with the flag set. first is held to count - rows, so 4990 becomes 5000 -
// 30 = 4970. A capacity below 1 still gives one row.
INSTANTIATE_TEST_SUITE_P(Table, EntryWindows, ::testing::Values(
    WindowCase { "empty", 0, 30, 0, { 0, 0, false } },
    WindowCase { "fewerThanFit", 12, 30, 5, { 0, 12, false } },
    WindowCase { "moreThanFitUpToTheLimit", kAllListed, 30, 7, { 0, kAllListed, false } },
    WindowCase { "pastTheLimit", kAllListed + 1, 30, 0, { 0, 30, true } },
    WindowCase { "keepsItsPlace", 5000, 30, 700, { 700, 30, true } },
    WindowCase { "heldWithinTheList", 5000, 30, 4990, { 4970, 30, true } },
    WindowCase { "noRoomStillOneRow", 5000, -3, 0, { 0, 1, true } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EntryWindows, ScrollingAndShowingAnEntryStayWithinTheList)
{
    // Shows rows 100 through 129 of 5000.
    const EntryWindow w { 100, 30, true };
    // scrolledFirst adds the delta, then clamps to [0, count - rows]. So 100 + 3 gives 103, 100 -
    // 500 gives 0, and 100 + 10000 gives 4970.
    EXPECT_EQ(scrolledFirst(w, 5000, 3), 103);
    EXPECT_EQ(scrolledFirst(w, 5000, -500), 0);
    EXPECT_EQ(scrolledFirst(w, 5000, 10000), 4970);
    // firstShowing keeps the window if the index lies in [first, first + rows). Otherwise it moves
    // just far enough: 130 gives 101, 99 gives 99, and 4999 is clamped to 4970.
    EXPECT_EQ(firstShowing(w, 5000, 110), 100) << "already shown: the window stays";
    EXPECT_EQ(firstShowing(w, 5000, 130), 101) << "just below: one row on";
    EXPECT_EQ(firstShowing(w, 5000, 99), 99);
    EXPECT_EQ(firstShowing(w, 5000, 4999), 4970);
    EXPECT_EQ(scrolledFirst({ 0, 12, false }, 12, 3), 0) << "a list shown whole does not scroll";
}

// Both builders skip the index-0 placeholder and keep labels as written, including the '&'.
// Favourites get numbered shortcuts and disable the shown key 7001. History entries get none and
// disable 5012.
TEST(FavoritesEntries, MadeFromTheListsAloneInOnePass)
{
    const QList<int> keys { 0, 5012, 7001 };
    const QStringList labels { QString(), QStringLiteral("005/012 a"), QStringLiteral("007/001 Salt & pepper") };
    EXPECT_EQ(favouriteEntries(keys, labels, 7001),
              (QList<MenuEntry> { { QStringLiteral("005/012 a"), QStringLiteral("Cmd+1"), true },
                                  { QStringLiteral("007/001 Salt & pepper"), QStringLiteral("Cmd+2"), false } }));
    EXPECT_EQ(historyEntries(keys, labels, 5012),
              (QList<MenuEntry> { { QStringLiteral("005/012 a"), QString(), false },
                                  { QStringLiteral("007/001 Salt & pepper"), QString(), true } }));
}

} // namespace
} // namespace zub
