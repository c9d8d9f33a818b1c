// "Save as PICT": the composed picture's size and places, its file name,
// the file decoded by ImageMagick, replacing, and failures.

#include "FileSizeLimit.h"
#include "ScriptedPlatform.h"
#include "printing/SavedPicture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace zub {
namespace {

// ImageMagick's converter; decode() checks it is executable.
const QString kConvert = QStringLiteral("/usr/bin/convert");

QImage solid(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A green block in a white frame whose white is transparent, as the rights picture is.
QImage rightsPicture()
{
    // ARGB32 is needed before alpha can be set. The green fills x 3–115 and y 3–42, a 113 × 40
    // block with a 3-pixel white frame; the pure-white frame pixels then become fully transparent.
    QImage image = solid(119, 46, Qt::white).convertToFormat(QImage::Format_ARGB32);
    for (int y = 3; y < 43; ++y)
        for (int x = 3; x < 116; ++x)
            image.setPixel(x, y, qRgb(0, 160, 0));
    for (int y = 0; y < 46; ++y)
        for (int x = 0; x < 119; ++x)
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image;
}

// A red 275-square panel, a blue caption 572 wide, and the rights picture with its corner at (23,
// 207). expectPlaces finds its green at (26, 210), which is that corner plus the 3-pixel frame.
SavedPictureParts parts(int panel = 12, int caption = 3, int captionHeight = 40)
{
    return { panel, caption, solid(275, 275, Qt::red), solid(572, captionHeight, Qt::blue), rightsPicture(),
             QPoint(23, 207) };
}

// The union of every pixel exactly equal to the colour; a null rectangle if none matches.
QRect boxOf(const QImage& image, QRgb colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The places every saved picture has, checked on `image`.
void expectPlaces(const QImage& image, int captionHeight)
{
    // The panel sits at y 5 and is 275 high, ending at 280, and the caption starts at 285. Height
    // is the caption height plus 290, leaving 5 rows below it.
    ASSERT_EQ(image.size(), QSize(600, captionHeight + 290));
    // The panel is centred: (600 − 275) / 2 = 162.5, placed at 162.
    EXPECT_EQ(boxOf(image, qRgb(255, 0, 0)), QRect(162, 5, 275, 275));
    // The caption is centred: (600 − 572) / 2 = 14.
    EXPECT_EQ(boxOf(image, qRgb(0, 0, 255)), QRect(14, 285, 572, captionHeight));
    EXPECT_EQ(boxOf(image, qRgb(0, 160, 0)), QRect(26, 210, 113, 40));
    // A transparent frame pixel must show white, not the rights picture's colour.
    EXPECT_EQ(image.pixel(24, 208), qRgb(255, 255, 255)) << "the rights picture's white is left out";
    EXPECT_EQ(image.pixel(599, captionHeight + 289), qRgb(255, 255, 255));
}

TEST(SavedPicture, FileNamesAndLabelPlace)
{
    EXPECT_EQ(savedPictureName(12, 3), QStringLiteral("ZUB_012-003.pct"));
    EXPECT_EQ(savedPictureName(500, 100), QStringLiteral("ZUB_500-100.pct"));
    EXPECT_EQ(savedPictureName(1, 1), QStringLiteral("ZUB_001-001.pct"));

    struct Case { double width; int left; };
    // The expected values match (163 − width) / 2 with the fraction dropped toward zero, for
    // example 80.5 → 41.25 → 41 and 170 → −3.5 → −3. No clamp at zero is expected.
    for (const Case c : { Case { 100, 31 }, Case { 100.9, 31 }, Case { 0, 81 }, Case { 80.5, 41 }, Case { 163, 0 },
                          Case { 170, -3 } })
        EXPECT_EQ(savedLabelLeft(c.width), c.left) << c.width;
}

TEST(SavedPicture, PanelCaptionLabelAndRightsPictureAtTheirPlaces)
{
    // Heights of 1 and 117 check that the canvas height follows the caption.
    for (int captionHeight : { 40, 1, 117 }) {
        const QImage image = composeSavedPicture(parts(12, 3, captionHeight));
        expectPlaces(image, captionHeight);
    }

    // The label: black ink in the margin left of the panel, on baseline 30.
    const QImage image = composeSavedPicture(parts());
    QRect ink;
    // Dark pixels in the top 60 rows of the 162-pixel margin left of the panel.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 162; ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.bottom(), 30);
    EXPECT_GE(ink.bottom(), 28);
    EXPECT_GE(ink.top(), 14);
    // A left-plus-right sum of 162 puts the ink's centre at 81, the middle of that margin.
    EXPECT_NEAR(ink.left() + ink.right(), 162, 6) << "centred in the margin";

    // Wider caption pictures are centred too.
    SavedPictureParts narrow = parts();
    // The width is odd: (600 − 401) / 2 = 99.5, placed at 99.
    narrow.captionPicture = solid(401, 40, Qt::blue);
    EXPECT_EQ(boxOf(composeSavedPicture(narrow), qRgb(0, 0, 255)), QRect(99, 285, 401, 40));
}

class SaveToDesktop : public ::testing::Test {
protected:
    // Each test gets its own Desktop folder inside the temporary directory, and the scripted
    // platform reports it as the desktop.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        desktop = dir.filePath(QStringLiteral("Desktop"));
        ASSERT_TRUE(QDir().mkpath(desktop));
        platform.desktop = desktop;
    }

    QStringList desktopFiles() const
    {
        // Hidden entries are listed too, so a stray file left by a save would fail the
        // comparisons.
        return QDir(desktop).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Decodes with ImageMagick, independently of our reader.
    QImage decode(const QString& path)
    {
        // EXPECT rather than ASSERT because this helper returns a value; without the tool, the
        // decoded image comes back null and the checks that follow fail.
        EXPECT_TRUE(QFileInfo(kConvert).isExecutable()) << "install the Debian package imagemagick";
        const QString png = dir.filePath(QStringLiteral("decoded.png"));
        // An earlier decode is removed so a stale PNG cannot stand in for this one.
        QFile::remove(png);
        QProcess convert;
        convert.setProcessChannelMode(QProcess::MergedChannels);
        convert.start(kConvert, { path, png });
        EXPECT_TRUE(convert.waitForFinished(60000));
        EXPECT_EQ(convert.exitCode(), 0) << convert.readAll().toStdString();
        // Converted to RGB32 so its pixels compare directly with the composed picture.
        return QImage(png).convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir dir;
    QString desktop;
    test::ScriptedPlatform platform;
};

TEST_F(SaveToDesktop, WritesAPictFileThatImageMagickReads)
{
    savePictureToDesktop(platform, parts(12, 3, 40));
    EXPECT_TRUE(platform.alerts.isEmpty());
    EXPECT_EQ(desktopFiles(), QStringList { "ZUB_012-003.pct" });
    const QImage decoded = decode(QDir(desktop).filePath(QStringLiteral("ZUB_012-003.pct")));
    expectPlaces(decoded, 40);
    const QImage composed = composeSavedPicture(parts(12, 3, 40));
    int differing = 0;
    for (int y = 0; y < composed.height(); ++y)
        for (int x = 0; x < composed.width(); ++x)
            if (decoded.pixel(x, y) != composed.pixel(x, y) && differing++ < 5)
                ADD_FAILURE() << x << "," << y << " " << std::hex << decoded.pixel(x, y) << " " << composed.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(SaveToDesktop, SavingAgainReplacesTheFile)
{
    savePictureToDesktop(platform, parts(500, 100, 40));
    // The second save has a taller caption, so the file's places show which save it holds.
    savePictureToDesktop(platform, parts(500, 100, 90));
    EXPECT_TRUE(platform.alerts.isEmpty());
    EXPECT_EQ(desktopFiles(), QStringList { "ZUB_500-100.pct" });
    expectPlaces(decode(QDir(desktop).filePath(QStringLiteral("ZUB_500-100.pct"))), 90);
}

TEST_F(SaveToDesktop, UnwritableDesktopAlerts)
{
    struct Case { const char* why; QString desktop; };
    const QString aFile = dir.filePath(QStringLiteral("plain-file"));
    QFile file(aFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The desktop is a plain file, a path that does not exist, or an empty string; each must give
    // exactly one caution alert.
    for (const Case& c : { Case { "a file, not a folder", aFile }, Case { "missing", dir.filePath("gone") },
                           Case { "none", QString() } }) {
        platform.alerts.clear();
        platform.desktop = c.desktop;
        savePictureToDesktop(platform, parts());
        ASSERT_EQ(platform.alerts.size(), 1) << c.why;
        EXPECT_EQ(platform.alerts[0].kind, QStringLiteral("caution"));
        EXPECT_EQ(platform.alerts[0].title, QStringLiteral("This sucks"));
        EXPECT_EQ(platform.alerts[0].message, QStringLiteral("Couldn't save the file"));
    }
    EXPECT_TRUE(desktopFiles().isEmpty());

    // A folder of the file's name cannot be replaced.
    platform.alerts.clear();
    platform.desktop = desktop;
    // A folder already holds the file's name; the save must alert and leave the folder in place.
    ASSERT_TRUE(QDir(desktop).mkdir(QStringLiteral("ZUB_012-003.pct")));
    savePictureToDesktop(platform, parts());
    EXPECT_EQ(platform.alerts.size(), 1);
    EXPECT_EQ(desktopFiles(), QStringList { "ZUB_012-003.pct" });
}

TEST_F(SaveToDesktop, FailedWriteLeavesTheEarlierFileWhole)
{
    const QString path = QDir(desktop).filePath(QStringLiteral("ZUB_012-003.pct"));
    savePictureToDesktop(platform, parts());
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray before = earlier.readAll();
    earlier.close();

    // Too wide for a PICT row: the writer refuses it part way.
    EXPECT_FALSE(writePictFile(solid(5000, 10, Qt::blue), path));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), before);
    EXPECT_EQ(desktopFiles(), QStringList { "ZUB_012-003.pct" });
}

TEST_F(SaveToDesktop, AFullDiskLeavesTheEarlierPictureWholeAndSaysSo)
{
    const QString path = QDir(desktop).filePath(QStringLiteral("ZUB_012-003.pct"));
    savePictureToDesktop(platform, parts(12, 3, 1));
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray before = earlier.readAll();
    earlier.close();

    // A small picture fits in one write buffer: its writing fails only when
    // the file is closed. No room; room for the file header; nearly all.
    for (const rlim_t room : { rlim_t(0), rlim_t(64), rlim_t(before.size() - 1) }) {
        platform.alerts.clear();
        {
            // The limit holds only inside this block, so the checks below run without it.
            test::FileSizeLimit full(room);
            ASSERT_TRUE(full.ok());
            savePictureToDesktop(platform, parts(12, 3, 1));
        }
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), before) << "room for " << room << " bytes";
        earlier.close();
        // No partial or temporary file may remain beside the earlier one.
        EXPECT_EQ(desktopFiles(), QStringList { "ZUB_012-003.pct" });
        ASSERT_EQ(platform.alerts.size(), 1) << "room for " << room << " bytes";
        EXPECT_EQ(platform.alerts[0].title, QStringLiteral("This sucks"));
        EXPECT_EQ(platform.alerts[0].message, QStringLiteral("Couldn't save the file"));
    }
}

} // namespace
} // namespace zub
