// The media accessors: one shared object per item, pictures looked for
// again until found, sounds tried once, sounds released at the end.

#include "ScriptedPlatform.h"
#include "TestBundle.h"
#include "platform/SoundFile.h"
#include "resources/Media.h"
#include "resources/MediaForTests.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

namespace zub::test {
namespace {

// The items are file-static and keep what they loaded across tests, so each test starts and ends
// with a reset. Installing the bundle points the scripted platform's executable path at it, so
// resourceFolder resolves to the bundle's Resources.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        bundle.install(platform);
        media::resetForTest();
    }
    void TearDown() override { media::resetForTest(); }
    void putResource(const char* name)
    {
        // Copies from the source tree's resources into the bundle, under the same file name.
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZUB_SOURCE_DIR "/resources/") + QString::fromLatin1(name),
                                bundle.resourcesFolder() + QLatin1Char('/') + QString::fromLatin1(name)));
    }

    ScriptedPlatform platform;
    TestBundle bundle { false }; // an empty Resources folder
};

TEST_F(Catalogue, PictureIsLoadedOnceAndSharedWithItsWhiteMadeTransparent)
{
    putResource("upcap.pct");
    const Picture first = media::upcap();
    ASSERT_TRUE(first);
    EXPECT_EQ(media::upcap(), first);
    // The file's corner is pure white, so after preparation it is fully transparent.
    EXPECT_EQ(qAlpha(first->pixel(0, 0)), 0);
}

TEST_F(Catalogue, BackdropAndDisclaimerKeepTheirWhite)
{
    putResource("crumple.gif");
    putResource("disclaimer.pct");
    ASSERT_TRUE(media::crumple1());
    ASSERT_TRUE(media::disclaimer());
    // Both rows are flagged to keep their white, so they are flattened and stay opaque.
    EXPECT_EQ(qAlpha(media::disclaimer()->pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(media::crumple1()->pixel(0, 0)), 255);
}

TEST_F(Catalogue, MissingPictureIsFoundOnceItIsInPlace)
{
    EXPECT_FALSE(media::weblink());
    // A second miss shows that the null result was not kept.
    EXPECT_FALSE(media::weblink());
    putResource("weblink.pct");
    const Picture found = media::weblink();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->size(), QSize(35, 25));
}

TEST_F(Catalogue, SoundGetsOneAttemptPerRun)
{
    EXPECT_FALSE(media::capt_meow());
    putResource("capt_meow.wav");
    // The first call already set loaded, so the copied file is not tried again in this run.
    EXPECT_FALSE(media::capt_meow());
    EXPECT_TRUE(media::soundItem(QStringLiteral("capt_meow"))->loaded);
}

TEST_F(Catalogue, SoundIsOneSharedObjectAndReleasedAtTheEnd)
{
    putResource("intro_gwarHorny.AIFF");
    const SoundRef first = media::intro_gwarHorny();
    ASSERT_TRUE(first);
    EXPECT_EQ(media::intro_gwarHorny(), first);
    // The scripted platform records each open; one entry means the second call reused the kept
    // sound.
    EXPECT_EQ(platform.openedSounds.size(), 1);
    media::releaseSounds();
    for (SoundItem* item : media::soundItems())
        EXPECT_FALSE(item->permaSound) << item->name;
}

TEST_F(Catalogue, NoResourceFolderGivesNothing)
{
    // Without the folder, resourceFolder is empty, and both kinds of item give null before any
    // file is opened.
    QDir(bundle.resourcesFolder()).removeRecursively();
    EXPECT_FALSE(media::zubfront());
    EXPECT_FALSE(media::quit_work());
}

TEST(CatalogueTable, HoldsTheItemsUnderTheirFileNames)
{
    // These counts follow the table rows and must change with them.
    EXPECT_EQ(media::pictureItems().size(), 22u);
    EXPECT_EQ(media::soundItems().size(), 54u);
    int wav = 0, aif = 0, bare = 0, upper = 0;
    for (SoundItem* item : media::soundItems()) {
        const QString file = QString::fromLatin1(item->file);
        wav += file.endsWith(QStringLiteral(".wav"));
        aif += file.endsWith(QStringLiteral(".aif"));
        upper += file.endsWith(QStringLiteral(".AIFF"));
        bare += !file.contains(QLatin1Char('.'));
    }
    EXPECT_EQ(wav, 6);
    EXPECT_EQ(aif, 42);
    EXPECT_EQ(upper, 2);
    EXPECT_EQ(bare, 4);
}

TEST(BuiltBundle, EveryCatalogueFileIsInTheBundleAndOpens)
{
    // Checks the built bundle rather than the source tree, using Qt's readers and the sound
    // decoder directly instead of the catalogue.
    const QDir resources(QStringLiteral(ZUB_BUNDLE_DIR "/Resources"));
    for (PictureItem* item : media::pictureItems()) {
        const QString path = resources.filePath(QString::fromLatin1(item->file));
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        EXPECT_FALSE(reader.read().isNull()) << item->file;
    }
    for (SoundItem* item : media::soundItems()) {
        const QString path = resources.filePath(QString::fromLatin1(item->file));
        EXPECT_TRUE(decodeSoundFile(path).isValid()) << item->file;
    }
}

} // namespace
} // namespace zub::test
