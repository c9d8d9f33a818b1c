/*
 * Checks caption layout and drawing against expectations built from the monospaced test font's own
 * metrics, so every expected width is a whole number of character advances. MonoMetrics measures
 * that font once, through mono(), at the caption, submitter and link sizes. draw() feeds the same
 * font and size to DoCaptionGfx. Table-driven suites cover line breaks, the submitter and link
 * entries, absurdly narrow widths and the bound on caption length. Single tests check the
 * word-position table (wordPosW, wordPosX, WordPosY), markup tags and note signs. Expected heights
 * follow one sum: 2, one extra H, then H per caption line, Hs per submitter line and Hl for a
 * shown link.
 */
#include "captions/CaptionLayout.h"

#include "captions/CaptionBound.h"
#include "captions/CaptionText.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

// Lets GoogleTest print a QString in a failure message as quoted UTF-8 text.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The tables hold UTF-8 char literals such as "♫"; this turns them into QString for comparison.
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Widths and heights of the monospaced test font at the three sizes, read
// from the platform so the expectations hold for whatever it reports.
struct MonoMetrics {
    // The caption point size; the submitter and link fonts below are 0.8 and 0.64 of it, that is
    // 14.4 and 11.52 points.
    static constexpr int kSize = 18;
    QString font = QStringLiteral("DejaVu Sans Mono");
    int a = 0, s = 0, l = 0;    // one character's advance: caption, submitter, link size
    int H = 0, A = 0;           // caption line height and ascent
    int Hs = 0, As = 0;         // submitter
    int Hl = 0, Al = 0;         // link (underlined)
    // N is 0.8 of the caption line height, truncated: a height of 21 gives a note square of 16.
    int M = 0, D = 0, N = 0;    // margin, width of "--" at submitter size, note size

    MonoMetrics()
    {
        // 2835 dots per metre is 72 dpi, so the metrics belong to this fixed device and not to
        // whatever screen the tests run on.
        QImage device(60, 60, QImage::Format_RGB32);
        device.setDotsPerMeterX(2835);
        device.setDotsPerMeterY(2835);
        auto fontAt = [this](double size, bool underline) {
            QFont f;
            f.setFamily(font);
            f.setPointSizeF(size);
            f.setUnderline(underline);
            return f;
        };
        auto adv = [&](const QFont& f, const QString& t) {
            // Fractional advances are truncated toward zero, so an advance of 10.8 counts as 10.
            return static_cast<int>(std::trunc(QFontMetricsF(f, &device).horizontalAdvance(t)));
        };
        const QFont caption = fontAt(kSize, false);
        const QFont submitter = fontAt(kSize * 0.8, false);
        const QFont link = fontAt(kSize * 0.64, true);
        a = adv(caption, QStringLiteral("x"));
        s = adv(submitter, QStringLiteral("x"));
        l = adv(link, QStringLiteral("x"));
        H = QFontMetrics(caption, &device).height();
        A = QFontMetrics(caption, &device).ascent();
        Hs = QFontMetrics(submitter, &device).height();
        As = QFontMetrics(submitter, &device).ascent();
        Hl = QFontMetrics(link, &device).height();
        Al = QFontMetrics(link, &device).ascent();
        // The margin is 10 pixels plus the width of "W"; widthFor adds it back, so with a "W" of
        // 11 pixels M is 21 and widthFor(100) is 121.
        M = 10 + adv(caption, QStringLiteral("W"));
        D = adv(submitter, QStringLiteral("--"));
        N = static_cast<int>(std::trunc(H * 0.8));
        // Every expectation is a multiple of a, so a font whose "i" or "-" differs from "x" would
        // make all of them wrong; this check reports it without stopping the constructor.
        EXPECT_EQ(adv(caption, QStringLiteral("i")), a) << "test font is not monospaced";
        EXPECT_EQ(adv(caption, QStringLiteral("-")), a);
    }

    // The picture width whose caption lines have `avail` pixels of room.
    int widthFor(int avail) const { return avail + M; }
};

const MonoMetrics& mono()
{
    // Built on the first call and shared by every test afterwards.
    static const MonoMetrics m;
    return m;
}

// DoCaptionGfx takes the caption number second and the width third, so the argument order differs
// from this signature. The defaults give no link line, no note replacement, a null note picture
// and an unnumbered caption 1.
zub::CaptionDrawing draw(const QString& line, int width, bool showURL = false,
                         bool replaceNote = false, const QImage& note = QImage(),
                         bool numbered = false, int caption = 1)
{
    return zub::DoCaptionGfx(line, caption, width, numbered, mono().font, MonoMetrics::kSize,
                             showURL, replaceNote, note);
}

// --- line breaks ---

struct BreakCase {
    const char* name;
    const char* caption;
    int availChars;   // room of a caption line in characters
    int availAdjust;  // ...plus this many pixels
    const char* wrappedCaption;
    std::vector<int> lineChars; // width of each caption line in characters
};

void PrintTo(const BreakCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, BreakWhereTheRulesSay)
{
    const MonoMetrics& m = mono();
    const BreakCase& c = GetParam();
    // Room is availChars advances plus availAdjust pixels: ten characters with an adjust of -1
    // leave one pixel too few, so "one pixel over breaks" wraps after nine.
    const int width = m.widthFor(c.availChars * m.a + c.availAdjust);
    // An empty submitter line (only the width of "--") keeps it out of the way.
    const QString layout = zub::captionLayoutText(U(c.caption), QString(), {}, false);
    const auto measure = zub::measureCaptionLayout(layout, width, m.font, MonoMetrics::kSize);

    // The measured text ends with a line holding "\x05" that measures as the width of "--", then
    // an empty line that measures 0; both are appended to the expected widths below.
    EXPECT_EQ(measure.wrapped, U(c.wrappedCaption) + QStringLiteral("\n\x05\n")) << c.name;
    QList<int> widths;
    for (int chars : c.lineChars)
        widths.append(chars * m.a);
    widths.append(m.D);
    widths.append(0);
    EXPECT_EQ(measure.lineWidths, widths) << c.name;
    const int lines = static_cast<int>(c.lineChars.size());
    // For example, with H = 21 and Hs = 17, two caption lines give 2 + 21 + 42 + 17 = 82.
    EXPECT_EQ(measure.height, 2 + m.H + lines * m.H + m.Hs) << c.name;
    // Drawing the same caption with an empty submitter must give the measured height, which ties
    // measureCaptionLayout to DoCaptionGfx.
    EXPECT_EQ(draw(U(c.caption) + QStringLiteral("<*>"), width).picture.height(),
              measure.height);
}

// A trailing blank stays on its line even past the room, as in the 11-character line. Bold tags
// appear in the wrapped text as "\x03" and "\x04" and add no width.
INSTANTIATE_TEST_SUITE_P(Table, LineBreaks, ::testing::Values(
    BreakCase{"at a blank", "aaaa bbbbbbb", 10, 0, "aaaa \nbbbbbbb", {5, 7}},
    BreakCase{"at a solidus", "aaaa/bbbbbbb", 10, 0, "aaaa/\nbbbbbbb", {5, 7}},
    BreakCase{"at a hyphen", "aaaa-bbbbbbb", 10, 0, "aaaa-\nbbbbbbb", {5, 7}},
    BreakCase{"last break character wins", "a b cccccccc", 10, 0, "a b \ncccccccc", {4, 8}},
    BreakCase{"word wider than the line", "bbbbbbbbbbbbbbb", 10, 0, "bbbbbbbbbb\nbbbbb", {10, 5}},
    BreakCase{"exactly full does not break", "aaaaaaaaaa", 10, 0, "aaaaaaaaaa", {10}},
    BreakCase{"one pixel over breaks", "aaaaaaaaaa", 10, -1, "aaaaaaaaa\na", {9, 1}},
    BreakCase{"overflow at the blank keeps it", "aaaaaaaaaa bb", 10, 0, "aaaaaaaaaa \nbb",
              {11, 2}},
    BreakCase{"several breaks", "aa-bb/cc dd", 4, 0, "aa-\nbb/\ncc \ndd", {3, 3, 3, 2}},
    BreakCase{"style codes walked again", "aaaa <b>bb</b>bbbbb", 10, 0,
              "aaaa \n\x03" "bb\x04" "bbbbb", {5, 7}}));

TEST(CaptionLayout, LongSubmitterWrapsWithLessRoom)
{
    const MonoMetrics& m = mono();
    const int avail = 10 * m.a;
    // Submitter lines have D pixels less room; the assertion makes sure "--" plus two characters
    // still fit, so the expected widths below can be computed.
    const int subAvail = avail - m.D; // margin grows by D on the submitter lines
    ASSERT_LE(m.D + 2 * m.s, subAvail);
    const QString author = QStringLiteral("--") + QString(40, u'n');
    const auto d = draw(QStringLiteral("x<*>") + author, m.widthFor(avail));
    const auto measure = zub::measureCaptionLayout(
        zub::captionLayoutText(QStringLiteral("x"), author, {}, false), m.widthFor(avail), m.font,
        MonoMetrics::kSize);

    // The first submitter line starts at D and breaks after "--"; the rest
    // fill subAvail each.
    QList<int> expected{m.a, m.D + 2 * m.s};
    // The 40 "n" characters fill whole lines of perLine each, then one shorter line: with perLine
    // 12 that is 12, 12, 12 and 4.
    const int perLine = subAvail / m.s;
    int left = 40;
    while (left > perLine) {
        expected.append(perLine * m.s);
        left -= perLine;
    }
    expected.append(left * m.s);
    expected.append(0);
    EXPECT_EQ(measure.lineWidths, expected);

    // Two entries are dropped from the count: the single caption line and the final 0.
    const int subLines = static_cast<int>(expected.size()) - 2; // less caption line and final 0
    ASSERT_GE(d.wordPosW.size(), 2);
    EXPECT_EQ(d.wordPosW.at(d.wordPosW.size() - 2), author);
    // The author entry lies As above the bottom of the last submitter line.
    EXPECT_EQ(d.WordPosY.at(d.WordPosY.size() - 2), 2 + 2 * m.H + subLines * m.Hs - m.As);
    EXPECT_EQ(d.picture.height(), 2 + 2 * m.H + subLines * m.Hs);
}

// --- word-position table and caption parts ---

TEST(CaptionLayout, NumberedCaptionStartsWithNumberThenABlankEntry)
{
    const MonoMetrics& m = mono();
    const int width = m.widthFor(40 * m.a);
    const auto d = draw(QStringLiteral("hi there<*>--Bob"), width, false, false, {}, true, 12);

    EXPECT_EQ(d.currentCaption, QStringLiteral("12.  hi there"));
    EXPECT_EQ(d.currentCaptPlain, QStringLiteral("12.  hi there"));
    const QStringList words{"12.", " ", " hi", " there", "--Bob", "noURL"};
    EXPECT_EQ(d.wordPosW, words);
    // "12.  hi there" is 13 characters, centred in the width. Each wordPosX entry is the right end
    // of its word: "12." ends at 3a, the blank at 4a, " hi" at 7a and " there" at 13a.
    const int x0 = (width - 13 * m.a) / 2;
    const int bottom = 2 + 2 * m.H - m.A;
    EXPECT_EQ(d.wordPosX, (QList<int>{x0 + 3 * m.a, x0 + 4 * m.a, x0 + 7 * m.a, x0 + 13 * m.a,
                                      width, 0}));
    // With no link line, the last entry sits at 0, 0; the submitter entry uses the full width as
    // its x.
    EXPECT_EQ(d.WordPosY, (QList<int>{bottom, bottom, bottom, bottom,
                                      2 + 2 * m.H + m.Hs - m.As, 0}));
}

TEST(CaptionLayout, BreakAfterBlankEndsWithASingleBlankEntry)
{
    const MonoMetrics& m = mono();
    const int width = m.widthFor(10 * m.a);
    const auto d = draw(QStringLiteral("aaaa bbbbbbb<*>--N"), width);
    EXPECT_EQ(d.wordPosW, (QStringList{"aaaa", " ", "bbbbbbb", "--N", "noURL"}));
    // The first line "aaaa " (5 characters) and the second "bbbbbbb" (7) are each centred on their
    // own, so the blank ends at x1 + 5a and the next word lies one H lower.
    const int x1 = (width - 5 * m.a) / 2;
    const int x2 = (width - 7 * m.a) / 2;
    EXPECT_EQ(d.wordPosX.mid(0, 3), (QList<int>{x1 + 4 * m.a, x1 + 5 * m.a, x2 + 7 * m.a}));
    const int bottom1 = 2 + 2 * m.H - m.A;
    EXPECT_EQ(d.WordPosY.mid(0, 3), (QList<int>{bottom1, bottom1, bottom1 + m.H}));
}

TEST(CaptionLayout, EmptyCaptionTextGivesACentredEmptyEntry)
{
    const MonoMetrics& m = mono();
    // Both a line with only a submitter and a wholly empty line give exactly three entries.
    for (const char* line : {"<*>--Bob", ""}) {
        const auto d = draw(U(line), 301);
        ASSERT_EQ(d.wordPosW.size(), 3) << line;
        // Half of 301, truncated, is 150: the empty word sits at the centre.
        EXPECT_EQ(d.wordPosX.at(0), 150);
        EXPECT_EQ(d.wordPosW.at(0), QString());
        EXPECT_EQ(d.WordPosY.at(0), 2 + 2 * m.H - m.A);
        EXPECT_EQ(d.wordPosW.at(2), QStringLiteral("noURL"));
        EXPECT_EQ(d.picture.height(), 2 + 2 * m.H + m.Hs);
        EXPECT_EQ(d.picture.width(), 301);
    }
}

struct LinkCase {
    const char* name;
    const char* line;
    bool showURL;
    const char* author;
    const char* url;
    const char* lastEntry; // "noURL" when no link line is laid out
};

void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.name;
}

class LinkLines : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkLines, SubmitterAndLinkEntriesComeLast)
{
    const MonoMetrics& m = mono();
    const LinkCase& c = GetParam();
    const int width = m.widthFor(40 * m.a);
    const auto d = draw(U(c.line), width, c.showURL);
    EXPECT_EQ(d.captionAuthor, U(c.author)) << c.name;
    EXPECT_EQ(d.CurrentCaptSubmitter, U(c.author)) << c.name;
    EXPECT_EQ(d.CaptionURL, U(c.url)) << c.name;

    const qsizetype n = d.wordPosW.size();
    ASSERT_GE(n, 3);
    EXPECT_EQ(d.wordPosW.at(n - 2), U(c.author)) << c.name;
    EXPECT_EQ(d.wordPosX.at(n - 2), width);
    EXPECT_EQ(d.WordPosY.at(n - 2), 2 + 2 * m.H + m.Hs - m.As);
    EXPECT_EQ(d.wordPosW.at(n - 1), U(c.lastEntry)) << c.name;
    // A shown link adds one link line of height Hl below the submitter; without it the last entry
    // stays at 0, 0.
    if (QString::fromUtf8(c.lastEntry) == QStringLiteral("noURL")) {
        EXPECT_EQ(d.wordPosX.at(n - 1), 0);
        EXPECT_EQ(d.WordPosY.at(n - 1), 0);
        EXPECT_EQ(d.picture.height(), 2 + 2 * m.H + m.Hs);
    } else {
        EXPECT_EQ(d.wordPosX.at(n - 1), width);
        EXPECT_EQ(d.WordPosY.at(n - 1), 2 + 2 * m.H + m.Hs + m.Hl - m.Al);
        EXPECT_EQ(d.picture.height(), 2 + 2 * m.H + m.Hs + m.Hl);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LinkLines, ::testing::Values(
    LinkCase{"plain name as written", "cap<*>--Bob Z", true, "--Bob Z", "", "noURL"},
    LinkCase{"leading blank kept", "cap<*> --Bob", true, " --Bob", "", "noURL"},
    LinkCase{"web link shown", "cap<*>by <=\"www.a.com\\x\">Bob", true, "--Bob",
             "http://www.a.com/x", "http://www.a.com/x"},
    LinkCase{"web link hidden", "cap<*><=\"www.a.com\">Bob", false, "--Bob", "http://www.a.com",
             "noURL"},
    LinkCase{"mailto stripped", "cap<*><=\"MAILTO:me@x.org\">Bob", true, "--Bob", "me@x.org",
             "me@x.org"},
    LinkCase{"bare mailto leaves no link", "cap<*><=\"mailto:\">Bob", true, "--Bob", "",
             "noURL"}));

TEST(CaptionLayout, TagsBecomeStylesAndPlainSigns)
{
    const auto d = draw(QStringLiteral("<I>abc</I> <B>de</b><*>--N"), 400);
    // The caption keeps its tags. The plain text marks italic with / and bold with *, whatever the
    // case of the tags. The word entries carry neither.
    EXPECT_EQ(d.currentCaption, QStringLiteral("<I>abc</I> <B>de</b>"));
    EXPECT_EQ(d.currentCaptPlain, QStringLiteral("/abc/ *de*"));
    EXPECT_EQ(d.wordPosW.mid(0, 2), (QStringList{"abc", " de"}));
}

QImage rowsFrom(const QImage& picture, int top)
{
    // The rows from top to the bottom, at full width.
    return picture.copy(0, top, picture.width(), picture.height() - top);
}

TEST(CaptionLayout, OpenMarkupCarriesIntoTheSubmitterLine)
{
    const MonoMetrics& m = mono();
    const int belowCaption = 2 + 2 * m.H - m.A; // bottom of the caption line
    const auto plain = draw(QStringLiteral("abc<*>--Name"), 300);
    for (const char* open : {"<b>abc<*>--Name", "<I>abc<*>--Name"}) {
        const auto styled = draw(U(open), 300);
        ASSERT_EQ(styled.picture.size(), plain.picture.size());
        // Bold or italic left open changes the pixels below the caption line, so the open style
        // reaches the submitter.
        EXPECT_NE(rowsFrom(styled.picture, belowCaption), rowsFrom(plain.picture, belowCaption))
            << open;
    }
    // A closing tag without an opening one switches off what is already off.
    EXPECT_EQ(draw(QStringLiteral("abc</i></B><*>--Name"), 300).picture, plain.picture);
    // A bold run closed inside the caption leaves the rows below the caption line as in the plain
    // drawing.
    EXPECT_EQ(draw(QStringLiteral("<b>abc</b><*>--Name"), 300).picture.copy(
                  0, belowCaption, 300, plain.picture.height() - belowCaption),
              rowsFrom(plain.picture, belowCaption));
}

// --- notes ---

TEST(CaptionLayout, EveryNoteFormIsOneNoteSquare)
{
    const MonoMetrics& m = mono();
    QImage note(8, 8, QImage::Format_RGB32);
    note.fill(Qt::black);
    const int width = 400;
    const QString line = QStringLiteral("o/~ o/` o/\" O/<*>--N");
    const auto d = draw(line, width, false, false, note);
    // All four note forms become "♫". The plain text spells each as "o/`", unless note replacement
    // is on.
    EXPECT_EQ(d.currentCaption, U("♫ ♫ ♫ ♫"));
    EXPECT_EQ(d.currentCaptPlain, U("o/` o/` o/` o/`"));
    EXPECT_EQ(draw(line, width, false, true, note).currentCaptPlain, U("♫ ♫ ♫ ♫"));
    EXPECT_EQ(d.wordPosW.mid(0, 4), (QStringList{U("♫"), U(" ♫"), U(" ♫"), U(" ♫")}));

    // Each note takes N pixels and each blank takes a, so the note entries end at x0 + N, x0 + 2N
    // + a, and so on.
    const int x0 = (width - (4 * m.N + 3 * m.a)) / 2;
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(d.wordPosX.at(k), x0 + (k + 1) * m.N + k * m.a) << k;
    // The square is centred A/2 above a baseline at H + 2, for example trunc(23 - 8.5 - 8) = 6
    // with H = 21, A = 17, N = 16; its centre must be black and the row above it white.
    const int top = static_cast<int>(std::trunc((m.H + 2) - m.A / 2.0 - m.N / 2.0));
    EXPECT_EQ(d.picture.pixelColor(x0 + m.N / 2, top + m.N / 2), QColor(Qt::black));
    EXPECT_EQ(d.picture.pixelColor(x0 + m.N / 2, top - 1), QColor(Qt::white));

    // Without a note picture the glyph stands in; the layout is the same.
    const auto glyph = draw(line, width, false, false, QImage());
    EXPECT_EQ(glyph.wordPosX, d.wordPosX);
    EXPECT_EQ(glyph.picture.height(), d.picture.height());
}

// --- widths far too narrow ---

class NarrowWidth : public ::testing::TestWithParam<int> {};

TEST_P(NarrowWidth, EndsWithACharacterOnEveryLine)
{
    const int width = GetParam();
    const QString line =
        QStringLiteral("The quick o/~ <b>brown</b> fox-jumps/over<*><=\"www.x.com\">Someone");
    const auto d = draw(line, width, true);
    // A width below 1 gives a null picture, yet the word table is still filled below.
    EXPECT_EQ(d.picture.isNull(), width < 1);
    if (width >= 1) {
        EXPECT_EQ(d.picture.width(), width);
    }

    const qsizetype n = d.wordPosW.size();
    ASSERT_GE(n, 3);
    EXPECT_EQ(d.wordPosW.mid(0, n - 2).join(QString()), U("The quick ♫ brown fox-jumps/over"));
    EXPECT_EQ(d.wordPosW.at(n - 2), QStringLiteral("--Someone"));
    EXPECT_EQ(d.wordPosW.at(n - 1), QStringLiteral("http://www.x.com"));

    // The returned caption, author and link are laid out again, to check that each wrapped line
    // but the last keeps at least one character once the style codes 1 to 6 are removed.
    const auto measure = zub::measureCaptionLayout(
        zub::captionLayoutText(d.currentCaption, d.captionAuthor, d.CaptionURL, true), width,
        mono().font, MonoMetrics::kSize);
    const QStringList lines = measure.wrapped.split(u'\n');
    ASSERT_EQ(lines.size(), measure.lineWidths.size());
    for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
        QString drawn = lines.at(k);
        drawn.remove(QRegularExpression(QStringLiteral("[\\x01-\\x06]")));
        EXPECT_GE(drawn.size(), 1) << "line " << k << " of width " << width;
    }
}

// Zero and a negative width are included, to cover the null-picture case.
INSTANTIATE_TEST_SUITE_P(Widths, NarrowWidth, ::testing::Values(1, 5, 10, 0, -5));

// --- the bound on one caption ---

// "abcd abcd ..." cut to n characters.
QString words(qsizetype n)
{
    QString s;
    s.reserve(n + 5);
    while (s.size() < n)
        s += QStringLiteral("abcd ");
    // For example, words(7) is "abcd ab".
    return s.left(n);
}

struct BoundCase {
    const char* name;
    QString line;
    int size;
    qsizetype drawnAtMost; // caption characters drawn
    bool cut;              // the ellipsis line is there
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class CaptionBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(CaptionBound, PictureAndWorkStayWithinTheBound)
{
    const BoundCase& c = GetParam();
    const int width = 580;
    const auto d = zub::DoCaptionGfx(c.line, 1, width, false, mono().font, c.size, true, false);
    EXPECT_EQ(d.picture.width(), width);
    EXPECT_LE(d.picture.height(), zub::kMaxCaptionPictureHeight);

    // Entries: the caption's words, the ellipsis when cut, the submitter, the link.
    const qsizetype n = d.wordPosW.size();
    ASSERT_GE(n, 3);
    const qsizetype captionEntries = n - 2 - (c.cut ? 1 : 0);
    // When the text is cut, the ellipsis entry sits just before the submitter and link entries.
    EXPECT_EQ(d.wordPosW.at(n - 3) == zub::kCaptionEllipsis, c.cut);
    const QString drawn = d.wordPosW.mid(0, captionEntries).join(QString());
    EXPECT_LE(drawn.size(), c.drawnAtMost);
    EXPECT_TRUE(zub::splitCaptionLine(c.line).captionText.startsWith(drawn));
    if (!c.cut) {
        EXPECT_EQ(drawn, zub::splitCaptionLine(c.line).captionText);
    }
    // The submitter entry may exceed the name limit only by its "--" prefix.
    EXPECT_LE(d.wordPosW.at(n - 2).size(), zub::kMaxCaptionNameChars + 2);
    EXPECT_LE(d.wordPosW.at(n - 1).size(), zub::kMaxCaptionNameChars);
    // The caption parts keep what can be laid out, so that no step after
    // the drawing works on more: the whole text when it is within the
    // bound, its first kMaxCaptionChars characters past it. (The copy
    // command that copies the whole caption reads it from the archive.)
    const QString whole = zub::splitCaptionLine(c.line).captionText;
    EXPECT_EQ(d.currentCaption, whole.left(zub::kMaxCaptionChars));
    EXPECT_EQ(d.currentCaptPlain, whole.left(zub::kMaxCaptionChars));
}

QString withSubmitter(const QString& text) { return text + QStringLiteral("<*>--Someone"); }

// At size 96 even a caption at the length bound is cut, since its picture must stay within the
// height bound. In linkMarks, 100000 link marks after the submitter sign must still leave "hi"
// drawn whole.
INSTANTIATE_TEST_SUITE_P(Table, CaptionBound, ::testing::Values(
    BoundCase{"longestRealCaption", withSubmitter(words(1154)), 18, 1154, false},
    BoundCase{"longestRealCaptionLargestText", withSubmitter(words(1154)), 96, 1154, false},
    BoundCase{"atTheBound", withSubmitter(words(zub::kMaxCaptionChars)), 18, zub::kMaxCaptionChars, false},
    BoundCase{"pastTheBound", withSubmitter(words(zub::kMaxCaptionChars + 1)), 18, zub::kMaxCaptionChars, true},
    BoundCase{"oneMegabyte", withSubmitter(words(1000000)), 18, zub::kMaxCaptionChars, true},
    BoundCase{"noBlanks", withSubmitter(QString(300000, u'x')), 18, zub::kMaxCaptionChars, true},
    BoundCase{"atTheBoundLargestText", withSubmitter(words(zub::kMaxCaptionChars)), 96,
              zub::kMaxCaptionChars, true},
    BoundCase{"linkMarks", QStringLiteral("hi<*>") + QStringLiteral("<=\"a\">").repeated(100000), 18, 2,
              false}),
    [](const ::testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

} // namespace
