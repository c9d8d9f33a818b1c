/*
 * Tests the display rules as free functions: the caption label, the history list, the
 * random-caption cycle, the random panel and caption numbers, the navigation buttons and the link
 * button. Predictable fakes stand in for chance: a shuffle that reverses, random sources that
 * return scripted values, and one that fails the test if it is ever called. The history lists and
 * the random cycle both keep a leading entry: key 0 with an empty label in history, and the owning
 * panel at the front of the cycle. The random tests check how the cycle is dealt, used up and
 * dealt again, and what happens when no cycle serves.
 */
#include "captions/DisplayRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>

using namespace zub;

namespace {

// ---- caption label ----

// Words of four letters and a blank: "abcd abcd abcd ..." cut to n characters.
QString words(int n)
{
    QString s;
    while (s.size() < n)
        s += QStringLiteral("abcd ");
    // The pattern repeats every 5 characters, so words(59) ends on a whole word and words(60) ends
    // on a blank.
    return s.left(n);
}

// The label is the panel and caption in three digits each, a blank, then the text. Text of up to
// 59 characters is kept whole. Longer text is cut at the last blank within its first 60 characters
// and gets "...", or keeps all 60 characters when there is no blank.
TEST(CaptionLabel, CutsAtTheLastBlankOfTheFirstSixty)
{
    const QString w59 = words(59); // ends "...abcd" (59 = 11 * 5 + 4)
    const QString w61 = words(61); // ends "abcd a"
    const QString head = QStringLiteral("007/012 ");
    const struct {
        const char* name;
        QString text;
        QString label;
    } cases[] = {
        {"empty", QString(), head},
        {"59 whole", w59, head + w59},
        // 60 characters end in a blank: the blank before it ends the excerpt.
        {"60 ending in blank", words(60), head + words(59) + QStringLiteral("...")},
        {"61 drops the cut word", w61, head + words(59) + QStringLiteral("...")},
        {"60 with no blank", QString(60, QLatin1Char('x')), head + QString(60, QLatin1Char('x')) + "..."},
        {"70 with no blank in the first 60", QString(60, QLatin1Char('x')) + " tail",
         head + QString(60, QLatin1Char('x')) + "..."},
    };
    // Panel 7 and caption 12 give the head "007/012 " in every case.
    for (const auto& c : cases)
        EXPECT_EQ(captionLabel(7, 12, c.text), c.label) << c.name;
}

TEST(CaptionLabel, DropsAWordThatEndsExactlyAtTheCut)
{
    // "x" * 54 + " " + "abcde" is 60 characters; the word ends at the cut
    // and goes all the same.
    const QString text = QString(54, QLatin1Char('x')) + QStringLiteral(" abcde more words");
    // The only blank within the first 60 characters follows the 54 x's, so the label keeps just
    // those and "abcde" is lost.
    EXPECT_EQ(captionLabel(1, 1, text), QStringLiteral("001/001 ") + QString(54, QLatin1Char('x')) + "...");
}

// U+266B is one UTF-16 unit, so a note counts as one character toward the 59.
TEST(CaptionLabel, CountsANoteAsOneCharacter)
{
    const QString note(QChar(0x266B));
    const QString text = words(58) + note; // 59 characters
    EXPECT_EQ(captionLabel(500, 27, text), QStringLiteral("500/027 ") + text);
    const QString longer = note + QLatin1Char(' ') + QString(58, QLatin1Char('y')) + QStringLiteral(" z");
    // The 62-character text holds the note, a blank, 58 y's in places 2 to 59, and a blank at
    // place 60, just past the first 60 characters. The last blank within them is the one after the
    // note, so only the note remains.
    EXPECT_EQ(captionLabel(500, 27, longer), QStringLiteral("500/027 ") + note + "...");
}

// The first line is the text before the first line break: the whole text when it has none, and
// empty when it opens with one.
TEST(CaptionLabel, FirstLineStopsAtTheLineEnd)
{
    EXPECT_EQ(firstLine(QStringLiteral("one\ntwo")), QStringLiteral("one"));
    EXPECT_EQ(firstLine(QStringLiteral("one")), QStringLiteral("one"));
    EXPECT_EQ(firstLine(QStringLiteral("\ntwo")), QString());
}

// ---- history ----

class History : public ::testing::Test {
protected:
    // Parallel lists kept the same length, with the placeholder key 0 and an empty label at index
    // 0.
    QList<int> keys{0};
    QStringList labels{QString()};
    // Each shown key gets the label "L" followed by its key, so the tests can check which label
    // went with which key.
    void show(int key) { historyInsert(keys, labels, key, QStringLiteral("L%1").arg(key)); }
};

// Sixteen shows leave the placeholder plus the fifteen newest, newest first: 1016 at index 1, 1002
// at index 15, and 1001 dropped.
TEST_F(History, KeepsTheFifteenNewestNewestFirst)
{
    for (int i = 1; i <= 16; ++i)
        show(1000 + i);
    ASSERT_EQ(keys.size(), 16);
    ASSERT_EQ(labels.size(), 16);
    EXPECT_EQ(keys[0], 0);
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(keys[i], 1017 - i);
        EXPECT_EQ(labels[i], QStringLiteral("L%1").arg(1017 - i));
    }
}

// A key already in the list is neither moved to the front nor relabelled, and historyInsert
// returns false.
TEST_F(History, ReshowingAnEntryLeavesItInPlace)
{
    show(1001);
    show(1002);
    show(1003);
    EXPECT_FALSE(historyInsert(keys, labels, 1002, QStringLiteral("new label")));
    EXPECT_EQ(keys, (QList<int>{0, 1003, 1002, 1001}));
    EXPECT_EQ(labels[2], QStringLiteral("L1002"));
}

// Lists emptied of their placeholder get key 0 back in front on the next insert.
TEST_F(History, ListsWithoutPlaceholderGetOne)
{
    keys.clear();
    labels.clear();
    show(7012);
    EXPECT_EQ(keys, (QList<int>{0, 7012}));
    EXPECT_EQ(labels.size(), 2);
}

// ---- random cycle ----

// Each deal is reversed: a shuffle we can predict.
void reverseShuffle(QList<int>& list) { std::reverse(list.begin(), list.end()); }

// A count source that looks the panel up in the table and gives 10 for any panel not listed.
CaptionCountFn counts(std::map<int, int> table)
{
    return [table](int panel) {
        const auto it = table.find(panel);
        return it == table.end() ? 10 : it->second;
    };
}

// The deal puts the owner panel first and the shuffled caption numbers after it. Reversing 1 to 4
// gives 4, 3, 2, 1, and a count of 0 leaves the owner alone.
TEST(RandomCycle, DealPutsTheOwnerFirst)
{
    EXPECT_EQ(dealRandomCycle(5, counts({{5, 4}}), reverseShuffle), (QList<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(dealRandomCycle(5, counts({{5, 0}}), reverseShuffle), (QList<int>{5}));
}

// Entering a panel of four captions and asking for a random caption three
// times shows the other three once each; the fourth request deals anew.
TEST(RandomCycle, DealsEveryOtherCaptionOnceThenRefills)
{
    const auto count = counts({{5, 4}});
    const RandomFn noDraw = [] { ADD_FAILURE() << "no draw expected"; return 0.0; };
    QList<int> cycle{0};
    // The cycle still belongs to owner 0, not panel 5, so the panel's picture is needed.
    EXPECT_TRUE(panelPictureNeeded(cycle, 5));
    // Panel 5 is dealt 4, 3, 2, 1 and the shown caption 2 is taken out.
    randomCycleUpkeep(cycle, 5, 2, count, reverseShuffle);
    EXPECT_EQ(cycle, (QList<int>{5, 4, 3, 1}));
    EXPECT_FALSE(panelPictureNeeded(cycle, 5));

    Position at{5, 2};
    QList<int> shown;
    for (int i = 0; i < 3; ++i) {
        // The target is the next caption in the cycle, taken without drawing: noDraw fails the
        // test if it is called.
        at = randomCaptionTarget(at, cycle, count, noDraw);
        shown.append(at.caption);
        randomCycleUpkeep(cycle, at.panel, at.caption, count, reverseShuffle);
    }
    EXPECT_EQ(shown, (QList<int>{4, 3, 1}));
    EXPECT_EQ(cycle, (QList<int>{5, 4, 3, 2, 1})); // used up, dealt again whole
    // The new deal starts with 4, so 4 comes next even though caption 1 is the one shown.
    EXPECT_EQ(randomCaptionTarget(at, cycle, count, noDraw), (Position{5, 4}));
}

// The deal for 6 captions is 6, 5, 4, 3, 2, 1. Removing caption 5 takes only the caption entry:
// the owner 5 at the front stays, so the picture is still not needed.
TEST(RandomCycle, PanelNumberEqualToCaptionStaysOwner)
{
    const auto count = counts({{5, 6}});
    QList<int> cycle{0};
    randomCycleUpkeep(cycle, 5, 5, count, reverseShuffle);
    EXPECT_EQ(cycle, (QList<int>{5, 6, 4, 3, 2, 1}));
    EXPECT_FALSE(panelPictureNeeded(cycle, 5));
}

// A cycle owned by panel 5 is thrown away. Panel 6 is dealt 2, 1, and the shown caption 1 is
// removed, leaving {6, 2}.
TEST(RandomCycle, ChangeOfPanelDealsAnew)
{
    const auto count = counts({{5, 3}, {6, 2}});
    QList<int> cycle{5, 3};
    randomCycleUpkeep(cycle, 6, 1, count, reverseShuffle);
    EXPECT_EQ(cycle, (QList<int>{6, 2}));
}

// A single caption is never removed from its own cycle, and the target stays on it without any
// draw.
TEST(RandomCycle, SingleCaptionPanelAlwaysHoldsItsCaption)
{
    const auto count = counts({{9, 1}});
    const RandomFn noDraw = [] { ADD_FAILURE() << "no draw expected"; return 0.0; };
    QList<int> cycle{0};
    Position at{9, 1};
    for (int i = 0; i < 3; ++i) {
        randomCycleUpkeep(cycle, at.panel, at.caption, count, reverseShuffle);
        EXPECT_EQ(cycle, (QList<int>{9, 1}));
        at = randomCaptionTarget(at, cycle, count, noDraw);
        EXPECT_EQ(at, (Position{9, 1}));
    }
}

// With no captions the cycle is the owner alone, whether caption 1 or caption 0 is reported as
// shown.
TEST(RandomCycle, EmptyPanelKeepsOnlyItsOwner)
{
    const auto count = counts({{9, 0}});
    QList<int> cycle{0};
    randomCycleUpkeep(cycle, 9, 1, count, reverseShuffle);
    EXPECT_EQ(cycle, (QList<int>{9}));
    randomCycleUpkeep(cycle, 9, 0, count, reverseShuffle);
    EXPECT_EQ(cycle, (QList<int>{9}));
}

// Whatever a count source returns, the cycle holds at most the largest
// count: a huge count once reserved and filled gigabytes.
struct CycleCountCase {
    const char* name;
    int count;
    qsizetype captions; // in the dealt cycle, owner not counted
};

// Names each parameter by its case in the test output.
void PrintTo(const CycleCountCase& c, std::ostream* os) { *os << c.name; }

class RandomCycleCount : public ::testing::TestWithParam<CycleCountCase> {};

TEST_P(RandomCycleCount, DealsAtMostTheLargestCount)
{
    const int n = GetParam().count;
    // Every panel reports n and the shuffle does nothing, so the cycle holds the caption numbers
    // in order after the owner.
    const QList<int> cycle = dealRandomCycle(7, [n](int) { return n; }, [](QList<int>&) {});
    ASSERT_EQ(cycle.size(), GetParam().captions + 1);
    EXPECT_EQ(cycle.first(), 7);
    for (qsizetype i = 1; i < cycle.size(); ++i)
        EXPECT_EQ(cycle[i], i);
}

// INT_MAX and 1000 are both held to 999 captions; any negative count deals none.
INSTANTIATE_TEST_SUITE_P(Table, RandomCycleCount, ::testing::Values(
    CycleCountCase{"largestInt", INT_MAX, 999},
    CycleCountCase{"thousand", 1000, 999},
    CycleCountCase{"largestCount", 999, 999},
    CycleCountCase{"minusOne", -1, 0},
    CycleCountCase{"smallestInt", INT_MIN, 0}),
    [](const ::testing::TestParamInfo<CycleCountCase>& info) { return std::string(info.param.name); });

TEST(Buttons, CaptionButtonsForAnyCount)
{
    // The row "caption = N - 1" must not overflow for the smallest count.
    EXPECT_EQ(captionButtons(7, 5, INT_MIN), (NavButtons{true, true, true, true}));
    // With the largest count, caption INT_MAX is the last row, so only the fourth flag is off.
    EXPECT_EQ(captionButtons(7, INT_MAX, INT_MAX), (NavButtons{true, true, true, false}));
}

// ---- randomCaption's choice when the cycle does not serve ----

class ScriptedRandom {
public:
    // Hands out the scripted values in order, then 0.0 once they run out. Every call is counted in
    // draws, so tests can check how often randomness was used.
    explicit ScriptedRandom(QList<double> values) : values_(std::move(values)) {}
    double operator()()
    {
        ++draws;
        return values_.isEmpty() ? 0.0 : values_.takeFirst();
    }
    int draws = 0;

private:
    QList<double> values_;
};

// With nothing shown, panel 1's caption 1 is refused. Draws of 0.0 and 0.01 both land on caption 1
// of 15 and are drawn again; 0.5 lands on caption 8.
TEST(RandomCaption, NothingShownDrawsACaptionOfPanelOneOtherThanOne)
{
    ScriptedRandom random({0.0, 0.01, 0.5}); // captions 1, 1, 8 of 15
    const Position to = randomCaptionTarget({0, 0}, QList<int>{0}, counts({{1, 15}}), std::ref(random));
    EXPECT_EQ(to, (Position{1, 8}));
    EXPECT_EQ(random.draws, 3);
}

TEST(RandomCaption, SourceStuckOnTheShownCaptionStillEnds)
{
    ScriptedRandom random({}); // always 0: always caption 1
    const Position to = randomCaptionTarget({0, 0}, QList<int>{0}, counts({{1, 15}}), std::ref(random));
    // A source stuck on caption 1 stops after kRandomCaptionMaxDraws draws, and the result is
    // caption 2.
    EXPECT_EQ(to, (Position{1, 2}));
    EXPECT_EQ(random.draws, kRandomCaptionMaxDraws);
}

TEST(RandomCaption, FewerThanTwoCaptionsGiveCaptionOneWithoutDrawing)
{
    for (int n : {0, 1}) {
        ScriptedRandom random({});
        // Panel 1 with no captions or one caption gives caption 1 at once.
        EXPECT_EQ(randomCaptionTarget({0, 0}, QList<int>{0}, counts({{1, n}}), std::ref(random)),
                  (Position{1, 1}));
        EXPECT_EQ(random.draws, 0);
    }
}

TEST(RandomCaption, CycleOfAnotherPanelIsNotUsed)
{
    ScriptedRandom random({0.99});
    // Position {7, 2} ignores a cycle owned by panel 6 and draws instead: 0.99 of the default 10
    // captions is caption 10.
    EXPECT_EQ(randomCaptionTarget({7, 2}, QList<int>{6, 3}, counts({}), std::ref(random)), (Position{7, 10}));
}

// ---- random numbers ----

double drawFor(int n) { return (n - 0.5) / 497.0; } // an r whose draw is n

// The 497 draws skip the panels that do not exist, 52, 420 and 421. Draws 1 to 51 keep their
// number, 52 to 418 add one (418 gives 419), and 419 onward add three (419 gives 422, 497 gives
// 500). Values above the range give 500; negatives and NaN give 1.
TEST(RandPanNum, MapsDrawsPastTheMissingPanels)
{
    const struct {
        double r;
        int panel;
    } cases[] = {{0.0, 1},          {1e-300, 1},         {std::nextafter(1.0, 0.0), 500},
                 {drawFor(51), 51}, {drawFor(52), 53},    {drawFor(418), 419},
                 {drawFor(419), 422}, {drawFor(497), 500}, {1.5, 500},
                 {-0.5, 1},         {std::nan(""), 1}};
    for (const auto& c : cases)
        EXPECT_EQ(RandPanNum(c.r), c.panel) << c.r;
}

TEST(RandPanNum, HitsEveryExistingPanelEqually)
{
    constexpr int perPanel = 20;
    std::map<int, int> hits;
    // The values are centred in 497 × 20 equal steps of [0, 1), so each panel's share holds
    // exactly 20 of them.
    for (int i = 0; i < 497 * perPanel; ++i)
        ++hits[RandPanNum((i + 0.5) / (497.0 * perPanel))];
    EXPECT_EQ(hits.size(), 497u);
    for (const auto& [panel, n] : hits) {
        EXPECT_TRUE(panelExists(panel)) << panel;
        EXPECT_EQ(n, perPanel) << panel;
    }
    EXPECT_EQ(hits.count(52) + hits.count(420) + hits.count(421), 0u);
}

// Draws map into 1 to count: 0.5 of 7 gives 4 and the value just below 1 gives 7. Out-of-range
// values are held to the ends, NaN gives 1, and a count of 0 gives 0.
TEST(RandCapNum, StaysWithinTheCaptions)
{
    const struct {
        double r;
        int count;
        int caption;
    } cases[] = {{0.0, 7, 1},  {1e-300, 7, 1}, {std::nextafter(1.0, 0.0), 7, 7}, {0.5, 7, 4},
                 {0.0, 1, 1},  {0.99, 1, 1},   {1.5, 7, 7}, {-1.0, 7, 1},  {std::nan(""), 7, 1},
                 {0.5, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(randCapNum(c.r, c.count), c.caption) << c.r << " of " << c.count;
    std::set<int> seen;
    // 700 evenly spaced values reach each of the 7 captions.
    for (int i = 0; i < 700; ++i)
        seen.insert(randCapNum((i + 0.5) / 700.0, 7));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

// ---- buttons ----

constexpr bool T = true;
constexpr bool F = false;

// Panel 1 turns off the first two flags and panel 2 only the first; panel 499 turns off the last
// and panel 500 the last two.
TEST(Buttons, PanelButtonsByPanel)
{
    const struct {
        int panel;
        NavButtons b;
    } cases[] = {{1, {F, F, T, T}},   {2, {F, T, T, T}},   {3, {T, T, T, T}},
                 {250, {T, T, T, T}}, {499, {T, T, T, F}}, {500, {T, T, F, F}}};
    for (const auto& c : cases)
        EXPECT_EQ(panelButtons(c.panel), c.b) << c.panel;
}

// Caption 1 turns off the first flag, and on panel 1 the second as well. Caption 2 matches before
// N - 1, so 2 of 3 also turns off only the first. N - 1 and N turn off the last, and on panel 500
// the last two.
TEST(Buttons, CaptionButtonsFirstMatchingRowDecides)
{
    const struct {
        int panel, caption, count;
        NavButtons b;
    } cases[] = {
        {1, 1, 15, {F, F, T, T}},  // panel 1 caption 1
        {2, 1, 1, {F, T, T, T}},   // N = 1: row 1, last stays visible
        {500, 1, 1, {F, T, T, T}}, // row 1 also on panel 500
        {1, 1, 1, {F, F, T, T}},
        {7, 1, 2, {F, T, T, T}},
        {7, 2, 2, {F, T, T, T}},   // N = 2: caption 2 is row 2
        {7, 2, 3, {F, T, T, T}},   // N = 3: caption 2 is row 2, not N - 1
        {7, 3, 3, {T, T, T, F}},   // row N
        {500, 3, 3, {T, T, F, F}}, // last of panel 500
        {7, 5, 10, {T, T, T, T}},
        {7, 9, 10, {T, T, T, F}},
        {7, 10, 10, {T, T, T, F}},
        {499, 10, 10, {T, T, T, F}},
        {500, 10, 10, {T, T, F, F}},
        {7, 0, 0, {T, T, T, F}},   // N = 0: caption 0 matches row N
        {7, 1, 0, {F, T, T, T}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(captionButtons(c.panel, c.caption, c.count), c.b)
            << c.panel << "/" << c.caption << " of " << c.count;
}

// The total reads "of N". A favourite is a key found in the list, such as 7012.
TEST(Buttons, CaptionTotalAndFavourite)
{
    EXPECT_EQ(captionTotalText(27), QStringLiteral("of 27"));
    const QList<int> favs{0, 7012, 300001};
    EXPECT_TRUE(isFavourite(favs, 7012));
    EXPECT_TRUE(isFavourite(favs, 300001));
    EXPECT_FALSE(isFavourite(favs, 7013));
}

TEST(Buttons, LinkButtonByCaptionUrl)
{
    const LinkButtonState hidden{};
    const struct {
        const char* url;
        LinkButtonState state;
    } cases[] = {
        {"", hidden},
        {"http://example.org/x", {LinkPicture::WebLink, "http://example.org/x", T, T}},
        {"HTTP://EXAMPLE.ORG", {LinkPicture::WebLink, "HTTP://EXAMPLE.ORG", T, T}},
        {"http://me@example.org", {LinkPicture::WebLink, "http://me@example.org", T, T}},
        {"me@example.org", {LinkPicture::Email, "me@example.org", T, T}},
        {"m@", {LinkPicture::Email, "m@", T, T}},
        {"@example.org", hidden},
        {"example.org", hidden},
        {"https://example.org", hidden},
        {"http:/", hidden},
        // Characters a URL may not hold as written are encoded when handed
        // over; the help tag shows the link as the archive writes it.
        {"http://example.org/my page", {LinkPicture::WebLink, "http://example.org/my page", T, T}},
        {"http://example.org/{a}|b^c`d\"e<f>100%", {LinkPicture::WebLink, "http://example.org/{a}|b^c`d\"e<f>100%", T, T}},
        // No form that may be handed over: not offered.
        {"http://", hidden},
        {"http://exa mple.org/", hidden},
        {"http://example.org/\x01", hidden},
        {"?@example.org", hidden},
        {"x@example.org\x7f", hidden},
    };
    // The URL bytes are read as Latin-1, so \x01 and \x7f reach the rule as single characters.
    for (const auto& c : cases)
        EXPECT_EQ(linkButtonState(QString::fromLatin1(c.url)), c.state) << c.url;
}

} // namespace
