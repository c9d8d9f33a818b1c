// Our writer against our reader, and the codec through Qt's image I/O.

#include "platform/PictCodec.h"
#include "pict_support.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

namespace {

using pict_test::firstDifference;
using pict_test::patterned;

QByteArray encode(const QImage& image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The EXPECT fails the calling test on a refused write, but the buffer is still returned.
    EXPECT_TRUE(zub::pict::write(image, buffer));
    return buffer.data();
}

class PictRoundTrip : public ::testing::TestWithParam<QSize> {};

TEST_P(PictRoundTrip, ReadsBackTheSamePixels)
{
    const QImage image = patterned(GetParam().width(), GetParam().height());
    const QByteArray file = encode(image);
    EXPECT_EQ(firstDifference(zub::pict::read(file), image), std::string());
    // The same picture without the 512-byte file header.
    EXPECT_EQ(firstDifference(zub::pict::read(file.mid(512)), image), std::string());
}

// 1 and 2 pixels wide give rows under 8 bytes; 62/63 straddle the switch from
// byte to word row counts; 300 has literals longer than one packet.
INSTANTIATE_TEST_SUITE_P(Sizes, PictRoundTrip, ::testing::Values(
    QSize(1, 1), QSize(1, 5), QSize(2, 1), QSize(3, 3), QSize(7, 2), QSize(13, 11),
    QSize(62, 4), QSize(63, 4), QSize(64, 3), QSize(275, 275), QSize(301, 7), QSize(4095, 2)));

TEST(PictWrite, EveryColourSurvives)
{
    // 2048 x 8192 = 16777216 = 2^24 pixels, so y * 2048 + x takes every 24-bit colour exactly
    // once.
    QImage image(2048, 8192, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xFF000000u | uint32_t(y * 2048 + x);
    }
    EXPECT_EQ(firstDifference(zub::pict::read(encode(image)), image), std::string());
}

TEST(PictWrite, TransparencyBecomesWhite)
{
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 0));
    image.setPixel(1, 0, qRgba(0, 0, 0, 128));
    image.setPixel(2, 0, qRgba(10, 20, 30, 255));
    const QImage back = zub::pict::read(encode(image));
    ASSERT_FALSE(back.isNull());
    // Colours are blended over white: alpha 0 gives white, and black at alpha 128 gives 255 - 128
    // = 127 in each channel.
    EXPECT_EQ(back.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(back.pixel(1, 0), qRgb(127, 127, 127));
    EXPECT_EQ(back.pixel(2, 0), qRgb(10, 20, 30));
}

TEST(PictWrite, FileLayout)
{
    const QByteArray file = encode(patterned(5, 4));
    ASSERT_GT(file.size(), 560);
    // The 512-byte file header is all zeros. Then come picSize, a frame of 0, 0, 4, 5 for the
    // 5-wide, 4-tall image, the version opcode 0011 02FF and the header opcode 0C00.
    EXPECT_EQ(file.left(512), QByteArray(512, '\0'));
    EXPECT_EQ(file.mid(514, 8), QByteArray::fromHex("0000000000040005"));
    EXPECT_EQ(file.mid(522, 6), QByteArray::fromHex("001102ff0c00"));
    EXPECT_TRUE(file.contains(QByteArray::fromHex("009a000000ff")));
    EXPECT_EQ(file.right(2), QByteArray::fromHex("00ff"));
    EXPECT_EQ(file.size() % 2, 0);
    const int picSize = (uchar(file[512]) << 8) | uchar(file[513]);
    // picSize holds only the low 16 bits of the length after the 512-byte header.
    EXPECT_EQ(picSize, (file.size() - 512) & 0xFFFF);
}

TEST(PictWrite, RefusesWhatItCannotStore)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(zub::pict::write(QImage(), buffer));
    // An image 4096 pixels wide is refused, while the 4095-wide round trip passes.
    EXPECT_FALSE(zub::pict::write(QImage(4096, 1, QImage::Format_RGB32), buffer));
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    // A device not open for writing is refused.
    EXPECT_FALSE(zub::pict::write(patterned(4, 4), readOnly));
}

TEST(PictSniff, KnowsPicturesWithAndWithoutHeader)
{
    const QByteArray file = encode(patterned(4, 4));
    // 526 bytes are the 512-byte header plus 14 bytes of picSize, frame and version opcode; those
    // 14 bytes alone also pass.
    EXPECT_TRUE(zub::pict::canRead(file.left(526)));
    EXPECT_TRUE(zub::pict::canRead(file.mid(512, 14)));
    EXPECT_FALSE(zub::pict::canRead(file.left(100)));
    // 600 zero bytes are long enough but carry no version opcode.
    EXPECT_FALSE(zub::pict::canRead(QByteArray(600, '\0')));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    patterned(4, 4).save(&buffer, "PNG");
    EXPECT_FALSE(zub::pict::canRead(png));
}

TEST(PictPlugin, QtKnowsTheFormat)
{
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    // Both suffixes are registered for reading; only pict is checked for writing.
    EXPECT_TRUE(readable.contains("pict"));
    EXPECT_TRUE(readable.contains("pct"));
    EXPECT_TRUE(QImageWriter::supportedImageFormats().contains("pict"));
}

TEST(PictPlugin, SavesAndLoadsThroughQt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage image = patterned(37, 21);

    const QString bySuffix = dir.filePath("a.pct");
    ASSERT_TRUE(image.save(bySuffix));
    const QString byFormat = dir.filePath("b.out");
    // b.out has no PICT suffix, so the format is given by name.
    ASSERT_TRUE(image.save(byFormat, "pict"));

    QImageReader reader(byFormat, "pict");
    EXPECT_EQ(firstDifference(reader.read(), image), std::string()) << reader.errorString().toStdString();
    EXPECT_EQ(firstDifference(QImage(bySuffix), image), std::string());

    // Told by content: a misleading extension, and none at all.
    for (const char* name : {"c.png", "d"}) {
        const QString path = dir.filePath(name);
        ASSERT_TRUE(QFile::copy(bySuffix, path));
        QImageReader sniffing(path);
        // The plugin is chosen from the bytes alone, against a .png name and with no suffix at
        // all.
        EXPECT_EQ(sniffing.format(), QByteArray("pict")) << name;
        EXPECT_EQ(firstDifference(sniffing.read(), image), std::string()) << name;
    }
}

} // namespace
