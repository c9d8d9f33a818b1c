// The term list, the start of a walk, the no-hit sound, and the folded find
// that stands in for a case-insensitive contains.

#include "captions/CaptionText.h"
#include "search/FoldedFind.h"
#include "search/SearchRules.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <ostream>

void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace zub {
void PrintTo(const Position& p, std::ostream* os)
{
    *os << p.panel << "/" << p.caption;
}
} // namespace zub

namespace {

using namespace zub;

TEST(SearchTerms, AreTrimmedFieldsWithoutTheEmptyOnes)
{
    const struct {
        QString text;
        QStringList terms;
    } cases[] = {
        { QStringLiteral("  cat  ,,, dog ,"), { "cat", "dog" } },
        { QStringLiteral(" , ,,  , "), {} },
        { QString(), {} },
        { QStringLiteral("Big Dog,\tsmall cat\n"), { "Big Dog", "small cat" } },
        { QStringLiteral("la ") + kNoteChar + QStringLiteral(" la"), { "la o/` la" } },
        { QString(kNoteChar), { "o/`" } },
        // Only the note character is turned; other note forms stay as typed.
        { QStringLiteral("o/~, O/\""), { "o/~", "O/\"" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(searchTermList(c.text), c.terms) << c.text.toStdString();
}

TEST(SearchStart, FollowsTheModeAndRunsPastPanelEnds)
{
    const struct {
        int mode;
        Position current;
        int count;
        Position start;
    } cases[] = {
        { 0, { 7, 4 }, 9, { 1, 1 } },
        { 1, { 7, 4 }, 9, { 7, 1 } },
        { 2, { 7, 4 }, 9, { 7, 5 } },
        { 2, { 7, 9 }, 9, { 8, 1 } },
        { 2, { 51, 12 }, 12, { 52, 1 } },   // the walk skips 52 itself
        { 2, { 500, 3 }, 3, { 501, 1 } },   // past the last panel: nothing to walk
        { 2, { 419, 2 }, 2, { 420, 1 } },
        { 7, { 7, 4 }, 9, { 7, 5 } },       // any other mode acts as 2
        { -1, { 7, 9 }, 9, { 8, 1 } },
        { 1, { 500, 3 }, 3, { 500, 1 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(searchStartPosition(c.mode, c.current, c.count), c.start)
            << "mode " << c.mode << " at " << c.current.panel << "/" << c.current.caption;
}

TEST(SearchEnding, OnlyASearchFromTheBeginningWithSoundsOnPlaysTheClip)
{
    EXPECT_TRUE(noHitPlaysFoundClip(0, true));
    EXPECT_FALSE(noHitPlaysFoundClip(0, false));
    for (int mode : { 1, 2, 3, -1 }) {
        EXPECT_FALSE(noHitPlaysFoundClip(mode, true)) << mode;
        EXPECT_FALSE(noHitPlaysFoundClip(mode, false)) << mode;
    }
}

// The folded find answers as QString::contains(..., Qt::CaseInsensitive),
// over letters whose case pairs are not plain ASCII and over lengths that
// cross the eight-unit blocks of the scan.
TEST(FoldedFind, AgreesWithCaseInsensitiveContains)
{
    const QString alphabet = QStringLiteral("aAbBzZ ./`~o") + QChar(0x00DF) /* sharp s */
        + QChar(0x017F) /* long s */ + QChar(0x212A) /* Kelvin */ + QChar(0x03A3) + QChar(0x03C3)
        + QChar(0x03C2) /* sigmas */ + QChar(0x0130) + QChar(0x0131) /* dotted and dotless i */
        + QChar(0x00C9) + QChar(0x00E9) + QChar(0x266B);
    const QString surrogatePair = QString::fromUcs4(U"\U00010400"); // Deseret capital, folds to U+10428
    const QString surrogateFolded = QString::fromUcs4(U"\U00010428");
    QRandomGenerator rng(12345);
    auto randomText = [&](int length) {
        QString s;
        while (s.size() < length) {
            const int pick = int(rng.bounded(alphabet.size() + 2));
            if (pick == alphabet.size())
                s += surrogatePair;
            else if (pick == alphabet.size() + 1)
                s += surrogateFolded;
            else
                s += alphabet.at(pick);
        }
        return s;
    };
    int found = 0;
    for (int i = 0; i < 20000; ++i) {
        const QString hay = randomText(int(rng.bounded(40)));
        QString needle;
        if (!hay.isEmpty() && rng.bounded(2) == 0) {
            // A piece of the text, its case changed, so that finds are common.
            const int from = int(rng.bounded(hay.size()));
            const int len = 1 + int(rng.bounded(int(hay.size()) - from));
            needle = hay.mid(from, len);
            needle = rng.bounded(2) ? needle.toUpper() : needle.toLower();
        } else {
            needle = randomText(1 + int(rng.bounded(4)));
        }
        if (!needle.isValidUtf16())
            continue; // half a surrogate pair is no term anyone can type
        const bool expected = hay.contains(needle, Qt::CaseInsensitive);
        found += expected;
        ASSERT_EQ(foldedContains(QStringView(foldCase(hay)), QStringView(foldCase(needle))), expected)
            << hay.toStdString() << " / " << needle.toStdString();
        ASSERT_EQ(foldedContains(QByteArrayView(foldCaseUtf8(hay)), QByteArrayView(foldCaseUtf8(needle))), expected)
            << "UTF-8: " << hay.toStdString() << " / " << needle.toStdString();
    }
    EXPECT_GT(found, 5000); // both answers were exercised
    EXPECT_TRUE(foldedContains(u"abc", u""));
    EXPECT_FALSE(foldedContains(u"", u"a"));
}

TEST(FoldedFind, FindsAtEveryOffsetOfALongText)
{
    // Past the 8-, 16- and 32-position blocks of the scans and into their tails.
    const QString base(100, QChar(u'x'));
    for (int at = 0; at + 3 <= base.size(); ++at) {
        QString text = base;
        text.replace(at, 3, QStringLiteral("abc"));
        const QByteArray bytes = text.toUtf8();
        ASSERT_TRUE(foldedContains(QStringView(text), QStringView(u"abc"))) << at;
        ASSERT_TRUE(foldedContains(QStringView(text), QStringView(u"c"))) << at;
        ASSERT_FALSE(foldedContains(QStringView(text), QStringView(u"abd"))) << at;
        ASSERT_TRUE(foldedContains(QByteArrayView(bytes), QByteArrayView("abc"))) << at;
        ASSERT_TRUE(foldedContains(QByteArrayView(bytes), QByteArrayView("c"))) << at;
        ASSERT_FALSE(foldedContains(QByteArrayView(bytes), QByteArrayView("abd"))) << at;
        // First and last units in place, a wrong one between them.
        text.replace(at, 3, QStringLiteral("aXc"));
        ASSERT_FALSE(foldedContains(QStringView(text), QStringView(u"abc"))) << at;
        ASSERT_FALSE(foldedContains(QByteArrayView(text.toUtf8()), QByteArrayView("abc"))) << at;
    }
}

} // namespace
