// Pictures assembled byte by byte: the kinds our writer never makes.

#include "platform/PictCodec.h"
#include "pict_support.h"

#include <gtest/gtest.h>

namespace {

using pict_test::Builder;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// Forces the alpha byte to full, so pixels compare against the opaque constants whatever alpha the
// decoded image format keeps.
QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y) | 0xFF000000u;
}

TEST(PictHandmade, VersionOneBitsRectWithOpcodesToSkip)
{
    Builder b(1, 16, 2, false);
    // The reader has to step over each of these opcodes by its own length rule; one byte too many
    // or too few would misplace the 0x90 opcode that follows.
    b.op(0x01).u16(10).rect(0, 0, 2, 16);     // clip region
    b.op(0x03).u16(21);                       // text font
    b.op(0x28).u16(5).u16(5).u8(3).bytes("abc"); // long text
    b.op(0xA0).u16(100);                      // short comment
    b.op(0xA1).u16(100).u16(3).bytes("xyz");  // long comment
    b.op(0x90).u16(2).rect(0, 0, 2, 16).rect(0, 0, 2, 16).rect(0, 0, 2, 16).u16(0);
    b.u8(0x80).u8(0x01).u8(0xFF).u8(0x00);    // rowBytes 2 < 8: rows stored as they are
    // Set bits are black. Row 0 is 0x80 0x01, so only pixels 0 and 15 are black. Row 1 is 0xFF
    // 0x00, so pixels 0 to 7 are black and 8 onwards white.
    const QImage image = zub::pict::read(b.finish());
    ASSERT_EQ(image.size(), QSize(16, 2));
    EXPECT_EQ(at(image, 0, 0), kBlack);
    EXPECT_EQ(at(image, 1, 0), kWhite);
    EXPECT_EQ(at(image, 15, 0), kBlack);
    EXPECT_EQ(at(image, 7, 1), kBlack);
    EXPECT_EQ(at(image, 8, 1), kWhite);
}

TEST(PictHandmade, VersionOnePackBitsRectWithRunsAndLiterals)
{
    Builder b(1, 64, 2);
    b.op(0x98).u16(8).rect(0, 0, 2, 64).rect(0, 0, 2, 64).rect(0, 0, 2, 64).u16(0);
    b.u8(7).u8(0xFD).u8(0xFF).u8(0x03).u8(0x0F).u8(0x00).u8(0xAA).u8(0x01); // 4 x FF, 0F 00 AA 01
    b.u8(2).u8(0xF9).u8(0x00);                                             // 8 x 00
    // With rowBytes 8 the rows are packed, each after a count byte. In row 0, 0xFD runs FF four
    // times over pixels 0 to 31, 0x0F leaves 32 to 35 white and 36 to 39 black, 0xAA makes 48
    // black and 49 white, and 0x01 blackens only 63. Row 1's 0xF9 runs eight zero bytes.
    const QImage image = zub::pict::read(b.finish());
    ASSERT_EQ(image.size(), QSize(64, 2));
    EXPECT_EQ(at(image, 31, 0), kBlack);
    EXPECT_EQ(at(image, 32, 0), kWhite);
    EXPECT_EQ(at(image, 36, 0), kBlack);
    EXPECT_EQ(at(image, 48, 0), kBlack);
    EXPECT_EQ(at(image, 49, 0), kWhite);
    EXPECT_EQ(at(image, 63, 0), kBlack);
    EXPECT_EQ(at(image, 63, 1), kWhite);
}

struct IndexedCase {
    int bits;
    int width;
    bool deviceTable;
};

class PictIndexed : public ::testing::TestWithParam<IndexedCase> {};

// Index of pixel (x, y) in the indexed fixtures.
int indexAt(int x, int y, int bits)
{
    // Steps through every index as x and y move; for example x 2, y 1 at 2 bits gives 7 % 4 = 3.
    return (x * 3 + y) % (1 << bits);
}

TEST_P(PictIndexed, ColourTableGivesThePixels)
{
    const auto [bits, width, device] = GetParam();
    const int height = 3;
    // Rows are rounded up to whole 16-bit words: 33 pixels at 4 bits are 132 bits, and (132 + 15)
    // / 16 = 9 words, which is 18 bytes.
    const int rowBytes = ((width * bits + 15) / 16) * 2;
    std::vector<QRgb> colours;
    for (int i = 0; i < (1 << bits); ++i)
        colours.push_back(qRgb(i * 7 % 256, 255 - i, i * 13 % 256));

    Builder b(2, width, height);
    b.op(0x98).pixMap(rowBytes, height, width, 0, 0, bits, 1, bits).colourTable(colours, device);
    b.rect(0, 0, height, width).rect(0, 0, height, width).u16(0);
    for (int y = 0; y < height; ++y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            const int bit = x * bits;
            // Pixels fill each byte from the high bits down: a 2-bit pixel at x 3 starts at bit 6,
            // goes in byte 0 and is shifted by 8 - 2 - 6 = 0.
            row[bit / 8] = char(row[bit / 8] | (indexAt(x, y, bits) << (8 - bits - bit % 8)));
        }
        // Rows under 8 bytes are written as they are, matching the reader's rule that such rows
        // carry no packing.
        if (rowBytes < 8)
            b.bytes(row);
        else
            b.literalRow(row, rowBytes);
    }
    const QImage image = zub::pict::read(b.finish());
    ASSERT_EQ(image.size(), QSize(width, height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(at(image, x, y), colours[size_t(indexAt(x, y, bits))] | 0xFF000000u) << x << "," << y;
}

// Covers every indexed depth, both table kinds, widths that end mid-byte, and rows of 6 and 2
// bytes that stay unpacked.
INSTANTIATE_TEST_SUITE_P(Depths, PictIndexed, ::testing::Values(
    IndexedCase{1, 70, false}, IndexedCase{2, 40, true}, IndexedCase{4, 33, false},
    IndexedCase{8, 300, true}, IndexedCase{8, 5, false}, IndexedCase{4, 3, true}));

TEST(PictHandmade, SixteenBitWordPackBits)
{
    const int width = 6;
    Builder b(2, width, 1);
    b.op(0x9A).u32(0xFF).pixMap(12, 1, width, 3, 16, 16, 3, 5);
    b.rect(0, 0, 1, width).rect(0, 0, 1, width).u16(0);
    // A run of three words 0x7C00 (red), then literal 0x03E0 (green), 0x001F, 0x4210.
    b.u8(10).u8(0xFE).u16(0x7C00).u8(0x02).u16(0x03E0).u16(0x001F).u16(0x4210);
    // The count 10 covers a header, one word, a header and three words. 0xFE runs 3 words and 0x02
    // gives 3 literal words, 6 pixels in all. Each channel has 5 bits; 0x4210 holds 16 in each and
    // is expected as 132.
    const QImage image = zub::pict::read(b.finish());
    ASSERT_EQ(image.size(), QSize(width, 1));
    EXPECT_EQ(at(image, 2, 0), qRgb(255, 0, 0));
    EXPECT_EQ(at(image, 3, 0), qRgb(0, 255, 0));
    EXPECT_EQ(at(image, 4, 0), qRgb(0, 0, 255));
    EXPECT_EQ(at(image, 5, 0), qRgb(132, 132, 132));
}

TEST(PictHandmade, ThirtyTwoBitFourPlanesIgnoresAlpha)
{
    Builder b(2, 2, 1);
    b.op(0x9A).u32(0xFF).pixMap(8, 1, 2, 4, 16, 32, 4, 8);
    b.rect(0, 0, 1, 2).rect(0, 0, 1, 2).u16(0);
    b.literalRow(QByteArray::fromHex("00ff" "1020" "3040" "5060"), 8); // A, R, G, B planes
    const QImage image = zub::pict::read(b.finish());
    ASSERT_EQ(image.size(), QSize(2, 1));
    // Pixel 0's alpha byte is 00 and pixel 1's is FF, yet both come back opaque with their
    // colours, so the alpha plane is read past and not applied.
    EXPECT_EQ(at(image, 0, 0), qRgb(0x10, 0x30, 0x50));
    EXPECT_EQ(at(image, 1, 0), qRgb(0x20, 0x40, 0x60));
}

TEST(PictHandmade, ThirtyTwoBitUnpackedKinds)
{
    Builder narrow(2, 1, 1); // rowBytes 4 < 8: one xRGB pixel as it is
    narrow.op(0x9A).u32(0xFF).pixMap(4, 1, 1, 4, 16, 32, 3, 8);
    narrow.rect(0, 0, 1, 1).rect(0, 0, 1, 1).u16(0).bytes(QByteArray::fromHex("00112233"));
    EXPECT_EQ(at(zub::pict::read(narrow.finish()), 0, 0), qRgb(0x11, 0x22, 0x33));

    Builder padDropped(2, 3, 1); // packType 2: RGB triples, no counts
    padDropped.op(0x9A).u32(0xFF).pixMap(12, 1, 3, 2, 16, 32, 3, 8);
    padDropped.rect(0, 0, 1, 3).rect(0, 0, 1, 3).u16(0).bytes(QByteArray::fromHex("010203040506070809"));
    const QImage image = zub::pict::read(padDropped.finish());
    ASSERT_EQ(image.size(), QSize(3, 1));
    // With packType 2 each pixel is three bytes, so pixel 2 is bytes 7, 8 and 9 of the row.
    EXPECT_EQ(at(image, 2, 0), qRgb(7, 8, 9));
}

TEST(PictHandmade, BitsRectPixMapWithShortRows)
{
    Builder b(2, 4, 2);
    b.op(0x90).pixMap(4, 2, 4, 0, 0, 8, 1, 8).colourTable({qRgb(1, 2, 3), qRgb(200, 100, 50)});
    b.rect(0, 0, 2, 4).rect(0, 0, 2, 4).u16(0).bytes(QByteArray::fromHex("00010001" "01010000"));
    const QImage image = zub::pict::read(b.finish());
    // Rows of 4 bytes are stored as they are. Row 0 is 00 01 00 01 and row 1 is 01 01 00 00, so
    // table entry 1 lands at (1, 0) and at (0, 1).
    ASSERT_EQ(image.size(), QSize(4, 2));
    EXPECT_EQ(at(image, 1, 0), qRgb(200, 100, 50));
    EXPECT_EQ(at(image, 2, 0), qRgb(1, 2, 3));
    EXPECT_EQ(at(image, 0, 1), qRgb(200, 100, 50));
}

TEST(PictHandmade, RowCountsAsBytesDespiteWideRows)
{
    // rowBytes 280 calls for word counts; some writers use bytes regardless.
    const int width = 70;
    Builder b(2, width, 2);
    b.op(0x9A).u32(0xFF).pixMap(4 * width, 2, width, 4, 16, 32, 3, 8);
    b.rect(0, 0, 2, width).rect(0, 0, 2, width).u16(0);
    for (int y = 0; y < 2; ++y)
        b.u8(6).u8(0xBB).u8(0x11 * (y + 1)).u8(0xBB).u8(0x22).u8(0xBB).u8(0x33); // 3 runs of 70
    const QImage image = zub::pict::read(b.finish());
    ASSERT_EQ(image.size(), QSize(width, 2));
    // 0xBB runs 70 bytes, one run per plane, and row 1's red is 0x11 * 2 = 0x22. Read as a word
    // count, 06 BB would promise 1723 bytes.
    EXPECT_EQ(at(image, 69, 1), qRgb(0x22, 0x22, 0x33));
}

TEST(PictHandmade, SourceAndDestinationPlaceTheImage)
{
    // Frame at (10, 20); a 2x2 source part of a 4x2 pixmap is drawn doubled at
    // (12, 21) in picture coordinates.
    Builder b(2, 6, 5, true, 10, 20);
    b.op(0x98).pixMap(4, 2, 4, 0, 0, 8, 1, 8).colourTable({kWhite, qRgb(255, 0, 0), qRgb(0, 0, 255)});
    b.rect(0, 1, 2, 3).rect(12, 21, 16, 25).u16(0);
    b.bytes(QByteArray::fromHex("00010200" "00020100"));
    const QImage image = zub::pict::read(b.finish());
    ASSERT_EQ(image.size(), QSize(6, 5));
    // The frame's top and left are 10 and 20, so the destination starts at x 21 - 20 = 1 and y 12
    // - 10 = 2, and each source pixel becomes 2 x 2. Source columns 1 and 2 give red then blue in
    // the top rows and blue then red below; everything outside stays white.
    EXPECT_EQ(at(image, 0, 2), kWhite);
    EXPECT_EQ(at(image, 1, 2), qRgb(255, 0, 0));
    EXPECT_EQ(at(image, 2, 3), qRgb(255, 0, 0));
    EXPECT_EQ(at(image, 3, 2), qRgb(0, 0, 255));
    EXPECT_EQ(at(image, 4, 3), qRgb(0, 0, 255));
    EXPECT_EQ(at(image, 1, 4), qRgb(0, 0, 255));
    EXPECT_EQ(at(image, 5, 2), kWhite);
    EXPECT_EQ(at(image, 1, 1), kWhite);
}

TEST(PictHandmade, VersionTwoOpcodesAreSkippedBySize)
{
    Builder b(2, 2, 1);
    b.op(0x001E).op(0x0001).u16(10).rect(0, 0, 1, 2);
    b.op(0x00A1).u16(1).u16(3).bytes("odd");          // padded to even
    b.op(0x0028).u16(0).u16(0).u8(2).bytes("hi");      // long text, padded
    b.op(0x002C).u16(5).u16(3).u8(2).bytes("ab");      // font name
    b.op(0x0012).u16(2).bytes(QByteArray(8, 'p')).u16(1).u16(2).u16(3); // dither pattern
    b.op(0x0013).u16(1).bytes(QByteArray(8, 'p'));     // pixel pattern
    // The pixel pattern carries its own pixmap, colour table and a 2-byte row, so its length is
    // known only by reading all of them.
    b.pixMap(2, 1, 2, 0, 0, 8, 1, 8).colourTable({kBlack}).u16(0);
    b.op(0x0030).rect(0, 0, 1, 1).op(0x0038).op(0x0060).rect(0, 0, 1, 1).u32(0);
    b.op(0x0071).u16(10).rect(0, 0, 1, 1).op(0x0081).u16(10).rect(0, 0, 1, 1);
    b.op(0x0024).u16(3).bytes("abc");
    b.op(0x00B5).op(0x00D0).u32(3).bytes("abc");
    b.op(0x0200).u32(0).op(0x8000).op(0x8201).u32(5).bytes("movie");
    b.op(0x009B).u32(0xFF).pixMap(8, 1, 2, 4, 16, 32, 3, 8).rect(0, 0, 1, 2).rect(0, 0, 1, 2);
    b.u16(0).u16(10).rect(0, 0, 1, 2); // mode, mask region
    b.literalRow(QByteArray::fromHex("aa00bb00cc00"), 8);
    const QImage image = zub::pict::read(b.finish());
    ASSERT_EQ(image.size(), QSize(2, 1));
    // The 8-byte row is packed as R, G and B planes of two bytes each, so pixel 0 is AA BB CC.
    EXPECT_EQ(at(image, 0, 0), qRgb(0xAA, 0xBB, 0xCC));
}

TEST(PictHandmade, PictureWithoutRasterGivesNothing)
{
    Builder b(2, 10, 10);
    b.op(0x0031).rect(0, 0, 5, 5);
    EXPECT_TRUE(zub::pict::read(b.finish()).isNull());
}

} // namespace
