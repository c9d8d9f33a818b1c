/*
 * Tests the pure navigation rules against a small sample archive. step() moves a panel/caption
 * position, asking a caption-count callback how many captions a panel holds. Panels run from 1 to
 * 500, with 52, 420 and 421 missing; moves turn aside around those gaps, and panel moves lower the
 * caption when the target holds fewer. The same tests cover how key codes select steps, how typed
 * text is read as numbers, and when a typed panel or caption number is refused.
 */
#include "navigation/NavRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <map>

using namespace zub;

namespace {

// A small archive: most panels hold 10 captions, a few differ so that the
// steps that lower the caption number show it.
int sampleCount(int panel)
{
    // The odd counts make the lowering visible. Panel 1 holds 15, so Home from 300/20 lands on
    // 1/15. Panel 53 holds 5, so a right step from 51/7 lands on 53/5. Panel 422 holds 4, and 500
    // holds 6.
    static const std::map<int, int> counts{
        {1, 15}, {51, 7}, {53, 5}, {300, 20}, {419, 9}, {422, 4}, {500, 6},
    };
    // Any other panel reads 10, including the missing ones, which the steps must never reach.
    const auto it = counts.find(panel);
    return it == counts.end() ? 10 : it->second;
}

struct StepCase {
    const char* name;
    Step step;
    Position from;
    Position to;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class StepTable : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepTable, GivesPosition)
{
    const StepCase& c = GetParam();
    // The archive's sizes reach step() only through the sampleCount callback.
    const Position got = step(c.step, c.from, sampleCount);
    EXPECT_EQ(got.panel, c.to.panel);
    EXPECT_EQ(got.caption, c.to.caption);
}

// From the start state 0/0, most steps give 1/1. LastCaption gives 1/15 because panel 1 holds 15.
// The End key and the last-panel button both go to panel 500.
INSTANTIATE_TEST_SUITE_P(
    StartRule, StepTable,
    ::testing::Values(
        StepCase{"down", Step::NextCaption, {0, 0}, {1, 1}},
        StepCase{"up", Step::PrevCaption, {0, 0}, {1, 1}},
        StepCase{"pageUp", Step::FirstCaption, {0, 0}, {1, 1}},
        StepCase{"pageDownGivesLastOfPanel1", Step::LastCaption, {0, 0}, {1, 15}},
        StepCase{"right", Step::NextPanel, {0, 0}, {1, 1}},
        StepCase{"left", Step::PrevPanel, {0, 0}, {1, 1}},
        StepCase{"home", Step::PanelOne, {0, 0}, {1, 1}},
        StepCase{"end", Step::PanelLastKey, {0, 0}, {500, 1}},
        StepCase{"panLastBut", Step::PanelLastButton, {0, 0}, {500, 1}},
        // The End key tests the caption number, the button the panel number.
        StepCase{"endKeepsCaptionWhenPanelZero", Step::PanelLastKey, {0, 5}, {500, 5}},
        StepCase{"buttonResetsCaptionWhenPanelZero", Step::PanelLastButton, {0, 5}, {500, 1}},
        StepCase{"endRaisesCaptionZero", Step::PanelLastKey, {3, 0}, {500, 1}},
        StepCase{"buttonKeepsCaptionZero", Step::PanelLastButton, {3, 0}, {500, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Caption steps roll over panel edges and skip missing panels, for example 51/7 down to 53/1.
// Panel steps keep the caption unless it exceeds the target's count, so 499/10 right gives 500/6.
// Moves past either end stay put, and the random steps and None leave the position unchanged.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepTable,
    ::testing::Values(
        StepCase{"downWithinPanel", Step::NextCaption, {7, 3}, {7, 4}},
        StepCase{"downRollsToNextPanel", Step::NextCaption, {50, 10}, {51, 1}},
        StepCase{"downSkips52", Step::NextCaption, {51, 7}, {53, 1}},
        StepCase{"downSkips420And421", Step::NextCaption, {419, 9}, {422, 1}},
        StepCase{"downStopsAtEnd", Step::NextCaption, {500, 6}, {500, 6}},
        StepCase{"downToLastOf500", Step::NextCaption, {500, 5}, {500, 6}},
        StepCase{"upWithinPanel", Step::PrevCaption, {7, 4}, {7, 3}},
        StepCase{"upRollsBack", Step::PrevCaption, {54, 1}, {53, 5}},
        StepCase{"upSkips52", Step::PrevCaption, {53, 1}, {51, 7}},
        StepCase{"upSkips420And421", Step::PrevCaption, {422, 1}, {419, 9}},
        StepCase{"upStopsAtStart", Step::PrevCaption, {1, 1}, {1, 1}},
        StepCase{"pageUp", Step::FirstCaption, {7, 8}, {7, 1}},
        StepCase{"pageDown", Step::LastCaption, {51, 2}, {51, 7}},
        StepCase{"rightKeepsCaption", Step::NextPanel, {51, 3}, {53, 3}},
        StepCase{"rightLowersCaption", Step::NextPanel, {51, 7}, {53, 5}},
        StepCase{"rightSkips420And421", Step::NextPanel, {419, 9}, {422, 4}},
        StepCase{"rightTo500", Step::NextPanel, {499, 10}, {500, 6}},
        StepCase{"rightStopsAtEnd", Step::NextPanel, {500, 6}, {500, 6}},
        StepCase{"leftSkips420And421", Step::PrevPanel, {422, 2}, {419, 2}},
        StepCase{"leftSkips52", Step::PrevPanel, {53, 5}, {51, 5}},
        StepCase{"leftLowersCaption", Step::PrevPanel, {54, 10}, {53, 5}},
        StepCase{"leftStopsAtStart", Step::PrevPanel, {1, 1}, {1, 1}},
        StepCase{"homeKeepsCaption", Step::PanelOne, {300, 12}, {1, 12}},
        StepCase{"homeLowersCaption", Step::PanelOne, {300, 20}, {1, 15}},
        StepCase{"endLowersCaption", Step::PanelLastKey, {300, 12}, {500, 6}},
        StepCase{"buttonKeepsCaption", Step::PanelLastButton, {300, 3}, {500, 3}},
        StepCase{"randomPanelIsNoPositionStep", Step::RandomPanel, {7, 3}, {7, 3}},
        StepCase{"randomCaptionIsNoPositionStep", Step::RandomCaption, {7, 3}, {7, 3}},
        StepCase{"none", Step::None, {7, 3}, {7, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// skipUp moves a missing panel to the next existing one above it (52 to 53, 420 and 421 to 422).
// skipDown moves it to the one below (52 to 51, 420 and 421 to 419). Existing panels, including 1
// and 500, come back unchanged.
TEST(Skips, TurnMissingPanelsInTheDirectionOfTravel)
{
    const struct {
        int panel, up, down;
    } cases[] = {{51, 51, 51}, {52, 53, 51}, {53, 53, 53}, {419, 419, 419},
                 {420, 422, 419}, {421, 422, 419}, {422, 422, 422}, {1, 1, 1}, {500, 500, 500}};
    for (const auto& c : cases) {
        EXPECT_EQ(skipUp(c.panel), c.up) << c.panel;
        EXPECT_EQ(skipDown(c.panel), c.down) << c.panel;
    }
}

// Every step from every first and last caption of every panel lands on an
// existing panel and one of its captions: no missing panel is ever reached.
TEST(Steps, NeverLeaveTheArchive)
{
    // Only the nine moving steps are tried; isPositionStep is false for the random steps and for
    // None.
    const Step steps[] = {Step::NextCaption, Step::PrevCaption, Step::FirstCaption,
                          Step::LastCaption, Step::NextPanel, Step::PrevPanel,
                          Step::PanelOne, Step::PanelLastKey, Step::PanelLastButton};
    for (int panel = 1; panel <= 500; ++panel) {
        if (!panelExists(panel))
            continue;
        // Tries the first and last caption of each existing panel. ASSERT stops at the first bad
        // landing and names its start.
        for (int caption : {1, sampleCount(panel)}) {
            for (Step s : steps) {
                const Position to = step(s, {panel, caption}, sampleCount);
                ASSERT_TRUE(panelExists(to.panel)) << panel << "/" << caption;
                ASSERT_GE(to.caption, 1);
                ASSERT_LE(to.caption, sampleCount(to.panel));
            }
        }
    }
}

// A count list of letters reads every count as 0: the steps still end and
// stay on existing panels; the caption they give is 0 or 1.
TEST(Steps, EmptyPanelsGiveCaptionZeroOrOne)
{
    // From 5/1 with a count of 0, caption 1 exceeds the count, so it rolls to 6/1. At 500 there is
    // no next panel, so it gives 500/0. A step back lands on the previous panel's last caption,
    // which is 0.
    const CaptionCountFn none = [](int) { return 0; };
    EXPECT_EQ(step(Step::NextCaption, {5, 1}, none), (Position{6, 1}));
    EXPECT_EQ(step(Step::NextCaption, {500, 1}, none), (Position{500, 0}));
    EXPECT_EQ(step(Step::PrevCaption, {5, 1}, none), (Position{4, 0}));
    EXPECT_EQ(step(Step::LastCaption, {0, 0}, none), (Position{1, 0}));
    EXPECT_EQ(step(Step::NextPanel, {5, 1}, none), (Position{6, 0}));
    EXPECT_EQ(step(Step::PanelLastKey, {0, 0}, none), (Position{500, 0}));
}

// Each code in the table maps to its step; every other code, even neighbours such as 9, 10 and 13,
// gives None. The string form is checked alongside the int form for each code.
TEST(KeyTable, TakesOnlyItsTenCodes)
{
    const struct {
        int code;
        Step step;
    } cases[] = {{31, Step::NextCaption}, {30, Step::PrevCaption}, {11, Step::FirstCaption},
                 {12, Step::LastCaption}, {29, Step::NextPanel},   {28, Step::PrevPanel},
                 {1, Step::PanelOne},     {4, Step::PanelLastKey}, {32, Step::RandomPanel},
                 {92, Step::RandomCaption}, {0, Step::None},      {9, Step::None},
                 {10, Step::None},        {13, Step::None},        {48, Step::None},
                 {65, Step::None},        {127, Step::None}};
    for (const auto& c : cases) {
        EXPECT_EQ(keyStep(c.code), c.step) << c.code;
        EXPECT_EQ(keyStep(QString(QChar(c.code))), c.step) << c.code;
    }
    EXPECT_EQ(keyStep(QString()), Step::None);
    // Only the first character counts.
    EXPECT_EQ(keyStep(QStringLiteral("\\x")), Step::RandomCaption);
    EXPECT_EQ(keyStep(QStringLiteral("x\\")), Step::None);
    // Random steps and None report false here, which is why the archive walk leaves them out.
    EXPECT_FALSE(isPositionStep(Step::RandomPanel));
    EXPECT_FALSE(isPositionStep(Step::None));
    EXPECT_TRUE(isPositionStep(Step::PanelLastButton));
}

// Leading decimal text is read like a floating-point number and then truncated toward zero. So
// "12.9" gives 12, "-3.7" gives -3, "1e3" gives 1000, ".5" gives 0, and an incomplete exponent
// "1e" reads as 1. A leading space or '+' is accepted, and values beyond int range clamp to
// INT_MAX or INT_MIN.
TEST(ReadAsNumber, ReadsLeadingDecimalAndDropsFraction)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {{"52", 52},   {"", 0},     {"7a", 7},      {"a7", 0},     {"007", 7},
                 {"12.9", 12}, {"-3.7", -3}, {" 5", 5},      {"+4", 4},     {"1e3", 1000},
                 {"1e", 1},    {"-", 0},    {".", 0},       {".5", 0},     {"9.", 9},
                 {"99999999999", INT_MAX},  {"-99999999999", INT_MIN},     {"1e999", INT_MAX},
                 {"\xd9\xa3", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(readAsNumber(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_DOUBLE_EQ(readDecimal(QStringLiteral("000000123456789")), 123456789.0);
    // Reading stops at the first character that cannot continue the number, so "2.5>" gives 2.5.
    EXPECT_DOUBLE_EQ(readDecimal(QStringLiteral("2.5>")), 2.5);
}

// Underflow goes to a zero that keeps its sign, and overflow goes to plus or minus the largest
// double rather than infinity. The whole value decides: "0.01e311" is 1e309 and overflows, and
// "00012e-400" is 1.2e-399 and underflows.
TEST(ReadDecimal, NumbersOutOfRangeGoToZeroWhenTinyAndToTheLargestWhenHuge)
{
    constexpr double kMax = std::numeric_limits<double>::max();
    const struct {
        const char* text;
        double value;
    } cases[] = {{"1e-400", 0.0},   {"-1e-400", -0.0},  {"1e-99999999999999999999", 0.0},
                 {"0.5e-330", 0.0}, {"00012e-400", 0.0}, {"1e400", kMax}, {"-1e400", -kMax},
                 {"0.01e311", kMax}, {"1e99999999999999999999", kMax}, {"1e-5", 1e-5}, {"0e-999", 0.0}};
    for (const auto& c : cases) {
        const double v = readDecimal(QString::fromLatin1(c.text));
        EXPECT_EQ(v, c.value) << c.text;
        // EXPECT_EQ treats 0.0 and -0.0 as equal, so the sign is compared separately.
        EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.text;
    }
    // Hundreds of zeros after the point, no exponent.
    EXPECT_EQ(readDecimal(QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("7")), 0.0);
    EXPECT_EQ(readDecimal(QStringLiteral("7") + QString(400, u'0')), kMax);
}

TEST(NumberFields, RefuseMissingAndOutOfRangeNumbers)
{
    const struct {
        const char* text;
        bool refused;
    } panels[] = {{"52", true},  {"420", true}, {"421", true}, {"0", true},  {"501", true},
                  {"", true},    {"1", false},  {"51", false}, {"53", false}, {"419", false},
                  {"422", false}, {"500", false}, {"7a", false}};
    // Panel text goes through readAsNumber first, so "7a" is accepted as 7 while empty text reads
    // as 0 and is refused. Missing panels, 0, and anything above 500 are refused.
    for (const auto& c : panels)
        EXPECT_EQ(panelNumberRefused(readAsNumber(QString::fromLatin1(c.text))), c.refused) << c.text;

    const struct {
        const char* text;
        int count;
        bool refused;
    } captions[] = {{"0", 10, true},  {"", 10, true},   {"11", 10, true}, {"10", 10, false},
                    {"1", 10, false}, {"1", 0, true},   {"1", 1, false}};
    // A caption is refused below 1 or above the panel's count, so a count of 0 refuses even 1.
    for (const auto& c : captions)
        EXPECT_EQ(captionNumberRefused(readAsNumber(QString::fromLatin1(c.text)), c.count), c.refused)
            << c.text << " of " << c.count;
}

} // namespace
