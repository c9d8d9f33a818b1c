// The favourites list: the silent add, the removal dialog and its answers,
// three lists kept parallel behind their placeholder, no limit on count.

#include "ScriptedPlatform.h"

#include "prefs/Favourites.h"

#include <gtest/gtest.h>

namespace zub::test {
namespace {

// Holds the three parallel lists, each starting with the index-0 placeholder, and the calls
// toggleFavourite needs: a "panel/caption" label, the scripted platform's clock, and
// confirmFavouriteRemoval, whose answers come from platform.messageAnswers.
class FavouriteToggle : public ::testing::Test {
protected:
    FavToggle toggle(Position at)
    {
        return toggleFavourite({ FavNumb, FavCapt, favDate }, at, calls);
    }
    // Checks the shape every operation must keep: equal lengths, and a zero key with an empty
    // label at index 0.
    void expectParallel() const
    {
        EXPECT_EQ(FavCapt.size(), FavNumb.size());
        EXPECT_EQ(favDate.size(), FavNumb.size());
        EXPECT_EQ(FavNumb.value(0), 0);
        EXPECT_TRUE(FavCapt.value(0).isEmpty());
    }

    ScriptedPlatform platform;
    QList<int> FavNumb { 0 };
    QStringList FavCapt { QString() };
    QList<double> favDate { 0.0 };
    FavToggleCalls calls {
        [](int panel, int caption) { return QStringLiteral("%1/%2").arg(panel).arg(caption); },
        [this] { return platform.nowSeconds(); },
        [] { return confirmFavouriteRemoval(); },
    };
};

TEST_F(FavouriteToggle, AddsSilentlyInOrderWithTheirOwnTimes)
{
    platform.now = 1700000000.75;
    EXPECT_EQ(toggle({ 5, 12 }), FavToggle::Added);
    platform.now = 1700000042.2;
    EXPECT_EQ(toggle({ 123, 45 }), FavToggle::Added);
    EXPECT_TRUE(platform.alerts.isEmpty());
    EXPECT_EQ(platform.beeps, 0);
    // Keys are the panel times 1000 plus the caption: 5,12 gives 5012 and 123,45 gives 123045.
    EXPECT_EQ(FavNumb, (QList<int> { 0, 5012, 123045 }));
    EXPECT_EQ(FavCapt, (QStringList { QString(), QStringLiteral("5/12"), QStringLiteral("123/45") }));
    // Whole seconds, as the preferences file keeps them.
    EXPECT_EQ(favDate, (QList<double> { 0.0, 1700000000.0, 1700000042.0 }));
}

TEST_F(FavouriteToggle, NothingShownChangesNothingAndAsksNothing)
{
    // A panel of 0 counts as nothing shown, whatever the caption: no entry is made and no dialog
    // appears.
    EXPECT_EQ(toggle({ 0, 0 }), FavToggle::NothingShown);
    EXPECT_EQ(toggle({ 0, 3 }), FavToggle::NothingShown);
    EXPECT_EQ(FavNumb.size(), 1);
    EXPECT_TRUE(platform.alerts.isEmpty());
}

TEST_F(FavouriteToggle, RemovalDialogKeepsByDefault)
{
    toggle({ 5, 12 });
    toggle({ 7, 1 });
    const auto before = std::tuple { FavNumb, FavCapt, favDate };
    // With no scripted answer, the dialog takes its default, Don't Remove.
    EXPECT_EQ(toggle({ 5, 12 }), FavToggle::Kept); // Return presses the default
    // Answer 1 keeps the entry too, just as the default does.
    platform.messageAnswers = { 1 };
    EXPECT_EQ(toggle({ 5, 12 }), FavToggle::Kept);
    EXPECT_EQ((std::tuple { FavNumb, FavCapt, favDate }), before);
    ASSERT_EQ(platform.alerts.size(), 2);
    const AlertRecord& dialog = platform.alerts[0];
    EXPECT_EQ(dialog.kind, QStringLiteral("message"));
    EXPECT_TRUE(dialog.title.isEmpty());
    EXPECT_EQ(dialog.message, QStringLiteral("This Caption is currently in your Favorites List"));
    EXPECT_EQ(dialog.explanation, QStringLiteral("You can remove it. Or not. "));
    EXPECT_EQ(dialog.otherButton, QStringLiteral("Remove"));
    EXPECT_EQ(dialog.defaultButton, QStringLiteral("Don't Remove"));
}

TEST_F(FavouriteToggle, RemoveTakesTheEntryOutOfAllThreeAndTheRestMoveUp)
{
    for (int i = 1; i <= 4; ++i) {
        platform.now = 100.0 * i;
        toggle({ i, 1 });
    }
    // Answer 2 removes. Entry 2001 at index 2 leaves all three lists, and 3001 and 4001 move down
    // to indexes 2 and 3.
    platform.messageAnswers = { 2 };
    EXPECT_EQ(toggle({ 2, 1 }), FavToggle::Removed);
    EXPECT_EQ(FavNumb, (QList<int> { 0, 1001, 3001, 4001 }));
    EXPECT_EQ(FavCapt, (QStringList { QString(), QStringLiteral("1/1"), QStringLiteral("3/1"), QStringLiteral("4/1") }));
    EXPECT_EQ(favDate, (QList<double> { 0.0, 100.0, 300.0, 400.0 }));
    // Added again it is a new entry at the end with a new time.
    platform.now = 999.0;
    EXPECT_EQ(toggle({ 2, 1 }), FavToggle::Added);
    EXPECT_EQ(FavNumb.last(), 2001);
    EXPECT_EQ(favDate.last(), 999.0);
    expectParallel();
}

TEST_F(FavouriteToggle, HundredsAreAllKept)
{
    for (int panel = 1; panel <= 400; ++panel)
        toggle({ panel, 2 });
    EXPECT_EQ(FavNumb.size(), 401);
    EXPECT_EQ(FavNumb.last(), 400002);
    // The index equals the panel, because panel i is the i-th entry after the placeholder.
    EXPECT_EQ(FavCapt[250], QStringLiteral("250/2"));
    expectParallel();
    EXPECT_TRUE(platform.alerts.isEmpty());
}

TEST(FavouriteLists, TimesStayWholeNonNegativeAndWithinFifteenDigits)
{
    QList<int> numb { 0 };
    QStringList capt { QString() };
    QList<double> date { 0.0 };
    // Each time is stored as the file keeps it: -5 and NaN become 0, 1e20 becomes fifteen nines,
    // and 12.9 drops to 12.
    for (double t : { -5.0, std::nan(""), 1e20, 12.9 })
        appendFavourite({ numb, capt, date }, 1001, QStringLiteral("x"), t);
    EXPECT_EQ(date, (QList<double> { 0.0, 0.0, 0.0, 999999999999999.0, 12.0 }));
}

TEST(FavouriteLists, ShortListsAreRealignedAndBadIndexesIgnored)
{
    QList<int> numb { 0, 1001, 2001 };
    QStringList capt { QString() };
    QList<double> date {};
    // Before appending, capt and date are padded to numb's three entries with an empty label and
    // 0.0, so the new entry lands at index 3 in all three lists.
    appendFavourite({ numb, capt, date }, 3001, QStringLiteral("c"), 5.0);
    EXPECT_EQ(capt, (QStringList { QString(), QString(), QString(), QStringLiteral("c") }));
    EXPECT_EQ(date, (QList<double> { 0.0, 0.0, 0.0, 5.0 }));
    // Index -1, the placeholder at 0, and 4 and 100 beyond the end are each ignored, so numb stays
    // as it was.
    for (int i : { -1, 0, 4, 100 })
        removeFavourite({ numb, capt, date }, i);
    EXPECT_EQ(numb, (QList<int> { 0, 1001, 2001, 3001 }));
    EXPECT_EQ(favouriteIndex(numb, 2001), 2);
    // The placeholder's key 0 is not found as a favourite, just like an absent key.
    EXPECT_EQ(favouriteIndex(numb, 0), -1);
    EXPECT_EQ(favouriteIndex(numb, 4001), -1);
}

} // namespace
} // namespace zub::test
