/*
 * Checks the widget-free clip rules: the list contents and quit lengths, the 1-based pick with its
 * clamping, and the bounded quit wait. The QuitWait fixture drives the wait with a clock that only
 * yield advances, a clip that can end at a set tick and a click at a set tick. This lets each way
 * the wait ends be checked by the tick it ends on.
 */
#include "sounds/ClipRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace zub;

namespace {

// A draw's index is a position in these lists, and each quit clip's length sets its wait bound.
TEST(ClipLists, HoldTheClipsInPickOrder)
{
    ASSERT_EQ(introClips().size(), 10);
    EXPECT_EQ(introClips().first(), QStringLiteral("intro_bizarre"));
    EXPECT_EQ(introClips().at(1), QStringLiteral("Intro_VuskInternet"));
    EXPECT_EQ(introClips().last(), QStringLiteral("intro_gwarHorny"));
    ASSERT_EQ(aboutClips().size(), 7);
    EXPECT_EQ(aboutClips().last(), QStringLiteral("About_who_gives"));
    EXPECT_EQ(errorClips(), (QStringList{"err_VuskWrong", "err_dumbass", "err_poopie"}));

    const QStringList quitNames{"quit_gameover", "quit_motel_6", "quit_semper_fi", "quit_shutup",
                                "quit_turnitoff", "quit_turnitofflong", "quit_work"};
    const QList<int> quitLengths{2, 2, 2, 4, 3, 7, 5};
    ASSERT_EQ(quitClips().size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(quitClips().at(i).name, quitNames.at(i));
        EXPECT_EQ(quitClips().at(i).seconds, quitLengths.at(i));
    }
}

TEST(ClipPick, StaysWithinTheList)
{
    const struct {
        double r;
        int count;
        int index;
    } cases[] = {{0.0, 10, 1},  {1e-300, 10, 1}, {0.1, 10, 1},  {0.1000001, 10, 2},
                 {std::nextafter(1.0, 0.0), 10, 10}, {0.5, 3, 2},  {0.0, 1, 1},
                 {0.99, 1, 1},  {1.5, 7, 7},     {-0.5, 7, 1},  {std::nan(""), 7, 1},
                 {0.5, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(clipIndex(c.r, c.count), c.index) << c.r << " of " << c.count;
    EXPECT_EQ(pickClip(errorClips(), 0.0), QStringLiteral("err_VuskWrong"));
    EXPECT_EQ(pickClip(QStringList(), 0.5), QString());
}

TEST(ClipPick, EachErrorClipTakesAThird)
{
    std::map<QString, int> hits;
    // Midpoints of 300 slices, so no draw lands on a third and each clip gets exactly 100.
    for (int i = 0; i < 300; ++i)
        ++hits[pickClip(errorClips(), (i + 0.5) / 300.0)];
    ASSERT_EQ(hits.size(), 3u);
    for (const auto& [name, n] : hits)
        EXPECT_EQ(n, 100) << name.toStdString();
}

// A scripted quit wait: each yield lets the clock run one tick.
class QuitWait : public ::testing::Test {
protected:
    long long now = 1000;
    bool playing = true;
    long long clipEndsAt = -1; // tick at which the clip stops by itself
    long long clickAt = -1;    // tick at which the mouse goes down
    int stops = 0;
    int yields = 0;

    QuitWaitEnd wait(int seconds, bool missing = false)
    {
        std::function<bool()> isPlaying;
        if (!missing)
            isPlaying = [this] { return playing && (clipEndsAt < 0 || now < clipEndsAt); };
        return waitForQuitClip(
            isPlaying, [this] { return now; },
            [this] { return clickAt >= 0 && now >= clickAt; },
            [this] { ++stops; playing = false; },
            [this] { ++yields; ++now; }, seconds);
    }
};

TEST_F(QuitWait, EndsAfterLengthPlusOneSecond)
{
    for (int seconds : {2, 7}) {
        now = 1000;
        yields = 0;
        EXPECT_EQ(wait(seconds), QuitWaitEnd::TimeUp);
        // The bound is (L + 1) * 60 ticks from entry, so it ends at 1180 for 2 seconds and at 1480
        // for 7, with the clip left alone.
        EXPECT_EQ(now, 1000 + (seconds + 1) * 60) << seconds;
        EXPECT_EQ(stops, 0);
    }
    EXPECT_EQ(quitWaitTicks(2), 180);
    EXPECT_EQ(quitWaitTicks(7), 480);
}

TEST_F(QuitWait, ClickStopsTheClipAtOnce)
{
    clickAt = 1000;
    EXPECT_EQ(wait(2), QuitWaitEnd::Interrupted);
    EXPECT_EQ(stops, 1);
    // The cancel test runs before the first yield, so a click already down ends the wait without
    // yielding.
    EXPECT_EQ(yields, 0);
}

TEST_F(QuitWait, ClickPartWayStopsTheClip)
{
    clickAt = 1050;
    EXPECT_EQ(wait(4), QuitWaitEnd::Interrupted);
    // The click is seen on the pass where the clock reaches 1050, after 50 yields.
    EXPECT_EQ(now, 1050);
    EXPECT_EQ(stops, 1);
}

TEST_F(QuitWait, ClipThatEndsSoonerEndsTheWait)
{
    clipEndsAt = 1030;
    EXPECT_EQ(wait(2), QuitWaitEnd::ClipEnded);
    EXPECT_EQ(now, 1030);
    EXPECT_EQ(stops, 0);
}

TEST_F(QuitWait, MissingOrSilentClipEndsAtOnce)
{
    // No clip function and a clip that is not playing both end the wait before any yield.
    EXPECT_EQ(wait(2, true), QuitWaitEnd::NoClip);
    playing = false;
    EXPECT_EQ(wait(2), QuitWaitEnd::NoClip);
    EXPECT_EQ(yields, 0);
    EXPECT_EQ(stops, 0);
}

} // namespace
