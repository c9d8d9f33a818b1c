// The search walk over an archive held in memory: the panel test on the
// normalised file text, the caption test on the chosen parts, all or any
// term, the start, the end at panel 500, and the per-run cache. A plain
// walk written straight from the rules (each caption read through the
// caption text of mode 3, texts compared with Qt's case-insensitive
// contains) checks the cached, folded one over random archives.

#include "captions/ArchiveRules.h"
#include "captions/CaptionText.h"
#include "search/CaptionSearch.h"
#include "search/CaptionSearchForTests.h"
#include "search/SearchRules.h"

#include "PlainWalk.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace {

using namespace zub;
using zub::test::MemoryArchive;
using zub::test::plainWalk;

SearchQuery query(const QString& terms, Position start = { 1, 1 }, bool all = true, bool captions = true,
                  bool authors = false, bool links = false)
{
    SearchQuery q;
    q.terms = searchTermList(terms);
    q.all = all;
    q.captions = captions;
    q.authors = authors;
    q.links = links;
    q.start = start;
    return q;
}

class Walk : public ::testing::Test {
protected:
    MemoryArchive archive;
    std::optional<Position> find(const SearchQuery& q)
    {
        CaptionSearch search(archive.source());
        return search.find(q);
    }
};

TEST_F(Walk, AllTermsNeedsEveryTermInOneCaptionAnyTermOne)
{
    archive.panels[3] = { "a BIG dog<*>--Ann", "a big cat<*>--Bo", "Dog and Cat<*>--Cy" };
    EXPECT_EQ(find(query("big, cat")), Position({ 3, 2 }));
    EXPECT_EQ(find(query("big, cat", { 1, 1 }, false)), Position({ 3, 1 }));
    EXPECT_EQ(find(query("cat,dog")), Position({ 3, 3 }));
    // A panel that passes on one term but holds no caption with both.
    archive.panels[3] = { "a big dog<*>--Ann", "a cat<*>--Bo" };
    EXPECT_EQ(find(query("big,cat")), std::nullopt);
}

TEST_F(Walk, StartsWhereTheStartPositionSaysAndNeverWraps)
{
    archive.panels[10] = { "one<*>--A", "two<*>--B", "three<*>--C", "four<*>--D", "five<*>--E", "six<*>--F" };
    archive.panels[11] = { "a term here<*>--A", "term<*>--B" };
    archive.panels[480] = { "zebra<*>--Z" };
    // From caption 5 of a panel whose file lacks the term: the next panel from caption 1.
    EXPECT_EQ(find(query("term", { 10, 6 })), Position({ 11, 1 }));
    EXPECT_EQ(find(query("term", { 11, 2 })), Position({ 11, 2 }));
    EXPECT_EQ(find(query("o", { 10, 2 })), Position({ 10, 2 }));
    // Neither "five" nor "six" nor panel 11 holds an o; "nothing here" does.
    EXPECT_EQ(find(query("o", { 10, 5 })), Position({ 12, 1 }));
    // Started at panel 480, panels 1 to 479 are never looked at.
    archive.reads.clear();
    EXPECT_EQ(find(query("term", { 480, 1 })), std::nullopt);
    EXPECT_EQ(archive.reads.firstKey(), 480);
    EXPECT_EQ(find(query("zebra", { 481, 1 })), std::nullopt);
}

TEST_F(Walk, SkipsTheMissingPanelsAndExaminesNothingPast500)
{
    archive.panels[53] = { "found<*>--X" };
    archive.panels[422] = { "later<*>--X" };
    EXPECT_EQ(find(query("found", { 52, 1 })), Position({ 53, 1 }));
    EXPECT_EQ(find(query("later", { 420, 1 })), Position({ 422, 1 }));
    archive.reads.clear();
    EXPECT_EQ(find(query("nothing", { 501, 1 })), std::nullopt);
    EXPECT_TRUE(archive.reads.isEmpty());
    for (int missing : kMissingPanels)
        EXPECT_FALSE(archive.reads.contains(missing));
}

TEST_F(Walk, JoinsTheChosenPartsWithNothingBetweenThem)
{
    // Caption 3 holds every joined term as text, so the panel passes the
    // panel test for each of them.
    archive.panels[5] = { "caption endX<*><=\"example.org\">Yname", "plain<*>--Qbert",
                          "xy endxhttp ynamehttp<*>--Z" };
    // Last letter of the caption text and first letter of the name.
    EXPECT_EQ(find(query("xy", { 1, 1 }, true, true, true)), Position({ 5, 1 }));
    EXPECT_EQ(find(query("xy")), Position({ 5, 3 }));
    // Caption text and link with no name between them.
    EXPECT_EQ(find(query("endxhttp", { 1, 1 }, true, true, false, true)), Position({ 5, 1 }));
    EXPECT_EQ(find(query("endxhttp", { 1, 1 }, true, true, true, true)), Position({ 5, 3 }));
    // Name and link; the plain name has lost its "--".
    EXPECT_EQ(find(query("ynamehttp", { 1, 1 }, true, false, true, true)), Position({ 5, 1 }));
    EXPECT_EQ(find(query("qbert", { 1, 1 }, true, false, true)), Position({ 5, 2 }));
    EXPECT_EQ(find(query("--qbert", { 1, 1 }, true, false, true)), std::nullopt);
    // No part chosen: nothing is searched.
    EXPECT_EQ(find(query("plain", { 1, 1 }, true, false, false, false)), std::nullopt);
}

TEST_F(Walk, AJoinedTermInAPanelThatHoldsItNowhereElseIsNotFound)
{
    // The panel test sees "endX<*>--Yname": no "xy", so the caption is
    // never looked at although its joined parts hold it.
    archive.panels[5] = { "caption endX<*>--Yname" };
    EXPECT_EQ(find(query("xy", { 1, 1 }, true, true, true)), std::nullopt);
}

TEST_F(Walk, MarkupTagsAreSearchableText)
{
    archive.panels[2] = { "just <i>so</i><*>--A", "two <b>words</b><*>--B", "two words<*>--C" };
    EXPECT_EQ(find(query("<I>")), Position({ 2, 1 }));
    EXPECT_EQ(find(query("two words")), Position({ 2, 3 }));
}

TEST_F(Walk, NotesAreMatchedAsTheAsciiNote)
{
    archive.panels[7] = { "sing o/~ along<*>--A", "hum O/\" too<*>--B", "two/three<*>--C" };
    EXPECT_EQ(find(query("sing o/`")), Position({ 7, 1 }));
    EXPECT_EQ(find(query(QStringLiteral("hum ") + kNoteChar)), Position({ 7, 2 }));
    EXPECT_EQ(find(query("tWo/`three")), Position({ 7, 3 }));
    EXPECT_EQ(find(query("o/~")), std::nullopt);
}

TEST_F(Walk, ThePanelTestReadsTheRawFileText)
{
    // A link without a scheme: "http://" exists only in what the caption text adds.
    archive.panels[4] = { "first<*><=\"example.org\">Ann" };
    archive.panels[6] = { "second<*><=\"a\\b.org\">Bo", "see http://x.org/a/b<*>--Cy" };
    EXPECT_EQ(find(query("http://", { 1, 1 }, true, false, false, true)), Position({ 6, 1 }));
    EXPECT_EQ(find(query("a/b.org", { 1, 1 }, true, false, false, true)), std::nullopt);
    archive.panels[6][1] = "a/b.org<*>--Cy";
    EXPECT_EQ(find(query("a/b.org", { 1, 1 }, true, false, false, true)), Position({ 6, 1 }));
}

TEST_F(Walk, CaptionsPastTheFileEndAreEmpty)
{
    archive.panels[8] = { "alpha<*>--A" };
    archive.extraCount[8] = 3;
    EXPECT_EQ(find(query("beta", { 8, 2 }, false)), std::nullopt);
    EXPECT_EQ(find(query("alpha", { 8, 2 })), std::nullopt);
}

TEST_F(Walk, AnEmptyTermListReadsNothingAndFindsNothing)
{
    EXPECT_EQ(find(query(" , ,")), std::nullopt);
    EXPECT_TRUE(archive.reads.isEmpty());
}

TEST_F(Walk, ReadsEachPanelOncePerRunAndCallsTheKeepAlive)
{
    archive.panels[300] = { "needle<*>--A", "needle again<*>--B" };
    CaptionSearch search(archive.source());
    int calls = 0;
    const KeepAlive keepAlive{ [&calls] { ++calls; }, 0 };
    EXPECT_EQ(search.find(query("needle"), keepAlive), Position({ 300, 1 }));
    EXPECT_GE(calls, 300 - 3);
    EXPECT_EQ(search.find(query("needle", { 300, 2 })), Position({ 300, 2 }));
    EXPECT_EQ(search.find(query("haystack")), std::nullopt);
    for (auto it = archive.reads.cbegin(); it != archive.reads.cend(); ++it)
        EXPECT_LE(it.value(), it.key() == 300 ? 2 : 1) << "panel " << it.key();
    EXPECT_EQ(archive.reads.size(), kPanelCount);
    search.clear();
    EXPECT_FALSE(panelCached(search, 300));
}

TEST_F(Walk, HalfASurrogatePairIsLookedForInTheTextItself)
{
    archive.panels[9] = { QStringLiteral("a ") + QString::fromUcs4(U"\U00010400") + QStringLiteral("<*>--A") };
    const SearchQuery q = query(QString(QChar(0xD801)));
    EXPECT_EQ(find(q), plainWalk(archive, q));
    EXPECT_EQ(find(q), Position({ 9, 1 }));
}

TEST(WalkAgreement, MatchesThePlainWalkOverRandomArchives)
{
    const QStringList words{ "Dog", "cat", "o/~", "O/\"", "o/", "two/three", "<i>", "</B>", "ß", "STRASSE",
                             "Ωmega", "ab", "b,a", " ", "--", "http://", "x\\y", "mailto:", "Kelvin" };
    QRandomGenerator rng(2026);
    auto pick = [&] { return words.at(int(rng.bounded(words.size()))); };
    auto phrase = [&](int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += pick() + (rng.bounded(3) ? QStringLiteral(" ") : QString());
        return s;
    };
    for (int round = 0; round < 30; ++round) {
        MemoryArchive archive;
        for (int p : { 1, 2, 51, 53, 200, 419, 422, 499, 500 }) {
            QStringList lines;
            const int n = 1 + int(rng.bounded(6));
            for (int c = 0; c < n; ++c) {
                QString line = phrase(1 + int(rng.bounded(4)));
                switch (rng.bounded(4)) {
                case 0: line += "<*>--" + phrase(1); break;
                case 1: line += "<*>junk<=\"" + phrase(1) + "\">" + phrase(1); break;
                case 2: line += "<*>" + phrase(1) + "<*>" + phrase(1); break;
                default: break;
                }
                lines.append(line);
            }
            archive.panels[p] = lines;
            if (rng.bounded(4) == 0)
                archive.extraCount[p] = 2;
        }
        CaptionSearch search(archive.source());
        for (int i = 0; i < 200; ++i) {
            QString terms = pick();
            if (rng.bounded(2))
                terms += ", " + (rng.bounded(2) ? pick().toUpper() : pick());
            const int flags = 1 + int(rng.bounded(7));
            const Position start{ int(rng.bounded(2) ? 1 : 1 + rng.bounded(500)), 1 + int(rng.bounded(4)) };
            const SearchQuery q = query(terms, start, rng.bounded(2) == 0, flags & 1, flags & 2, flags & 4);
            ASSERT_EQ(search.find(q), plainWalk(archive, q))
                << "round " << round << " terms " << terms.toStdString() << " flags " << flags << " from "
                << start.panel << "/" << start.caption;
        }
    }
}

} // namespace
