/*
 * Checks the window-free archive rules: the caption-file cache and its keep modes, how raw caption
 * files become text split into numbered lines, the 1500-character count list read three characters
 * per panel and capped to 0..999, the lenient number reader beneath it, and the fatal alert texts.
 * Tables run as gtest value-parameterised suites, with PrintTo overloads naming each case.
 */
#include "captions/ArchiveRules.h"

#include <gtest/gtest.h>

#include <QString>

#include <climits>
#include <ostream>
#include <vector>

// Prints QString values as quoted text in failure messages; it sits at global scope, where gtest's
// lookup for QString finds it.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using zub::CaptionFileCache;

// --- caption-file cache ---

// Serves one request the way getCaptFile does: a hit returns at once, a miss
// "reads the file" and stores it.
struct CacheRun {
    CaptionFileCache cache;
    // The keep mode handed to storeCaptionFile; the cases use 0, 1, 2, 5 and -1.
    int ramUsage = 0;
    int reads = 0;

    void request(int panel)
    {
        // An empty cached text counts as a miss, so a file whose text is empty would be read on
        // every request.
        if (!cache.cached(panel).isEmpty())
            return;
        ++reads;
        // Each text names its panel, so cachedPanels can check that every slot holds its own
        // panel's text.
        zub::storeCaptionFile(cache, panel, QStringLiteral("text of %1").arg(panel), ramUsage);
    }

    std::vector<int> cachedPanels() const
    {
        std::vector<int> panels;
        for (int p = 0; p < cache.CaptionFile.size(); ++p) {
            if (!cache.CaptionFile[p].isEmpty()) {
                EXPECT_EQ(cache.CaptionFile[p], QStringLiteral("text of %1").arg(p));
                panels.push_back(p);
            }
        }
        return panels;
    }
};

// requests are served in order; cached lists the filled slots in panel order, loadOrder the
// expected prevcaptFilesLoaded, and reads the expected misses.
struct CacheCase {
    const char* name;
    int ramUsage;
    std::vector<int> requests;
    std::vector<int> cached;
    std::vector<int> loadOrder;
    int reads;
};

void PrintTo(const CacheCase& c, std::ostream* os)
{
    *os << c.name;
}

class CacheSequence : public ::testing::TestWithParam<CacheCase> {};

TEST_P(CacheSequence, KeepsThePanelsOfItsMode)
{
    const CacheCase& c = GetParam();
    CacheRun run;
    run.ramUsage = c.ramUsage;
    for (int p : c.requests)
        run.request(p);
    EXPECT_EQ(run.cachedPanels(), c.cached) << c.name;
    EXPECT_EQ(std::vector<int>(run.cache.prevcaptFilesLoaded.begin(),
                               run.cache.prevcaptFilesLoaded.end()),
              c.loadOrder)
        << c.name;
    EXPECT_EQ(run.reads, c.reads) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, CacheSequence, ::testing::Values(
    CacheCase{"ten most recent", 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
              {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 11},
    CacheCase{"two most recent (2)", 2, {1, 2, 3}, {2, 3}, {2, 3}, 3},
    CacheCase{"two most recent (5)", 5, {1, 2, 3}, {2, 3}, {2, 3}, 3},
    CacheCase{"two most recent (-1)", -1, {1, 2, 3}, {2, 3}, {2, 3}, 3},
    CacheCase{"500 drops the others", 1, {1, 2, 3, 500}, {500}, {}, 4},
    CacheCase{"a later panel drops 500", 1, {1, 2, 3, 500, 4}, {4}, {4}, 5},
    CacheCase{"500 hit after 500", 2, {500, 500}, {500}, {}, 1},
    CacheCase{"hit does not refresh", 2, {1, 2, 1, 3}, {2, 3}, {2, 3}, 3},
    CacheCase{"first in, first out with ten", 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 11, 1},
              {1, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {3, 4, 5, 6, 7, 8, 9, 10, 11, 1}, 12},
    CacheCase{"keep everything", 0, {1, 500, 2, 1, 500, 2}, {1, 2, 500}, {}, 3}));

TEST(CaptionFileCacheShape, StartsWith501EmptyEntriesAndNoLoads)
{
    const CaptionFileCache cache;
    // One slot per panel number 0..500; as the next test shows, a store never fills slot 0.
    EXPECT_EQ(cache.CaptionFile.size(), 501);
    for (const QString& text : cache.CaptionFile)
        EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(cache.prevcaptFilesLoaded.isEmpty());
}

TEST(CaptionFileCacheShape, PanelsOutsideTheArchiveAreIgnored)
{
    CaptionFileCache cache;
    // Below 1 or above 500, up to INT_MAX: neither stored nor entered in the load order.
    for (int panel : {0, -1, 501, INT_MAX})
        zub::storeCaptionFile(cache, panel, QStringLiteral("x"), 1);
    EXPECT_TRUE(cache.prevcaptFilesLoaded.isEmpty());
    EXPECT_TRUE(cache.cached(0).isEmpty());
    EXPECT_TRUE(cache.cached(501).isEmpty());
}

// --- caption file text and lines ---

TEST(CaptionFileText, ConvertsMacRomanAndEveryCarriageReturn)
{
    // Each carriage return becomes a line end, so CR LF gives two; bytes above 0x7F are read as
    // Mac Roman.
    const QByteArray raw("caf\x8E\rline \xD5two\xC9\r\nlast");
    EXPECT_EQ(zub::captionFileText(raw),
              QString::fromUtf8("café\nline ’two…\n\nlast"));
}

TEST(CaptionFileText, CarriageReturnLinesSplitIntoCaptions)
{
    const QString text = zub::captionFileText("one<*>--A\rtwo<*>--B\r");
    EXPECT_EQ(zub::captionLineOf(text, 1), QStringLiteral("one<*>--A"));
    EXPECT_EQ(zub::captionLineOf(text, 2), QStringLiteral("two<*>--B"));
    EXPECT_EQ(zub::captionLineOf(text, 3), QString());
}

struct LineCase {
    int n;
    const char* expected;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << "piece " << c.n;
}

class CaptionLineOf : public ::testing::TestWithParam<LineCase> {};

TEST_P(CaptionLineOf, TakesTheNthPiece)
{
    // Piece 3 is the empty line between b and c, so c is piece 4; numbers below 1 or past the end
    // give an empty string.
    EXPECT_EQ(zub::captionLineOf(QStringLiteral("a\nb\n\nc"), GetParam().n),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Table, CaptionLineOf, ::testing::Values(
    LineCase{1, "a"}, LineCase{2, "b"}, LineCase{3, ""}, LineCase{4, "c"}, LineCase{5, ""},
    LineCase{1000, ""}, LineCase{0, ""}, LineCase{-1, ""}));

// Lines taken through the cache's line starts are the pieces captionLineOf
// gives, for every n, also after the cache has dropped and reloaded texts.
TEST(CaptionFileCacheLines, SameLinesAsReadingTheTextFromItsStart)
{
    // Leading and trailing line ends, a text with none, and a one-character text.
    const QStringList texts{QStringLiteral("a\nb\n\nc"), QStringLiteral("one line"),
                            QStringLiteral("\n\nends with a line end\n"), QStringLiteral("x")};
    CaptionFileCache cache;
    int panel = 1;
    for (const QString& text : texts) {
        // Mode 2 drops older panels during the loop, so each text is checked right after its own
        // store.
        zub::storeCaptionFile(cache, panel, text, 2);
        for (int n = -1; n <= 6; ++n)
            EXPECT_EQ(cache.captionLine(panel, n), zub::captionLineOf(text, n))
                << "text " << text.toStdString() << " line " << n;
        ++panel;
    }
    // Mode 2 keeps the last two: the earlier panels have no lines any more.
    EXPECT_EQ(cache.captionLine(1, 1), QString());
    EXPECT_EQ(cache.captionLine(4, 1), QStringLiteral("x"));
    // Storing panel 500 drops panel 4 even in mode 2, as in the cache table.
    zub::storeCaptionFile(cache, 500, QStringLiteral("p\nq"), 2);
    EXPECT_EQ(cache.captionLine(4, 1), QString());
    EXPECT_EQ(cache.captionLine(500, 2), QStringLiteral("q"));
    EXPECT_EQ(cache.captionLine(0, 1), QString());
    EXPECT_EQ(cache.captionLine(501, 1), QString());
}

TEST(CaptionFileCacheLines, ATextPutInByHandIsReadWhole)
{
    CaptionFileCache cache;
    zub::storeCaptionFile(cache, 7, QStringLiteral("old one\nold two"), 0);
    // Writing the slot directly bypasses storeCaptionFile; captionLine must read the new text, not
    // line starts kept from the old one.
    cache.CaptionFile[7] = QStringLiteral("new\nlines\nhere");
    EXPECT_EQ(cache.captionLine(7, 2), QStringLiteral("lines"));
    EXPECT_EQ(cache.captionLine(7, 3), QStringLiteral("here"));
    cache.forgetAll();
    EXPECT_TRUE(cache.cached(7).isEmpty());
    EXPECT_EQ(cache.captionLine(7, 1), QString());
}

// --- caption count list ---

struct ListCase {
    const char* name;
    QString text;
    bool valid;
};

void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

class CountListValidity : public ::testing::TestWithParam<ListCase> {};

TEST_P(CountListValidity, OnlyTheLengthCounts)
{
    // Exactly 1500 characters of anything is valid; a trailing line end makes 1501 and fails.
    EXPECT_EQ(zub::countListValid(GetParam().text), GetParam().valid) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Table, CountListValidity, ::testing::Values(
    ListCase{"1499", QString(1499, u'0'), false},
    ListCase{"1500", QString(1500, u'0'), true},
    ListCase{"1500 with line end", QString(1500, u'0') + u'\n', false},
    ListCase{"1500 letters", QString(1500, u'x'), true},
    ListCase{"empty", QString(), false}));

TEST(CountList, LettersGiveZeroForEveryPanel)
{
    const QString letters(1500, u'x');
    for (int p = 1; p <= 500; ++p)
        EXPECT_EQ(zub::captionCountAt(letters, p), 0) << p;
}

TEST(CountList, ReadsThreeCharactersPerPanel)
{
    QString list(1500, u'0');
    // Panel p owns offsets 3p-3 to 3p-1: panel 1 is 0..2, panel 500 is 1497..1499.
    auto put = [&list](int panel, const char* three) {
        list.replace(3 * panel - 3, 3, QString::fromLatin1(three));
    };
    put(1, "012");
    put(2, "  7");
    put(3, "1.9");
    put(4, "abc");
    put(5, "005");
    put(6, "9x1");
    put(499, "100");
    put(500, "123");
    // Each count is the number the three characters start with: "1.9" gives 1, "9x1" 9, "abc" 0,
    // and panel 52, left as "000", gives 0.
    const std::vector<std::pair<int, int>> expected = {
        {1, 12}, {2, 7}, {3, 1}, {4, 0}, {5, 5}, {6, 9}, {52, 0}, {499, 100}, {500, 123}};
    for (const auto& [panel, count] : expected)
        EXPECT_EQ(zub::captionCountAt(list, panel), count) << panel;
    // Panels 0 and 501 lie outside the list and read 0.
    EXPECT_EQ(zub::captionCountAt(list, 0), 0);
    EXPECT_EQ(zub::captionCountAt(list, 501), 0);
    EXPECT_EQ(zub::captionCountAt(QStringLiteral("012"), 2), 0); // past a short list
}

// Three characters can spell numbers far outside a count: every count
// read stays within 0..999.
struct CountCase {
    const char* three;
    int count;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << '"' << c.three << '"'; }

class CountListRange : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountListRange, KeepsEveryCountWithinZeroTo999)
{
    QString list(1500, u'0');
    // Panel 7's three characters are at offsets 18..20.
    list.replace(3 * 7 - 3, 3, QString::fromLatin1(GetParam().three));
    EXPECT_EQ(zub::captionCountAt(list, 7), GetParam().count);
}

// "9e9" reads as INT_MAX and "1e3" as 1000, both capped to 999; "1e2" is exactly 100; negatives
// become 0, including "-9e", read as -9.
INSTANTIATE_TEST_SUITE_P(Table, CountListRange, ::testing::Values(
    CountCase{"9e9", 999},
    CountCase{"9e8", 999},
    CountCase{"1e3", 999},
    CountCase{"999", 999},
    CountCase{" -1", 0},
    CountCase{"-99", 0},
    CountCase{"-9e", 0},
    CountCase{"  0", 0},
    CountCase{"1e2", 100}));

TEST(CountList, BytesAreCharacters)
{
    QByteArray raw(1500, '0');
    raw[10] = static_cast<char>(0xA5);
    // A byte above 0x7F must stay one character, keeping the length at 1500.
    EXPECT_TRUE(zub::countListValid(zub::countListText(raw)));
}

struct NumberCase {
    const char* text;
    int value;
};

void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class ReadAsInteger : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ReadAsInteger, ReadsLikeADecimalReader)
{
    EXPECT_EQ(zub::readAsNumber(QString::fromLatin1(GetParam().text)), GetParam().value)
        << GetParam().text;
}

// Leading blanks and a sign are allowed, a fraction is cut toward zero ("-1.9" gives -1), an
// exponent may carry a sign ("2E+1" gives 20) but a bare "e" ends the number ("1e" gives 1), and
// values beyond int clamp to INT_MAX or INT_MIN.
INSTANTIATE_TEST_SUITE_P(Table, ReadAsInteger, ::testing::Values(
    NumberCase{"012", 12}, NumberCase{" 7", 7}, NumberCase{"+3", 3}, NumberCase{"1.9", 1},
    NumberCase{"-1.9", -1}, NumberCase{".5", 0}, NumberCase{"abc", 0}, NumberCase{"", 0},
    NumberCase{"-", 0}, NumberCase{".", 0}, NumberCase{"1e2", 100}, NumberCase{"1e", 1},
    NumberCase{"2E+1", 20}, NumberCase{"9x1", 9}, NumberCase{"0e999", 0},
    NumberCase{"9e9", INT_MAX}, NumberCase{"-9e9", INT_MIN},
    NumberCase{"99999999999999999999999", INT_MAX}));

// --- fatal alerts ---

TEST(FatalAlerts, TextsAndTitle)
{
    using zub::FatalAlert;
    EXPECT_EQ(zub::fatalAlertTitle(), QStringLiteral("This sucks"));
    // The count list alerts name #52 whatever panel is passed, and the folder alerts name none;
    // the others use the panel given.
    const std::vector<std::pair<FatalAlert, const char*>> table = {
        {FatalAlert::GifFolderMissing, "The 'ZUB_GIFs' folder cannot be found. ZUB will now quit."},
        {FatalAlert::GifFileMissing, "The GIF file for #7 cannot be found. ZUB will now quit."},
        {FatalAlert::GifFileUnreadable, "The GIF file for #7 cannot be read. ZUB will now quit."},
        {FatalAlert::CaptionFolderMissing,
         "The 'ZUB_Captions' folder cannot be found. ZUB will now quit."},
        {FatalAlert::CaptionFileMissing,
         "The caption file for #7 cannot be found. ZUB will now quit."},
        {FatalAlert::CaptionFileUnreadable,
         "The caption file for #7 cannot be read. ZUB will now quit."},
        {FatalAlert::CountListMissing,
         "The caption file for #52 cannot be found. ZUB will now quit."},
        {FatalAlert::CountListInvalid, "The caption file for #52 in invalid. ZUB will now quit."},
    };
    for (const auto& [alert, text] : table)
        EXPECT_EQ(zub::fatalAlertText(alert, 7), QString::fromLatin1(text));
    // A three-digit panel shows unpadded as #123.
    EXPECT_EQ(zub::fatalAlertText(FatalAlert::CaptionFileUnreadable, 123),
              QStringLiteral("The caption file for #123 cannot be read. ZUB will now quit."));
}

} // namespace
