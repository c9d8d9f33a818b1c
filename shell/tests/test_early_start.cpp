// Pictures decoded early, off the user-interface thread, are the pictures
// the catalogue would have made itself; what the early reader cannot read
// is still read the usual way.

#include "ScriptedPlatform.h"
#include "TestBundle.h"
#include "shell/EarlyStart.h"
#include "resources/Media.h"
#include "resources/MediaForTests.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace zub::test {
namespace {

class EarlyPictures : public ::testing::Test {
protected:
    // Resets the picture cache before each case, so no picture decoded by an earlier case is
    // reused.
    void SetUp() override
    {
        bundle.install(platform);
        media::resetForTest();
        // Copies, not the linked project folder: some cases damage them.
        for (PictureItem* item : media::pictureItems()) {
            const QString name = QString::fromLatin1(item->file);
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZUB_SOURCE_DIR "/resources/") + name,
                                    QDir(bundle.resourcesFolder()).filePath(name)));
        }
    }
    // Resetting again afterwards leaves no early or cached picture for the next test.
    void TearDown() override { media::resetForTest(); }

    ScriptedPlatform platform;
    TestBundle bundle { false };
};

// The ASSERTs end only this helper, not the calling test; equal pictures must match in format and
// in every pixel, as QImage's == compares them.
void expectSame(const Picture& a, const Picture& b)
{
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(a->format(), b->format());
    EXPECT_TRUE(*a == *b);
}

TEST_F(EarlyPictures, EveryResourceDecodesEarlyAsTheCatalogueDecodesIt)
{
    for (PictureItem* item : media::pictureItems()) {
        SCOPED_TRACE(item->name);
        // The early decode of each copied file must equal what the catalogue's own get() makes
        // from the same file.
        const QImage early = decodeEarly(QDir(bundle.resourcesFolder()).filePath(QString::fromLatin1(item->file)),
                                         item->transparent);
        const Picture usual = item->get();
        expectSame(std::make_shared<QImage>(early), usual);
    }
}

TEST_F(EarlyPictures, AStartHandsTheFirstFrameItsPicturesReady)
{
    // The usual decodes are taken first; the cache is then reset so that the later gets can be
    // served only by the early start.
    std::vector<QImage> usual;
    for (PictureItem* item : media::firstFrameItems()) {
        const Picture picture = item->get();
        ASSERT_TRUE(picture) << item->name;
        usual.push_back(*picture);
    }
    media::resetForTest();
    {
        EarlyStart early(bundle.exePath());
        // While the EarlyStart object lives, every first-frame item holds a pending early result.
        for (PictureItem* item : media::firstFrameItems())
            EXPECT_TRUE(item->early.valid()) << item->name;
    }
    size_t i = 0;
    for (PictureItem* item : media::firstFrameItems()) {
        SCOPED_TRACE(item->name);
        const Picture picture = item->get();
        // The first get takes the early result and leaves it invalid; a second get returns the
        // very same shared picture.
        EXPECT_FALSE(item->early.valid());
        expectSame(picture, std::make_shared<QImage>(usual[i++]));
        EXPECT_EQ(item->get(), picture);
    }
    // The backdrop comes out opaque, the form the screen draws directly.
    EXPECT_EQ(media::crumple1()->format(), QImage::Format_RGB32);
}

TEST_F(EarlyPictures, WhatTheFirstFrameDidNotTakeIsLetGoAndReadWhenNeeded)
{
    {
        EarlyStart early(bundle.exePath());
        // Drawing the first frame takes the backdrop, but the disclaimer's early result is still
        // pending after EarlyStart ends.
        ASSERT_TRUE(media::crumple1());
    }
    const auto items = media::pictureItems();
    const auto disclaimerItem = std::find_if(items.begin(), items.end(), [](const PictureItem* item) {
        return QLatin1String(item->name) == QLatin1String("disclaimer");
    });
    ASSERT_NE(disclaimerItem, items.end());
    ASSERT_TRUE((*disclaimerItem)->early.valid());
    // forgetEarlyPictures drops every pending result, yet the disclaimer is then read from its
    // file at full size, 560 by 130.
    media::forgetEarlyPictures();
    for (PictureItem* item : media::pictureItems())
        EXPECT_FALSE(item->early.valid()) << item->name;
    const Picture disclaimer = media::disclaimer();
    ASSERT_TRUE(disclaimer);
    EXPECT_EQ(disclaimer->size(), QSize(560, 130));
}

TEST_F(EarlyPictures, WhatTheEarlyReaderLeavesIsReadAsAlways)
{
    // A backdrop file holding a PNG: the early reader leaves it, Qt reads it.
    const QString backdrop = QDir(bundle.resourcesFolder()).filePath(QStringLiteral("crumple.gif"));
    // Every pixel is fully transparent; once flattened onto white, the backdrop reads as white
    // anywhere, as the check of pixel (3, 3) shows.
    QImage png(30, 20, QImage::Format_ARGB32);
    png.fill(qRgba(10, 20, 30, 0));
    ASSERT_TRUE(QFile::remove(backdrop));
    ASSERT_TRUE(png.save(backdrop, "PNG"));
    // A damaged front picture: neither reader makes anything of it.
    const QString front = QDir(bundle.resourcesFolder()).filePath(QStringLiteral("zubfront.pct"));
    ASSERT_TRUE(QFile::remove(front));
    QFile damaged(front);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // 600 copies of one byte value, which no reader turns into a picture, so zubfront stays null.
    damaged.write(QByteArray(600, '\x11'));
    damaged.close();

    EarlyStart early(bundle.exePath());
    const Picture read = media::crumple1();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), QSize(30, 20));
    EXPECT_EQ(read->pixel(3, 3), qRgb(255, 255, 255));
    EXPECT_FALSE(media::zubfront());
}

TEST_F(EarlyPictures, AFileFarLargerThanAnyPictureIsLeftToQt)
{
    // The backdrop followed by padding past 64 MiB: not read whole early,
    // still read (by Qt, which stops at the picture's end) when it is used.
    const QString backdrop = QDir(bundle.resourcesFolder()).filePath(QStringLiteral("crumple.gif"));
    QFile file(backdrop);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Append));
    // A total size of 64 MiB plus one byte makes decodeEarly return a null image, while Qt still
    // reads the 600 by 900 picture at the start of the file.
    ASSERT_TRUE(file.resize(64 * 1024 * 1024 + 1));
    file.close();
    EXPECT_TRUE(decodeEarly(backdrop, false).isNull());
    const Picture read = media::crumple1();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), QSize(600, 900));
}

TEST_F(EarlyPictures, ABundleWithoutResourcesStartsWithoutThem)
{
    TestBundle bare{ false };
    // With the resources folder removed, the start still completes and leaves both the backdrop
    // and the front picture null.
    QDir(bare.resourcesFolder()).removeRecursively();
    bare.install(platform);
    EarlyStart early(bare.exePath());
    EXPECT_FALSE(media::crumple1());
    EXPECT_FALSE(media::zubfront());
}

TEST(FlattenOntoWhite, TransparencyBecomesWhiteAndThePictureOpaque)
{
    struct Case {
        QRgb in;
        QRgb out;
    };
    // Each case blends over white as out = in × a + 255 × (1 − a): black at alpha 128 gives 255 ×
    // 127/255 = 127, and (255, 0, 100) at alpha 51 gives 255, 0 + 204 = 204 and 20 + 204 = 224.
    const Case cases[] = {
        { qRgba(0, 0, 0, 0), qRgb(255, 255, 255) },
        { qRgba(12, 34, 56, 255), qRgb(12, 34, 56) },
        { qRgba(0, 0, 0, 128), qRgb(127, 127, 127) },
        { qRgba(255, 0, 100, 51), qRgb(255, 204, 224) },
    };
    for (const Case& c : cases) {
        QImage image(2, 1, QImage::Format_ARGB32);
        image.fill(c.in);
        flattenOntoWhite(image);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_EQ(image.pixel(1, 0), c.out) << std::hex << c.in;
    }
    // An opaque RGB888 picture changes only its format; its pixels come out unchanged.
    QImage opaque(2, 2, QImage::Format_RGB888);
    opaque.fill(qRgb(1, 2, 3));
    flattenOntoWhite(opaque);
    EXPECT_EQ(opaque.format(), QImage::Format_RGB32);
    EXPECT_EQ(opaque.pixel(0, 0), qRgb(1, 2, 3));
}

} // namespace
} // namespace zub::test
