// The search's folded text against the rules it stands for: a caption
// file's bytes folded in one pass read as the file's converted text folded;
// note forms replaced in folded text as replaceNoteForms does; the terms
// that note forms cannot affect; and each caption line read in folded text
// as getCaptionText reads it in the search's mode, then folded.

#include "captions/ArchiveRules.h"
#include "captions/CaptionText.h"
#include "search/FoldedFind.h"
#include "search/SearchText.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <string>

namespace {

using namespace zub;

std::string asString(const QByteArray& bytes)
{
    return std::string(bytes.constData(), size_t(bytes.size()));
}

std::string folded(const QString& text)
{
    return asString(foldedUtf8(text));
}

// ---- one pass from the file's bytes ----

QByteArray randomBytes(QRandomGenerator& rng, int size)
{
    // Mostly ASCII with line ends, now and then any byte: long ASCII runs
    // and runs broken by other bytes at every place in a 16-byte stretch.
    static const QByteArray common("abcXYZ o/~`\"<*>-=\\\r\n AZaz@[`{");
    QByteArray b;
    for (int i = 0; i < size; ++i)
        b += rng.bounded(8) == 0 ? char(rng.bounded(256)) : common.at(int(rng.bounded(common.size())));
    return b;
}

TEST(FoldedCaptionFile, EveryByteReadsAsTheConvertedTextFolded)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    // Every byte alone, then all of them at each offset into a long stretch.
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        EXPECT_EQ(asString(foldedCaptionFile(one)), folded(captionFileText(one))) << "byte " << b;
    }
    for (int offset = 0; offset < 17; ++offset) {
        const QByteArray bytes = QByteArray(offset, 'Q') + all + all;
        EXPECT_EQ(asString(foldedCaptionFile(bytes)), folded(captionFileText(bytes))) << "offset " << offset;
    }
    EXPECT_TRUE(foldedCaptionFile(QByteArray()).isEmpty());
}

TEST(FoldedCaptionFile, RandomFilesReadAsTheirConvertedTextFolded)
{
    QRandomGenerator rng(20);
    for (int round = 0; round < 300; ++round) {
        const QByteArray bytes = randomBytes(rng, int(rng.bounded(200)));
        ASSERT_EQ(asString(foldedCaptionFile(bytes)), folded(captionFileText(bytes))) << bytes.toHex().constData();
    }
}

TEST(FoldedCaptionFile, MacRomanLettersFoldLikeTheirCharacters)
{
    // É (0x83) and é (0x8E), Œ (0xCE) and œ (0xCF), Ÿ (0xD9) and ÿ (0xD8);
    // Ω (0xBD) folds to a letter MacRoman lacks; carriage returns end lines.
    const QByteArray bytes("CAF\x83 caf\x8E\r\xCE\xCF \xD9\xD8 \xBD\rLAST");
    EXPECT_EQ(asString(foldedCaptionFile(bytes)), std::string("caf\xC3\xA9 caf\xC3\xA9\n\xC5\x93\xC5\x93 "
                                                              "\xC3\xBF\xC3\xBF \xCF\x89\nlast"));
}

// ---- folded UTF-8 ----

TEST(FoldedUtf8, FoldsEachCodePointAndMarksHalfPairs)
{
    const QString text = QStringLiteral("Straße ΩMEGA \u212A ") + QString::fromUcs4(U"\U00010400");
    EXPECT_EQ(asString(foldedUtf8(text)), asString(foldCaseUtf8(text)));
    EXPECT_EQ(asString(foldedUtf8(QString(QChar(0xD801)) + QStringLiteral("A"))), std::string("\xFF" "a"));
    EXPECT_EQ(asString(foldedUtf8(QStringLiteral("x") + QChar(0xDC00))), std::string("x\xFF"));
}

// ---- note forms ----

struct NoteCase {
    const char* text;
};

class NotesReplaced : public ::testing::TestWithParam<NoteCase> {};

TEST_P(NotesReplaced, AsReplaceNoteFormsThenFolded)
{
    const QString text = QString::fromUtf8(GetParam().text);
    std::string out = "kept ";
    appendNotesReplaced(folded(text), out);
    EXPECT_EQ(out, "kept " + folded(replaceNoteForms(text, kAsciiNote)));
    EXPECT_EQ(holdsNoteForm(folded(text)), text.contains(QStringLiteral("o/"), Qt::CaseInsensitive));
}

INSTANTIATE_TEST_SUITE_P(Table, NotesReplaced, ::testing::Values(
    NoteCase{ "sing o/~ along" }, NoteCase{ "o/`" }, NoteCase{ "O/\"x" }, NoteCase{ "two/three" },
    NoteCase{ "o/o/o/" }, NoteCase{ "/o/" }, NoteCase{ "oo//~" }, NoteCase{ "end o/" }, NoteCase{ "o/~~" },
    NoteCase{ "" }, NoteCase{ "/" }, NoteCase{ "no notes" }, NoteCase{ "O/`O/~o/\"o/" }));

TEST(NoteFormsCanMatter, TermsThatSpanNoReplacedPlace)
{
    for (const char* term : { "o/`", "`", "~x", "\"x", "o/~", "a/b", "/x", "o/\"" })
        EXPECT_TRUE(noteFormsCanMatter(term)) << term;
    for (const char* term : { "two", "two/", "o/", "x~", "x\"", "/", "a\"b~" })
        EXPECT_FALSE(noteFormsCanMatter(term)) << term;
}

// A random text of n characters drawn from the note forms' characters and
// two letters, so that note forms and near misses come up often.
std::string randomNoteText(QRandomGenerator& rng, int n)
{
    const std::string alphabet = "o/~`\"ab";
    std::string s;
    for (int i = 0; i < n; ++i)
        s += alphabet[rng.bounded(int(alphabet.size()))];
    return s;
}

TEST(NoteFormsCanMatter, OtherTermsAreFoundAlikeBeforeAndAfterTheReplacement)
{
    QRandomGenerator rng(7);
    auto random = [&](int n) { return randomNoteText(rng, n); };
    for (int round = 0; round < 20000; ++round) {
        const std::string text = random(1 + int(rng.bounded(12)));
        const std::string term = random(1 + int(rng.bounded(4)));
        if (noteFormsCanMatter(term))
            continue;
        std::string replaced;
        appendNotesReplaced(text, replaced);
        ASSERT_EQ(text.find(term) != std::string::npos, replaced.find(term) != std::string::npos)
            << "text " << text << " term " << term;
    }
}

TEST(LongestStretchWithoutGrave, IsHeldByTheTextAsWrittenWheneverTheReplacedTextHoldsTheTerm)
{
    EXPECT_EQ(longestStretchWithoutGrave("o/`"), "o/");
    EXPECT_EQ(longestStretchWithoutGrave("ab`cdef`g"), "cdef");
    EXPECT_EQ(longestStretchWithoutGrave("``"), "");
    EXPECT_EQ(longestStretchWithoutGrave("a/b"), "a/b");
    QRandomGenerator rng(11);
    auto random = [&](int n) { return randomNoteText(rng, n); };
    for (int round = 0; round < 20000; ++round) {
        const std::string text = random(1 + int(rng.bounded(12)));
        const std::string term = random(1 + int(rng.bounded(5)));
        std::string replaced;
        appendNotesReplaced(text, replaced);
        if (replaced.find(term) != std::string::npos) {
            ASSERT_NE(text.find(longestStretchWithoutGrave(term)), std::string::npos)
                << "text " << text << " term " << term;
        }
    }
}

// ---- one caption line ----

std::string expectedSearched(const QString& line, SearchedParts parts)
{
    const QStringList t = captionText(line, CaptionTextMode::Search, false).split(kLineEnd);
    return folded((parts.captions ? t.value(0) : QString()) + (parts.authors ? t.value(1) : QString())
                  + (parts.links ? t.value(2) : QString()));
}

void expectLineReadAlike(const QString& line)
{
    for (int flags = 0; flags < 8; ++flags) {
        const SearchedParts parts{ (flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0 };
        std::string out = "stale";
        searchedCaptionText(folded(line), parts, out);
        ASSERT_EQ(out, expectedSearched(line, parts)) << line.toStdString() << " parts " << flags;
    }
}

TEST(SearchedCaptionText, LinesOfEveryFormReadAsTheCaptionText)
{
    for (const char* line : {
             "Plain caption<*>--Ann Author", "No separator at all", "<*>--", "", "Sing O/~ along<*>--O/` Bob",
             "Caption<*>---Three hyphens", "Caption<*> --blank first", "Linked<*>junk<=\"Example.ORG\\a\\B\">--Cy",
             "Mail<*><=\"MAILTO:Dee@Example.org\">Dee", "Scheme<*><=\"HTTP://x.org\">Ed", "Empty<*><=\"\">Fay",
             "Unclosed<*><=\"x.org", "Two<*>--Gus<*>ignored <=\"y\">", "Backslash<*><=\"http:\\\\z.org\">Hal",
             "<I>Tags</i> kept<*>--<b>Ivy</B>", "Ωmega STRASSE ß<*>--Ω", "Short<*><=\"mailt\">Jo",
             "Caption<*><=\"a\">b\">Name", "two/three o/<*>--Kai" })
        expectLineReadAlike(QString::fromUtf8(line));
}

TEST(SearchedCaptionText, RandomLinesReadAsTheCaptionText)
{
    const QStringList pieces{ "Dog", "o/~", "O/\"", "o/", "/", "<i>", "</B>", "ß", "Ω", " ", "--", "-", "<*>", "<=\"",
                              "\">", "\"", ">", "<", "=", "http://", "HTTP:", "\\", "mailto:", "MAILTO:", "x" };
    QRandomGenerator rng(2102);
    for (int round = 0; round < 3000; ++round) {
        QString line;
        for (int n = int(rng.bounded(12)); n > 0; --n)
            line += pieces.at(int(rng.bounded(pieces.size())));
        expectLineReadAlike(line);
    }
}

} // namespace
