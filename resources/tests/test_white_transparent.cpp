// Making white transparent gives the same premultiplied picture whatever
// format the picture was read in: opaque (as the GIF reader gives it), with
// an alpha channel, or indexed.

#include "resources/Media.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Every pixel judged on its colour as read: pure white (any alpha) becomes
// fully transparent, everything else is premultiplied.
QImage expected(const QImage& source)
{
    QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    QImage out(argb.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            reinterpret_cast<QRgb*>(out.scanLine(y))[x] =
                (c & 0x00FFFFFFu) == 0x00FFFFFFu ? 0 : qPremultiply(c);
        }
    return out;
}

// A picture with white, near-white, black, colours and (where the format
// has alpha) see-through pixels, in `format`.
QImage sample(QImage::Format format)
{
    QImage argb(37, 5, QImage::Format_ARGB32);
    const QRgb colours[] = { 0xFFFFFFFFu, 0xFFFFFFFEu, 0xFF000000u, 0xFF336699u, 0x80FFFFFFu,
                             0x80336699u, 0x00000000u, 0xFFFEFFFFu, 0x01020304u };
    int k = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            argb.setPixel(x, y, colours[k++ % std::size(colours)]);
    return argb.convertToFormat(format);
}

class WhiteTransparent : public ::testing::TestWithParam<QImage::Format> {};

TEST_P(WhiteTransparent, SamePixelsWhateverTheFormatRead)
{
    const QImage source = sample(GetParam());
    QImage picture = source;
    zub::makeWhiteTransparent(picture);
    EXPECT_EQ(picture.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(picture == expected(source)) << "format " << int(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Formats, WhiteTransparent, ::testing::Values(
    QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
    QImage::Format_Indexed8, QImage::Format_RGB888));

TEST(WhiteTransparentShared, AnotherCopyOfThePictureIsLeftAlone)
{
    const QImage source = sample(QImage::Format_RGB32);
    const QImage keep = source;
    QImage picture = source;
    zub::makeWhiteTransparent(picture);
    EXPECT_EQ(keep.format(), QImage::Format_RGB32);
    EXPECT_TRUE(keep == sample(QImage::Format_RGB32));
}

} // namespace
