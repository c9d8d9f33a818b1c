// ImageMagick's convert as the independent PICT implementation: we read
// what it writes, and it reads what we write, pixel for pixel.

#include "platform/PictCodec.h"
#include "pict_support.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using pict_test::firstDifference;
using pict_test::patterned;

const QString kConvert = QStringLiteral("/usr/bin/convert");

class WithImageMagick : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(kConvert).isExecutable())
            << "ImageMagick's " << kConvert.toStdString()
            << " is missing: install the Debian package imagemagick to run the PICT interoperability tests";
        ASSERT_TRUE(m_dir.isValid());
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Runs convert; fails the test with its output when it does not succeed.
    void convert(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(kConvert, arguments);
        ASSERT_TRUE(process.waitForFinished(60000)) << "convert did not finish";
        ASSERT_TRUE(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            << "convert " << arguments.join(' ').toStdString() << ": "
            << process.readAll().toStdString();
    }

    QTemporaryDir m_dir;
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage fewColours(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(200, 30, 40), qRgb(20, 90, 250)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colours[(x / 3 + y) % 4 * (x % 7 != 0)]);
    return image;
}

struct MagickCase {
    const char* name;
    QSize size;
    bool fewColours;
    bool lossless; // ImageMagick keeps the colours exactly
    // Quantised palettes have 16-bit entries that are not whole 8-bit values;
    // we take the high byte, ImageMagick rounds down the scaled value.
    int tolerance;
    QStringList options; // given to convert before the output name
};

void PrintTo(const MagickCase& c, std::ostream* os) { *os << c.name; }

class ReadsImageMagick : public WithImageMagick, public ::testing::WithParamInterface<MagickCase> {};

TEST_P(ReadsImageMagick, SamePixelsAsImageMagickDecodes)
{
    const MagickCase& c = GetParam();
    const QImage source = c.fewColours ? fewColours(c.size.width(), c.size.height())
                                       : patterned(c.size.width(), c.size.height());
    QImage input = source;
    if (c.options.contains("alpha")) { // give the picture an alpha channel to store
        input = source.convertToFormat(QImage::Format_ARGB32);
        for (int x = 0; x < input.width(); ++x)
            input.setPixel(x, 0, (input.pixel(x, 0) & 0xFFFFFF) | (uint32_t(x * 37 & 0xFF) << 24));
    }
    ASSERT_TRUE(input.save(path("in.png")));
    QStringList options = c.options;
    options.removeAll("alpha");
    convert(QStringList{path("in.png")} + options + QStringList{"PICT:" + path("magick.pct")});
    convert({path("magick.pct"), "-alpha", "off", "PNG24:" + path("reference.png")});

    const QImage reference(path("reference.png"));
    ASSERT_FALSE(reference.isNull());
    const QImage ours = zub::pict::read(fileBytes(path("magick.pct")));
    ASSERT_FALSE(ours.isNull());
    EXPECT_EQ(firstDifference(ours, reference, c.tolerance), std::string());
    if (c.lossless) {
        EXPECT_EQ(firstDifference(ours, source), std::string());
    }
}

// Palette widths stay at 8 or more and direct ones at 3 or more: ImageMagick
// packs rows even when rowBytes is under 8, which QuickDraw (and ImageMagick's
// own reader) take as unpacked. Widths 63 to 83 get byte row counts from
// ImageMagick where QuickDraw has words.
INSTANTIATE_TEST_SUITE_P(Kinds, ReadsImageMagick, ::testing::Values(
    MagickCase{"TrueColour", QSize(40, 9), false, true, 0, {"-type", "TrueColor"}},
    MagickCase{"TrueColourNarrow", QSize(3, 4), false, true, 0, {"-type", "TrueColor"}},
    MagickCase{"TrueColourByteCounts", QSize(70, 3), false, true, 0, {"-type", "TrueColor"}},
    MagickCase{"TrueColourWide", QSize(300, 5), false, true, 0, {"-type", "TrueColor"}},
    MagickCase{"TrueColourAlpha", QSize(33, 6), false, false, 0, {"-type", "TrueColorAlpha", "alpha"}},
    MagickCase{"Palette", QSize(17, 8), true, true, 0, {"-type", "Palette"}},
    MagickCase{"PaletteMid", QSize(220, 3), true, true, 0, {"-type", "Palette"}},
    MagickCase{"PaletteWide", QSize(260, 4), true, true, 0, {"-type", "Palette"}},
    MagickCase{"Grey", QSize(24, 6), false, false, 0, {"-type", "Grayscale"}},
    MagickCase{"Bilevel", QSize(20, 5), false, false, 0, {"-type", "Bilevel"}},
    MagickCase{"SixteenColours", QSize(64, 8), false, false, 1, {"-colors", "16"}}),
    [](const ::testing::TestParamInfo<MagickCase>& info) { return std::string(info.param.name); });

class ImageMagickReadsOurs : public WithImageMagick, public ::testing::WithParamInterface<QSize> {};

TEST_P(ImageMagickReadsOurs, SamePixels)
{
    const QImage source = patterned(GetParam().width(), GetParam().height(), 7);
    QFile file(path("ours.pct"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(zub::pict::write(source, file));
    file.close();
    convert({path("ours.pct"), "PNG24:" + path("back.png")});
    EXPECT_EQ(firstDifference(QImage(path("back.png")), source), std::string());
}

// ImageMagick 6.9.11 cannot read 32-bit pictures 1 or 2 pixels wide, its own
// included (it takes their rows as unpacked), nor 63 to 66 pixels wide with
// QuickDraw's word row counts; those widths are left out.
INSTANTIATE_TEST_SUITE_P(Sizes, ImageMagickReadsOurs, ::testing::Values(
    QSize(3, 1), QSize(3, 6), QSize(5, 5), QSize(13, 2), QSize(62, 3), QSize(67, 3),
    QSize(275, 275), QSize(600, 40), QSize(1201, 3)));

} // namespace
