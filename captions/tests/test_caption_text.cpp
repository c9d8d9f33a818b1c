/*
 * Checks how a caption line is split at its "<*>" separators and how captionText turns the caption
 * part, the submitter's name and an optional link into lines joined by "\n", across the modes and
 * the note setting. It also checks link rules and punctTrim on their own. Each parameterised suite
 * takes a table of plain C-string structs, turns them into QString through U, and uses a PrintTo
 * overload so that a failing case is reported by its line or name. The mode tables show that modes
 * below 0 act as 0 and modes above 5 act as 3.
 */
#include "captions/CaptionText.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>

// Lets gtest print QString values in failure messages as quoted UTF-8 text instead of raw bytes.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using zub::captionText;
using zub::punctTrim;

// The literals hold UTF-8 such as "♫" and "é", so they must be decoded as UTF-8 to compare equal
// with what the code under test returns.
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// --- splitting a caption line ---

struct SplitCase {
    // The whole input line; the caption field expects the text before the first separator.
    const char* line;
    const char* caption;
    // The part between the first and second separator; anything after a second separator is
    // dropped, so "A<*>B<*>C<*>D" gives "A" and "B".
    const char* submitter;
};

// Prints only the input line, which is enough to tell the table rows apart.
void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.line;
}

class SplitLine : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLine, TakesTextBeforeFirstSeparatorAndPartUpToSecond)
{
    const auto parts = zub::splitCaptionLine(U(GetParam().line));
    EXPECT_EQ(parts.captionText, U(GetParam().caption));
    EXPECT_EQ(parts.submitterPart, U(GetParam().submitter));
}

// An empty line and a lone separator both give two empty parts, and a line with no separator
// leaves the submitter part empty.
INSTANTIATE_TEST_SUITE_P(Table, SplitLine, ::testing::Values(
    SplitCase{"Hello<*>--Bob", "Hello", "--Bob"},
    SplitCase{"No separator", "No separator", ""},
    SplitCase{"A<*>B<*>C", "A", "B"},
    SplitCase{"A<*>B<*>C<*>D", "A", "B"},
    SplitCase{"<*>", "", ""},
    SplitCase{"", "", ""},
    SplitCase{"A<*>", "A", ""}));

// --- getCaptionText steps 2-9 ---

struct TextCase {
    const char* name;
    const char* line;
    // Any int is allowed here; values outside 0 to 5 fold as the Modes table shows.
    int mode;
    // Turns note forms into "♫" only when the mode is below 3; otherwise "o/`" is written either
    // way.
    bool replaceNote;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class CaptionTextTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(CaptionTextTable, GivesThePlainText)
{
    const TextCase& c = GetParam();
    // The case name is streamed as well, because several rows share the same input line.
    EXPECT_EQ(captionText(U(c.line), c.mode, c.replaceNote), U(c.expected)) << c.name;
}

// Note forms: each yields exactly one note, in the caption text only.
INSTANTIATE_TEST_SUITE_P(Notes, CaptionTextTable, ::testing::Values(
    TextCase{"four forms ascii", "a o/~ b o/` c o/\" d o/ e<*>--N", 3, false,
             "a o/` b o/` c o/` d o/` e\nN"},
    TextCase{"four forms note char", "a o/~ b o/` c o/\" d o/ e<*>--N", 2, true,
             "a ♫ b ♫ c ♫ d ♫ e\nN"},
    TextCase{"mode 2 without replacement keeps ascii", "o/~<*>--N", 2, false, "o/`\nN"},
    TextCase{"mode 3 ignores replacement", "o/~<*>--N", 3, true, "o/`\nN"},
    TextCase{"upper-case O", "TWO/THREE<*>--N", 3, false, "TWo/`THREE\nN"},
    TextCase{"upper-case O to note char", "O/~ O/", 0, true, "♫ ♫\n"},
    TextCase{"adjacent forms", "o/o/~o/``", 3, false, "o/`o/`o/``\n"},
    TextCase{"form at the very end", "do/", 3, false, "do/`\n"},
    TextCase{"lone o and solidus apart", "o /o", 3, false, "o /o\n"},
    TextCase{"name and link keep note forms", "x<*><=\"a.com/o/~\">o/~", 3, false,
             "x\no/~\nhttp://a.com/o/~"},
    TextCase{"italic sign after o is no note", "o<i>x", 2, true, "o/x\n"}));

// Submitter parts: only one leading "--" goes; a linked name is kept as written.
INSTANTIATE_TEST_SUITE_P(Submitter, CaptionTextTable, ::testing::Values(
    TextCase{"two hyphens", "x<*>--Bob", 3, false, "x\nBob"},
    TextCase{"three hyphens", "x<*>---Bob", 3, false, "x\n-Bob"},
    TextCase{"leading blank", "x<*> --Bob", 3, false, "x\n --Bob"},
    TextCase{"no hyphens", "x<*>Bob", 3, false, "x\nBob"},
    TextCase{"empty part", "x<*>", 3, false, "x\n"},
    TextCase{"empty line", "", 3, false, "\n"},
    TextCase{"second separator", "x<*>--Bob<*>junk", 3, false, "x\nBob"},
    TextCase{"text before mark ignored, hyphens after kept", "x<*>by <=\"a.com\">--Bob", 3,
             false, "x\n--Bob\nhttp://a.com"}));

// Link normalisation.
INSTANTIATE_TEST_SUITE_P(Links, CaptionTextTable, ::testing::Values(
    TextCase{"backslashes, no scheme", "x<*><=\"www.a.com\\b\\c\">Bob", 3, false,
             "x\nBob\nhttp://www.a.com/b/c"},
    TextCase{"scheme in capitals", "x<*><=\"HTTP://A.COM\">Bob", 3, false,
             "x\nBob\nHTTP://A.COM"},
    TextCase{"scheme with backslashes", "x<*><=\"http:\\\\a.com\">Bob", 3, false,
             "x\nBob\nhttp://a.com"},
    TextCase{"half a scheme", "x<*><=\"http:/a\">Bob", 3, false, "x\nBob\nhttp://http:/a"},
    TextCase{"empty mark", "x<*><=\"\">Bob", 3, false, "x\nBob\nhttp://"},
    TextCase{"quote shared by open and close", "x<*><=\">Bob", 3, false, "x\nBob\nhttp://"},
    TextCase{"MAILTO kept as written", "x<*><=\"MAILTO:a@b.c\">Bob", 3, false,
             "x\nBob\nMAILTO:a@b.c"},
    TextCase{"mailto backslash untouched", "x<*><=\"mailto:a\\b\">Bob", 3, false,
             "x\nBob\nmailto:a\\b"},
    TextCase{"mark without its close", "x<*>Bob <=\"www.a.com", 3, false,
             "x\n\nhttp://www.a.com"},
    TextCase{"first close wins", "x<*><=\"a\">B\">C", 3, false, "x\nB\">C\nhttp://a"},
    TextCase{"tag inside link removed by mode 1", "x<*><=\"a<b>c\">N", 1, false,
             "x\nN\nhttp://ac"}));

// The six modes and modes out of range, on one line with tags in every part.
constexpr const char* kModeLine = "<I>it</I> <b>bo</B> o/~<*>--<i>N</i>";
// Tags in both the caption and the name, in mixed letter case, show that each mode treats both
// parts alike. Modes 0 and 3 keep tags, 1 and 4 remove them, and 2 and 5 write "/" for italic and
// "*" for bold. Modes 3 to 5 give "o/`" even with replacement on.
INSTANTIATE_TEST_SUITE_P(Modes, CaptionTextTable, ::testing::Values(
    TextCase{"0", kModeLine, 0, true, "<I>it</I> <b>bo</B> ♫\n<i>N</i>"},
    TextCase{"1", kModeLine, 1, true, "it bo ♫\nN"},
    TextCase{"2", kModeLine, 2, true, "/it/ *bo* ♫\n/N/"},
    TextCase{"3", kModeLine, 3, true, "<I>it</I> <b>bo</B> o/`\n<i>N</i>"},
    TextCase{"4", kModeLine, 4, true, "it bo o/`\nN"},
    TextCase{"5", kModeLine, 5, true, "/it/ *bo* o/`\n/N/"},
    TextCase{"-1 as 0", kModeLine, -1, true, "<I>it</I> <b>bo</B> ♫\n<i>N</i>"},
    TextCase{"-7 as 0 without replacement", kModeLine, -7, false,
             "<I>it</I> <b>bo</B> o/`\n<i>N</i>"},
    TextCase{"6 as 3", kModeLine, 6, true, "<I>it</I> <b>bo</B> o/`\n<i>N</i>"},
    TextCase{"99 as 3", kModeLine, 99, true, "<I>it</I> <b>bo</B> o/`\n<i>N</i>"}));

// --- links on their own ---

TEST(LinkRules, DrawingStripsMailtoInAnyCaseAndOnlyOnce)
{
    // With the drawing flag set, one leading "mailto:" is removed in any letter case, so the
    // second copy stays, and a bare "mailto:" becomes empty.
    EXPECT_EQ(zub::normaliseLink(U("MailTo:mailto:a@b"), true), U("mailto:a@b"));
    EXPECT_EQ(zub::normaliseLink(U("mailto:"), true), U(""));
    // The colon is needed: "mailto" alone is not taken as an e-mail link.
    EXPECT_TRUE(zub::isEmailLink(U("MAILTO:x")));
    EXPECT_FALSE(zub::isEmailLink(U("mailto")));
}

TEST(LinkRules, PlainPartHasNoLink)
{
    // Without a complete <=" ... "> mark there is no link, and the whole part, leading hyphens
    // included, becomes the name; dropping "--" happens later in captionText.
    const auto s = zub::parseSubmitterPart(U("--Bob <= x"));
    EXPECT_FALSE(s.hasLink);
    EXPECT_EQ(s.name, U("--Bob <= x"));
}

// --- punctTrim ---

struct TrimCase {
    const char* word;
    // Seen in the table: 0 trims only the start, 1 only the end, 2 both ends, 3 the end as 1 does,
    // and -1 neither.
    int mode;
    const char* expected;
};

void PrintTo(const TrimCase& c, std::ostream* os)
{
    *os << c.word << " mode " << c.mode;
}

class PunctTrim : public ::testing::TestWithParam<TrimCase> {};

TEST_P(PunctTrim, TrimsTheChosenEnds)
{
    EXPECT_EQ(punctTrim(U(GetParam().word), GetParam().mode), U(GetParam().expected));
}

// Inner punctuation as in "don't" and "a-b" stays. "♫" and "¿" are outside the set, so they
// survive at either end.
INSTANTIATE_TEST_SUITE_P(Table, PunctTrim, ::testing::Values(
    TrimCase{"--", 0, ""}, TrimCase{"--", 2, ""}, TrimCase{"--", 1, ""},
    TrimCase{"(word),", 2, "word"}, TrimCase{"(word),", 0, "word),"},
    TrimCase{"(word),", 1, "(word"}, TrimCase{"don't", 2, "don't"},
    TrimCase{"...end.", 1, "...end"}, TrimCase{"...end.", 0, "end."},
    TrimCase{"...end.", 3, "...end"}, TrimCase{"(x)", -1, "(x)"},
    TrimCase{"\"quoted\"", 2, "quoted"}, TrimCase{" \\pad/ ", 2, "pad"},
    TrimCase{"♫!", 2, "♫"}, TrimCase{"!♫", 0, "♫"}, TrimCase{"¿qué?", 2, "¿qué"},
    TrimCase{"", 2, ""}, TrimCase{"a-b", 2, "a-b"}));

TEST(PunctTrimSet, IsExactlyTheThirtyThreeCharacters)
{
    // The set begins with the double quote and the space, which makes 33 characters in all.
    const QString expected = U("\" ~!@#$%^&*()_+=-`[]\\{}|;':,./<>?");
    ASSERT_EQ(expected.size(), 33);
    int removed = 0;
    // Walks the printable ASCII range 32 to 126. Each character alone must be emptied by mode 2
    // exactly when it is in the set, and the count checks that no other character is removed.
    for (char16_t c = 32; c < 127; ++c) {
        const bool isSet = expected.contains(QChar(c));
        EXPECT_EQ(punctTrim(QString(QChar(c)), 2).isEmpty(), isSet) << char(c);
        removed += isSet ? 1 : 0;
    }
    EXPECT_EQ(removed, 33);
    // A tab is not in the set, so a leading tab is kept.
    EXPECT_EQ(punctTrim(QStringLiteral("\tx"), 2), QStringLiteral("\tx"));
}

} // namespace
