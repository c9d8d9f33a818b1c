/*
 * Checks the widget-free preferences rules with a count list of its own and labels that name their
 * favourite. The tests cover the start defaults and the note flag's version rule, the writer's
 * order and field widths, splitting on each kind of line end, and the reader line by line through
 * a table. They also cover the font and size fallback, full write-then-read round trips, and the
 * clamping of favourite times. The last table reads a file under a count list that knows no
 * captions and writes it, then reads it under count to show the set-aside lines return.
 */
#include "prefs/PrefsLines.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

using namespace zub;

namespace {

// Panel 7 has 12 captions, every other panel 10.
int count(int panel) { return panel == 7 ? 12 : 10; }

// Labels name the panel and caption and ignore the cache mode, so a check can tell which favourite
// each label belongs to.
QString label(int panel, int caption, int) { return QStringLiteral("label %1/%2").arg(panel).arg(caption); }

// The default start is a plain PrefsData, not one passed through applyPrefsDefaults, so its note
// flag is true and its font is Helvetica 18.
PrefsReadResult read(const QStringList& lines, const PrefsData& start = PrefsData())
{
    return readPrefsLines(lines, start, count, label);
}

TEST(PrefsDefaults, NoteFlagFollowsTheSystemVersion)
{
    const struct {
        std::optional<int> version;
        bool note;
    } cases[] = {{std::nullopt, true}, {0x0922, false}, {0x0FFF, false}, {0x1000, true}, {0x1040, true}};
    for (const auto& c : cases) {
        PrefsData d;
        // Starts from the opposite value, so a call that left the flag alone would fail.
        d.PrefReplaceMusicNote = !c.note;
        applyPrefsDefaults(d, c.version);
        // An unanswered version prints as -1.
        EXPECT_EQ(d.PrefReplaceMusicNote, c.note) << c.version.value_or(-1);
    }
}

TEST(PrefsDefaults, SetTheFlagsAndFontButKeepTheRest)
{
    PrefsData d;
    d.prefSounds = false;
    d.prefShowURL = d.prefRemcaption = d.prefRemWinSize = true;
    d.CurrentFont = QStringLiteral("Times");
    d.CurrentSize = 30;
    d.RAMusage = 2;
    d.panel = 7;
    d.caption = 3;
    d.favourites = {{7003, 1.0}};
    applyPrefsDefaults(d, std::nullopt);
    EXPECT_TRUE(d.prefSounds);
    EXPECT_FALSE(d.prefShowURL || d.prefRemcaption || d.prefRemWinSize);
    EXPECT_EQ(d.CurrentFont, QStringLiteral("Helvetica"));
    EXPECT_EQ(d.CurrentSize, 18);
    EXPECT_EQ(d.RAMusage, 2);
    EXPECT_EQ(d.panel, 7);
    EXPECT_EQ(d.favourites.size(), 1);
}

TEST(PrefsWriter, WritesEveryLineInOrder)
{
    PrefsData d;
    d.RAMusage = 1;
    d.prefSounds = d.PrefReplaceMusicNote = d.prefShowURL = d.prefRemWinSize = d.prefRemcaption = true;
    d.windowHeight = 620;
    d.panel = 7;
    d.caption = 12;
    d.CurrentSize = 18;
    // A favourite line is "<fav=", a six-digit key, a fifteen-digit time and ">". Key 7012 and
    // time 3600 give 007012 and 000000000003600, 27 characters in all, as index 8 checks.
    d.favourites = {{7012, 3600.0}, {500027, 123456789012345.0}};
    // RAM and size are three-digit fields, the caption is the six-digit key of panel 7 and caption
    // 12, and the height is unpadded.
    const QStringList expected{
        "<RAM=001>", "<sounds>", "<MusicNotes>", "<URLs>", "<winsize=620>", "<caption=007012>",
        "<font=Helvetica>", "<fontsize=018>", "<fav=007012000000000003600>",
        "<fav=500027123456789012345>"};
    EXPECT_EQ(prefsLines(d), expected);
    EXPECT_EQ(prefsLines(d).at(8).size(), 27);
}

TEST(PrefsWriter, LeavesOutLinesWhoseConditionFails)
{
    PrefsData d;
    d.prefSounds = false;
    d.PrefReplaceMusicNote = false;
    d.CurrentFont = QStringLiteral("Zapf Chancery");
    d.CurrentSize = 9;
    // RAMusage 0 and the false flags write nothing, while the font and size lines still appear.
    // Size 9 is padded to 009.
    EXPECT_EQ(prefsLines(d), (QStringList{"<font=Zapf Chancery>", "<fontsize=009>"}));
    // Every line, the last included, ends in a line feed.
    EXPECT_EQ(prefsText(d), QStringLiteral("<font=Zapf Chancery>\n<fontsize=009>\n"));
}

struct LineEndCase {
    const char* name;
    QString text;
    QStringList lines;
};

void PrintTo(const LineEndCase& c, std::ostream* os) { *os << c.name; }

class PrefsLineEnds : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(PrefsLineEnds, EndEveryLine)
{
    EXPECT_EQ(prefsTextLines(GetParam().text), GetParam().lines);
}

// A carriage return followed by a line feed is one line end. A line feed followed by a carriage
// return is two, which gives the empty line in lineFeedThenReturn. A final line end adds no empty
// last line, and empty text gives no lines.
INSTANTIATE_TEST_SUITE_P(Table, PrefsLineEnds, ::testing::Values(
    LineEndCase{"lineFeeds", "<sounds>\n<URLs>\n", {"<sounds>", "<URLs>"}},
    LineEndCase{"carriageReturns", "<sounds>\r<URLs>\r<fav=007001000000000000001>\r",
                {"<sounds>", "<URLs>", "<fav=007001000000000000001>"}},
    LineEndCase{"both", "<sounds>\r\n<URLs>\r\n", {"<sounds>", "<URLs>"}},
    LineEndCase{"mixed", "<sounds>\r<URLs>\n<font=Times>\r\n<fontsize=012>",
                {"<sounds>", "<URLs>", "<font=Times>", "<fontsize=012>"}},
    LineEndCase{"lineFeedThenReturn", "<sounds>\n\r<URLs>", {"<sounds>", "", "<URLs>"}},
    LineEndCase{"noLineEnd", "<sounds>", {"<sounds>"}},
    LineEndCase{"empty", "", {}}),
    [](const ::testing::TestParamInfo<LineEndCase>& info) { return std::string(info.param.name); });

TEST(PrefsText, CarriageReturnFileKeepsEverySettingThroughASave)
{
    PrefsData d;
    d.prefSounds = d.prefShowURL = d.prefRemcaption = true;
    d.panel = 7;
    d.caption = 2;
    d.CurrentFont = QStringLiteral("Times");
    d.favourites = {{7001, 5.0}};
    QString text = prefsText(d);
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    // The note flag is not taken from the file but kept from start. Both start and d hold true, so
    // the text written again matches.
    const PrefsReadResult r = read(prefsTextLines(text));
    // Written again with line feeds, it says the same.
    EXPECT_EQ(prefsText(r.data), prefsText(d));
}

struct ReadCase {
    const char* name;
    QStringList lines;
    std::function<void(const PrefsReadResult&)> check;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class PrefsReader : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PrefsReader, AppliesTheLine)
{
    GetParam().check(read(GetParam().lines));
}

// The four flags the reader clears before the first line. A line that matches no rule leaves them
// off.
void flagsOff(const PrefsReadResult& r)
{
    EXPECT_FALSE(r.data.prefSounds);
    EXPECT_FALSE(r.data.prefShowURL);
    EXPECT_FALSE(r.data.prefRemWinSize);
    EXPECT_FALSE(r.data.prefRemcaption);
}

// A refused caption line turns remembering off and leaves the position as the start had it, 0 and
// 0.
void captionRejected(const PrefsReadResult& r)
{
    EXPECT_TRUE(r.captionRejected);
    EXPECT_FALSE(r.data.prefRemcaption);
    EXPECT_EQ(r.data.panel, 0);
    EXPECT_EQ(r.data.caption, 0);
}

// A skipped favourite adds no entry and no label, and counts once in favouritesSkipped.
void favouriteSkipped(const PrefsReadResult& r)
{
    EXPECT_TRUE(r.data.favourites.isEmpty());
    EXPECT_TRUE(r.favouriteLabels.isEmpty());
    EXPECT_EQ(r.favouritesSkipped, 1);
}

// Matching ignores letter case but not blanks: a blank before or after "<sounds>" matches nothing,
// and "<sound>" and a bare "<fav" match no rule. A font name is whatever follows "=" less its last
// character, so "<font=Times" gives "Time" and "<font=" gives an empty name. count gives panel 7
// twelve captions and every other panel ten. So 007013 is over the count, while panels 052, 420,
// 421, 501 and 000 are refused whatever their count.
INSTANTIATE_TEST_SUITE_P(
    Lines, PrefsReader,
    ::testing::Values(
        ReadCase{"emptyFileTurnsFlagsOff", {}, [](const PrefsReadResult& r) {
                     flagsOff(r);
                     EXPECT_EQ(r.data.CurrentFont, QStringLiteral("Helvetica"));
                     EXPECT_EQ(r.data.CurrentSize, 18);
                     EXPECT_FALSE(r.heightToSet.has_value());
                 }},
        ReadCase{"soundsInCapitals", {"<SOUNDS>"}, [](const PrefsReadResult& r) { EXPECT_TRUE(r.data.prefSounds); }},
        ReadCase{"blankBeforeSounds", {" <sounds>"}, flagsOff},
        ReadCase{"blankAfterSounds", {"<sounds> "}, flagsOff},
        ReadCase{"urls", {"<urls>"}, [](const PrefsReadResult& r) { EXPECT_TRUE(r.data.prefShowURL); }},
        ReadCase{"musicNotesIgnored", {"<MusicNotes>"}, [](const PrefsReadResult& r) {
                     EXPECT_TRUE(r.data.PrefReplaceMusicNote); // as it came in
                     flagsOff(r);
                 }},
        ReadCase{"winsize450LeavesHeight", {"<winsize=450>"}, [](const PrefsReadResult& r) {
                     EXPECT_TRUE(r.data.prefRemWinSize);
                     // A height of 450 sets the flag but gives no height: only heights above 450
                     // come back.
                     EXPECT_FALSE(r.heightToSet.has_value());
                     EXPECT_EQ(r.data.windowHeight, 450);
                 }},
        ReadCase{"winsize451SetsHeight", {"<winsize=451>"}, [](const PrefsReadResult& r) {
                     EXPECT_TRUE(r.data.prefRemWinSize);
                     EXPECT_EQ(r.heightToSet, 451);
                 }},
        ReadCase{"winsizeDamaged", {"<winsize=abc>"}, [](const PrefsReadResult& r) {
                     EXPECT_TRUE(r.data.prefRemWinSize);
                     // A damaged height still turns remembering the size on. There is just no
                     // height to set.
                     EXPECT_FALSE(r.heightToSet.has_value());
                 }},
        ReadCase{"captionRemembered", {"<Caption=007012>"}, [](const PrefsReadResult& r) {
                     EXPECT_TRUE(r.data.prefRemcaption);
                     EXPECT_FALSE(r.captionRejected);
                     EXPECT_EQ(r.data.panel, 7);
                     EXPECT_EQ(r.data.caption, 12);
                 }},
        ReadCase{"captionPanel052", {"<caption=052001>"}, captionRejected},
        ReadCase{"captionPanel420", {"<caption=420001>"}, captionRejected},
        ReadCase{"captionPanel501", {"<caption=501001>"}, captionRejected},
        ReadCase{"captionPanel000", {"<caption=000000>"}, captionRejected},
        ReadCase{"captionOverCount", {"<caption=007013>"}, captionRejected},
        ReadCase{"captionZero", {"<caption=007000>"}, captionRejected},
        ReadCase{"captionShort", {"<caption=>"}, captionRejected},
        ReadCase{"laterRejectionTurnsRememberingOff", {"<caption=007012>", "<caption=052001>"},
                 [](const PrefsReadResult& r) {
                     EXPECT_FALSE(r.data.prefRemcaption);
                     EXPECT_EQ(r.data.panel, 7); // the position is not touched
                 }},
        ReadCase{"font", {"<FONT=Times>"}, [](const PrefsReadResult& r) { EXPECT_EQ(r.data.CurrentFont, "Times"); }},
        ReadCase{"fontWithoutClosing", {"<font=Times"}, [](const PrefsReadResult& r) { EXPECT_EQ(r.data.CurrentFont, "Time"); }},
        ReadCase{"fontEmpty", {"<font="}, [](const PrefsReadResult& r) { EXPECT_EQ(r.data.CurrentFont, ""); }},
        ReadCase{"fontsize", {"<fontsize=024>"}, [](const PrefsReadResult& r) {
                     EXPECT_EQ(r.data.CurrentSize, 24);
                     EXPECT_EQ(r.data.CurrentFont, "Helvetica");
                 }},
        ReadCase{"fontsizeDamaged", {"<fontsize=x>"}, [](const PrefsReadResult& r) { EXPECT_EQ(r.data.CurrentSize, 0); }},
        ReadCase{"ram", {"<ram=002>"}, [](const PrefsReadResult& r) { EXPECT_EQ(r.data.RAMusage, 2); }},
        ReadCase{"unknownLinesIgnored", {"", "garbage", "<sound>", "<fav"}, flagsOff},
        ReadCase{"favourite", {"<FAV=007012000000123456789>"}, [](const PrefsReadResult& r) {
                     ASSERT_EQ(r.data.favourites.size(), 1);
                     // The key is the first six digits and the time the next fifteen: 007012 and
                     // 000000123456789.
                     EXPECT_EQ(r.data.favourites[0].key, 7012);
                     EXPECT_EQ(r.data.favourites[0].time, 123456789.0);
                     EXPECT_EQ(r.favouriteLabels, QStringList{"label 7/12"});
                 }},
        ReadCase{"favouritesKeepOrderAndDuplicates",
                 {"<fav=007012000000000000002>", "<fav=001001000000000000001>", "<fav=007012000000000000003>"},
                 [](const PrefsReadResult& r) {
                     // Order and duplicates are kept: 7012 appears twice, each time with its own
                     // time.
                     ASSERT_EQ(r.data.favourites.size(), 3);
                     EXPECT_EQ(r.data.favourites[0], (Favourite{7012, 2.0}));
                     EXPECT_EQ(r.data.favourites[1], (Favourite{1001, 1.0}));
                     EXPECT_EQ(r.data.favourites[2], (Favourite{7012, 3.0}));
                     EXPECT_EQ(r.favouriteLabels.size(), 3);
                 }},
        ReadCase{"favouritePanel052", {"<fav=052001000000000000001>"}, favouriteSkipped},
        ReadCase{"favouritePanel421", {"<fav=421001000000000000001>"}, favouriteSkipped},
        ReadCase{"favouritePanel501", {"<fav=501001000000000000001>"}, favouriteSkipped},
        ReadCase{"favouriteCaption000", {"<fav=007000000000000000001>"}, favouriteSkipped},
        ReadCase{"favouriteOverCount", {"<fav=007013000000000000001>"}, favouriteSkipped},
        ReadCase{"favouriteDamaged", {"<fav=abc>"}, favouriteSkipped}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsFontCheck, KeepsAnInstalledFontWhateverItsCase)
{
    const QStringList installed{"DejaVu Sans", "Times"};
    PrefsData d;
    d.CurrentFont = QStringLiteral("times");
    d.CurrentSize = 24;
    prefsFontCheck(d, installed);
    // The stored name keeps the file's spelling. Only the comparison ignores case.
    EXPECT_EQ(d.CurrentFont, QStringLiteral("times"));
    EXPECT_EQ(d.CurrentSize, 24);
}

TEST(PrefsFontCheck, FontNotInstalledFallsBackWithItsSize)
{
    PrefsReadResult r = read({"<font=Comic Sans>", "<fontsize=024>"});
    prefsFontCheck(r.data, {"DejaVu Sans", "Times"});
    EXPECT_EQ(r.data.CurrentFont, QStringLiteral("Helvetica"));
    // A missing font resets the size too, even a valid 24.
    EXPECT_EQ(r.data.CurrentSize, 18);
    // An empty installed list still leaves Helvetica, because that is the fallback name anyway.
    prefsFontCheck(r.data, {});
    EXPECT_EQ(r.data.CurrentFont, QStringLiteral("Helvetica"));
}

class PrefsSizeCheck : public ::testing::TestWithParam<std::pair<const char*, int>> {};

TEST_P(PrefsSizeCheck, DamagedSizesFallBackToEighteen)
{
    PrefsReadResult r = read({"<font=Times>", GetParam().first});
    prefsFontCheck(r.data, {"Times"});
    EXPECT_EQ(r.data.CurrentFont, QStringLiteral("Times"));
    // The font is installed, so only the size rule acts: 4 through 96 stay, while 0, 3, 97, 999
    // and -5 become 18.
    EXPECT_EQ(r.data.CurrentSize, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Table, PrefsSizeCheck, ::testing::Values(
    std::pair<const char*, int>{"<fontsize=000>", 18}, std::pair<const char*, int>{"<fontsize=003>", 18},
    std::pair<const char*, int>{"<fontsize=004>", 4}, std::pair<const char*, int>{"<fontsize=032>", 32},
    std::pair<const char*, int>{"<fontsize=096>", 96}, std::pair<const char*, int>{"<fontsize=097>", 18},
    std::pair<const char*, int>{"<fontsize=999>", 18}, std::pair<const char*, int>{"<fontsize=-5>", 18}));

TEST(PrefsRoundTrip, WriteThenReadGivesTheSameSettings)
{
    PrefsData d;
    d.RAMusage = 3;
    d.prefSounds = false;
    d.prefShowURL = true;
    d.prefRemWinSize = true;
    d.windowHeight = 700;
    d.prefRemcaption = true;
    d.panel = 422;
    d.caption = 9;
    d.CurrentFont = QStringLiteral("Liberation Serif");
    d.CurrentSize = 24;
    // Times at both ends of the range, 0 and fifteen nines, plus panel 422 and key 500010, must
    // all come back unchanged.
    d.favourites = {{7012, 3705000000.0}, {1001, 0.0}, {500010, 999999999999999.0}};

    PrefsData start;
    applyPrefsDefaults(start, std::nullopt);
    // Written, split into lines and read again from the defaults, then checked against the
    // installed fonts.
    PrefsReadResult r = read(prefsTextLines(prefsText(d)), start);
    prefsFontCheck(r.data, {"Liberation Serif"});

    EXPECT_EQ(r.data.RAMusage, d.RAMusage);
    EXPECT_EQ(r.data.prefSounds, d.prefSounds);
    EXPECT_EQ(r.data.prefShowURL, d.prefShowURL);
    EXPECT_EQ(r.data.prefRemWinSize, d.prefRemWinSize);
    EXPECT_EQ(r.heightToSet, 700);
    EXPECT_EQ(r.data.prefRemcaption, d.prefRemcaption);
    EXPECT_EQ(r.data.panel, d.panel);
    EXPECT_EQ(r.data.caption, d.caption);
    EXPECT_EQ(r.data.CurrentFont, d.CurrentFont);
    EXPECT_EQ(r.data.CurrentSize, d.CurrentSize);
    EXPECT_EQ(r.data.favourites, d.favourites);
    // Keys 1001 and 500010 are labelled as panel 1 caption 1 and panel 500 caption 10.
    EXPECT_EQ(r.favouriteLabels, (QStringList{"label 7/12", "label 1/1", "label 500/10"}));

    // A height of 450 or less does not come back.
    d.windowHeight = 420;
    EXPECT_FALSE(read(prefsLines(d)).heightToSet.has_value());
}

TEST(PrefsWriter, KeepsFavouriteTimesWithinFifteenDigits)
{
    // A damaged file can carry a time no fifteen digits hold; writing it
    // back must still give a line of 27 characters that reads back.
    PrefsReadResult r = read({"<fav=007012" "9e9999999999999" ">"});
    ASSERT_EQ(r.data.favourites.size(), 1);
    PrefsData d;
    d.favourites = r.data.favourites;
    // NaN, appended after it, is written as fifteen zeros.
    d.favourites.append({1001, std::nan("")});
    const QStringList lines = prefsLines(d);
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("<fav=007012999999999999999>"));
    EXPECT_EQ(lines.last(), QStringLiteral("<fav=001001000000000000000>"));
}

TEST(PrefsWriter, EveryFavouriteTimeIsWrittenInFifteenDigitsAndReadsBackTheSame)
{
    // What a damaged or hand-made file may hold in the time's place, and
    // what it is read as: whole seconds from 0 to fifteen nines.
    const struct {
        const char* field;
        double time;
    } cases[] = {{"000000123456789", 123456789.0}, {"-00000000000005", 0.0},    {"-99999999999999", 0.0},
                 {"1e-400>", 0.0},                 {"-1e-400>", 0.0},           {"0.0000000000001", 0.0},
                 {"000000000012.75", 12.0},        {"9e9999999999999", 999999999999999.0},
                 {"-9e999999999999", 0.0},         {"junk", 0.0}};
    for (const auto& c : cases) {
        PrefsReadResult r = read({QStringLiteral("<fav=007012") + QString::fromLatin1(c.field)});
        ASSERT_EQ(r.data.favourites.size(), 1) << c.field;
        EXPECT_EQ(r.data.favourites[0].time, c.time) << c.field;
        // Run after run the line stays the same.
        PrefsData d;
        d.favourites = r.data.favourites;
        const QString first = prefsLines(d).last();
        EXPECT_EQ(first.size(), 27) << c.field;
        // Three more write-and-read passes must give back the first written line, so a clamped
        // time settles after one pass.
        for (int run = 0; run < 3; ++run) {
            d.favourites = read({prefsLines(d).last()}).data.favourites;
            EXPECT_EQ(prefsLines(d).last(), first) << c.field << " run " << run;
        }
    }
    // A clock before its epoch writes 0.
    PrefsData d;
    d.favourites = {{7012, -12.0}};
    EXPECT_EQ(prefsLines(d).last(), QStringLiteral("<fav=007012000000000000000>"));
}

} // namespace

namespace {

// ---- what one damaged run keeps for the next ----

// Counts of a damaged list (every count 0) and of the repaired one.
int damagedCount(int) { return 0; }

// One run: the file is read under `countDuring`, the user does `change`,
// the file is written; then the next run reads it under the repaired list.
struct KeptCase {
    const char* name;
    QStringList file;
    // May be empty. It edits the state between reading and writing, as a user would during the
    // run.
    std::function<void(PrefsData&)> change;
    QStringList written;             // by the damaged run
    QList<int> favouritesAfterRepair; // keys read by the repaired run
    int captionAfterRepair;          // key of the remembered caption, 0 for none
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class PrefsKeptAcrossADamagedRun : public ::testing::TestWithParam<KeptCase> {};

TEST_P(PrefsKeptAcrossADamagedRun, ComesBackWhenTheArchiveIsRepaired)
{
    const KeptCase& c = GetParam();
    PrefsData start;
    applyPrefsDefaults(start, std::nullopt);
    // damagedCount gives every panel zero captions, so each favourite and caption line naming a
    // known panel goes to unusedLines instead of the state.
    PrefsReadResult damaged = readPrefsLines(c.file, start, damagedCount, label);
    if (c.change)
        c.change(damaged.data);
    const QStringList written = prefsLines(damaged.data);
    EXPECT_EQ(written, c.written);

    // The next run reads with count, where panel 7 has 12 captions and the others 10, so the kept
    // lines now name real captions.
    const PrefsReadResult repaired = read(written, start);
    QList<int> keys;
    for (const Favourite& f : repaired.data.favourites)
        keys.append(f.key);
    EXPECT_EQ(keys, c.favouritesAfterRepair);
    // The remembered caption is compared as its key, or 0 when remembering is off.
    EXPECT_EQ(repaired.data.prefRemcaption ? captionKey(repaired.data.panel, repaired.data.caption) : 0,
              c.captionAfterRepair);
    // Under the repaired list, nothing is left unused.
    EXPECT_TRUE(repaired.data.unusedLines.isEmpty());
}

const QString kFav7 = QStringLiteral("<fav=007012000000000000042>");
// Upper case and text after ">" are written back exactly as read, and the repaired run still takes
// the line as 9003.
const QString kFav9 = QStringLiteral("<FAV=009003000000000000007> trailing");
const QString kCaption = QStringLiteral("<caption=007011>");

// The first row shows the writer adding "<MusicNotes>" and "<fontsize=018>" from the defaults
// around the kept lines. The later rows show a new favourite written ahead of the kept ones, and a
// caption remembered this run replacing the kept line. They also show that only the last caption
// line survives, and that lines for panels or captions no archive can show are dropped.
INSTANTIATE_TEST_SUITE_P(Table, PrefsKeptAcrossADamagedRun, ::testing::Values(
    KeptCase{"favouritesAndCaptionKeptUnchanged",
             {"<sounds>", kCaption, "<font=Helvetica>", kFav7, kFav9}, {},
             {"<sounds>", "<MusicNotes>", kCaption, "<font=Helvetica>", "<fontsize=018>", kFav7, kFav9},
             {7012, 9003}, 7011},
    KeptCase{"favouriteAddedThisRunComesFirst",
             {kFav7}, [](PrefsData& d) { d.favourites.append({5001, 1.0}); },
             {"<MusicNotes>", "<font=Helvetica>", "<fontsize=018>",
              "<fav=005001000000000000001>", kFav7},
             {5001, 7012}, 0},
    KeptCase{"captionRememberedThisRunReplacesTheKeptOne",
             {kCaption}, [](PrefsData& d) { d.prefRemcaption = true; d.panel = 5; d.caption = 1; },
             {"<MusicNotes>", "<caption=005001>", "<font=Helvetica>", "<fontsize=018>"},
             {}, 5001},
    KeptCase{"onlyTheLastCaptionLineCounts",
             {kCaption, "<caption=009002>"}, {},
             {"<MusicNotes>", "<caption=009002>", "<font=Helvetica>", "<fontsize=018>"},
             {}, 9002},
    KeptCase{"linesNoArchiveCanShowAreDropped",
             {"<caption=052001>", "<fav=420001000000000000001>", "<fav=007000000000000000001>"}, {},
             {"<MusicNotes>", "<font=Helvetica>", "<fontsize=018>"},
             {}, 0}),
    [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

} // namespace
