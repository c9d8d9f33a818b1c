// The walk over a caption folder whose files it reads itself, ahead of it on
// helper threads (none, one, several), or prepared before any walk: it
// finds what the plain walk finds in the files' converted text; a file it
// cannot read so is asked of the archive's own reader, and only when the
// walk gets to it; what was read is kept for later walks, and a walk that
// ends early has not read far past its end.

#include "captions/ArchiveRules.h"
#include "search/CaptionSearch.h"
#include "search/CaptionSearchForTests.h"
#include "search/SearchRules.h"

#include "PlainWalk.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

namespace {

using namespace zub;
using zub::test::MemoryArchive;
using zub::test::plainWalk;

SearchQuery query(const QString& terms, bool all = true, int flags = 1, Position start = { 1, 1 })
{
    SearchQuery q;
    q.terms = searchTermList(terms);
    q.all = all;
    q.captions = flags & 1;
    q.authors = flags & 2;
    q.links = flags & 4;
    q.start = start;
    return q;
}

class FolderWalk : public ::testing::TestWithParam<int> {
protected:
    QTemporaryDir dir;
    MemoryArchive archive; // the same captions as converted text

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (int p = kFirstPanel; p <= kLastPanel; ++p)
            if (panelExists(p))
                write(p, "nothing here<*>--Nobody");
    }
    // A caption file's bytes, and the same file as the archive converts it.
    void write(int panel, const QByteArray& macRoman)
    {
        QFile file(path(panel));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(macRoman);
        archive.panels[panel] = captionFileText(macRoman).split(kLineEnd);
    }
    QString path(int panel) const { return QDir(dir.path()).filePath(captionFileName(panel)); }
    CaptionSearch search()
    {
        SearchArchive source = archive.source();
        source.captionFolder = [this] { return dir.path(); };
        CaptionSearch s(source);
        s.setReadAheadHelpers(GetParam());
        return s;
    }
};

TEST_P(FolderWalk, FindsWhatThePlainWalkFindsInTheConvertedText)
{
    // MacRoman letters in both cases (É é, Œ œ, ß, Ω), note forms, links,
    // carriage-return line ends.
    const QList<QByteArray> pieces{ "Dog", "cat", "CAF\x83", "caf\x8E", "\xCE", "\xCF", "\xA7", "\xBD", "o/~", "O/\"",
                                    "o/", "two/three", "<i>", " ", "--", "http://", "x\\y", "MAILTO:", "\xD5", "," };
    QRandomGenerator rng(20);
    auto phrase = [&](int n) {
        QByteArray s;
        for (int i = 0; i < n; ++i)
            s += pieces.at(int(rng.bounded(pieces.size()))) + (rng.bounded(3) ? " " : "");
        return s;
    };
    for (int p : { 1, 2, 51, 53, 200, 419, 422, 499, 500 }) {
        QByteArray file;
        for (int c = 0, n = 1 + int(rng.bounded(6)); c < n; ++c) {
            QByteArray line = phrase(1 + int(rng.bounded(4)));
            switch (rng.bounded(3)) {
            case 0: line += "<*>--" + phrase(1); break;
            case 1: line += "<*>junk<=\"" + phrase(1) + "\">" + phrase(1); break;
            default: break;
            }
            file += line + (rng.bounded(4) ? "\r" : "\n");
        }
        write(p, file);
    }
    CaptionSearch walk = search();
    const QStringList terms{ "dog", "CAFÉ", "œ", "STRASSE", "ß", "ω", "o/`", "o/~", "TWo/`three", "http://x/y",
                             "mailto:", "’", "É, cat", "dog,o/" };
    for (int i = 0; i < 400; ++i) {
        const SearchQuery q = query(terms.at(int(rng.bounded(terms.size()))), rng.bounded(2) == 0,
                                    1 + int(rng.bounded(7)), { int(1 + rng.bounded(500)), 1 + int(rng.bounded(3)) });
        ASSERT_EQ(walk.find(q), plainWalk(archive, q)) << q.terms.join(u',').toStdString();
    }
    EXPECT_TRUE(archive.reads.isEmpty()) << "every file was read straight";
}

TEST_P(FolderWalk, AFileNotReadStraightIsAskedOfTheArchiveWhenTheWalkGetsThere)
{
    write(200, "a KITTEN and a dog<*>--Zed");
    write(300, "another kitten<*>--Zed");
    QFile::remove(path(210));
    QFile(path(250)).resize(0);
    QFile::remove(path(260));
    ASSERT_TRUE(QDir().mkpath(path(260))); // a folder where the file should be
    CaptionSearch walk = search();
    EXPECT_EQ(walk.find(query("kitten")), Position({ 200, 1 }));
    EXPECT_TRUE(archive.reads.isEmpty());
    EXPECT_EQ(walk.find(query("kitten", true, 1, { 200, 2 })), Position({ 300, 1 }));
    EXPECT_EQ(archive.reads.keys(), (QList<int>{ 210, 250, 260 }));
    // Kept: a later walk asks for nothing.
    archive.reads.clear();
    EXPECT_EQ(walk.find(query("zebra")), std::nullopt);
    EXPECT_TRUE(archive.reads.isEmpty());
}

TEST_P(FolderWalk, WhatWasReadIsKeptAndAnEarlyHitReadsLittleBeyondIt)
{
    write(2, "an early bird<*>--Ann");
    CaptionSearch walk = search();
    EXPECT_EQ(walk.find(query("early")), Position({ 2, 1 }));
    EXPECT_TRUE(panelCached(walk, 2));
    EXPECT_FALSE(panelCached(walk, 300));
    EXPECT_FALSE(panelCached(walk, 500));

    EXPECT_EQ(walk.find(query("zebra")), std::nullopt);
    for (int p = kFirstPanel; p <= kLastPanel; ++p)
        ASSERT_EQ(panelCached(walk, p), panelExists(p)) << p;
    // The files gone, the texts stay.
    QDir(dir.path()).removeRecursively();
    EXPECT_EQ(walk.find(query("bird")), Position({ 2, 1 }));
    EXPECT_TRUE(archive.reads.isEmpty());
}

TEST_P(FolderWalk, AWalkFromTheMiddleReadsNothingBeforeItsStart)
{
    CaptionSearch walk = search();
    EXPECT_EQ(walk.find(query("nothing", true, 1, { 480, 1 })), Position({ 480, 1 }));
    for (int p = kFirstPanel; p < 480; ++p)
        ASSERT_FALSE(panelCached(walk, p)) << p;
}

TEST_P(FolderWalk, APreparationAsksNothingOfTheArchiveAndAWalkTakesOverFromIt)
{
    write(400, "the NEEDLE<*>--Ann");
    QFile::remove(path(210));
    CaptionSearch walk = search();
    walk.prepareAhead(GetParam());
    // At once, while the helpers are at work.
    EXPECT_EQ(walk.find(query("needle")), Position({ 400, 1 }));
    EXPECT_EQ(archive.reads.keys(), QList<int>{ 210 });
    if (GetParam() > 0) {
        // The rest is prepared without the walk, in any order; a walk that
        // examines nothing collects it.
        auto allCached = [&walk] {
            for (int p = kFirstPanel; p <= kLastPanel; ++p)
                if (panelCached(walk, p) != panelExists(p))
                    return false;
            return true;
        };
        const QDeadlineTimer deadline(20000);
        while (!allCached() && !deadline.hasExpired()) {
            EXPECT_EQ(walk.find(query("needle", true, 1, { 501, 1 })), std::nullopt);
            QThread::msleep(5);
        }
        EXPECT_TRUE(allCached());
    }
    QDir(dir.path()).removeRecursively();
    EXPECT_EQ(walk.find(query("needle")), Position({ 400, 1 }));
    EXPECT_EQ(archive.reads.keys(), QList<int>{ 210 });
    EXPECT_EQ(archive.reads.value(210), 1);
}

TEST_P(FolderWalk, APreparationUnderWayIsStoppedWhenTheTextsAreForgotten)
{
    CaptionSearch walk = search();
    walk.prepareAhead(GetParam());
    walk.clear();
    EXPECT_FALSE(panelCached(walk, 1));
    EXPECT_EQ(walk.find(query("nothing")), Position({ 1, 1 }));
    walk.prepareAhead(GetParam()); // and the search goes while it is under way
}

INSTANTIATE_TEST_SUITE_P(Helpers, FolderWalk, ::testing::Values(0, 1, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Helpers";
                         });

} // namespace
