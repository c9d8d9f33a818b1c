// Truncated, corrupt and hostile pictures: a null image, never a crash, a
// hang or a huge allocation.

#include "platform/PictCodec.h"
#include "pict_support.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

#include <functional>
#include <ostream>
#include <string>

namespace {

using pict_test::Builder;

// A valid 8-bit PackBitsRect picture, 16 x 2, for the cases to spoil.
Builder indexedStart(int width = 16, int height = 2)
{
    // rowBytes equals the width at one byte a pixel, so the 16-byte rows are packed behind a byte
    // count.
    Builder b(2, width, height);
    b.op(0x98).pixMap(width, height, width, 0, 0, 8, 1, 8).colourTable({qRgb(0, 0, 0), qRgb(9, 9, 9)});
    b.rect(0, 0, height, width).rect(0, 0, height, width).u16(0);
    return b;
}

QByteArray validIndexed()
{
    Builder b = indexedStart();
    // Count 2, then 0xF1 runs one byte 16 times and fills each row exactly: ones in row 0, zeros
    // in row 1.
    b.u8(2).u8(0xF1).u8(1).u8(2).u8(0xF1).u8(0);
    return b.finish();
}

QByteArray validDirect()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    zub::pict::write(pict_test::patterned(9, 4), buffer);
    return buffer.data();
}

QByteArray validVersionOne()
{
    Builder b(1, 16, 1);
    b.op(0xA1).u16(1).u16(2).bytes("xy");
    // With rowBytes 2 for 16 pixels, the single row F00F is stored unpacked.
    b.op(0x90).u16(2).rect(0, 0, 1, 16).rect(0, 0, 1, 16).rect(0, 0, 1, 16).u16(0).u16(0xF00F);
    return b.finish();
}

TEST(PictHostile, ValidBasesReadWhole)
{
    EXPECT_FALSE(zub::pict::read(validIndexed()).isNull());
    EXPECT_FALSE(zub::pict::read(validDirect()).isNull());
    EXPECT_FALSE(zub::pict::read(validVersionOne()).isNull());
}

TEST(PictHostile, TruncatedAtEveryOffset)
{
    // Every proper prefix, down to zero bytes, must be refused, including the one that lacks only
    // the last byte of the end opcode.
    for (const QByteArray& whole : {validIndexed(), validDirect(), validVersionOne()})
        for (qsizetype n = 0; n < whole.size(); ++n)
            ASSERT_TRUE(zub::pict::read(whole.left(n)).isNull()) << "cut at " << n << " of " << whole.size();
}

struct HostileCase {
    const char* name;
    std::function<QByteArray()> make;
};

// Prints the case name, so a failing parameter is named in the test output.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class PictHostileCases : public ::testing::TestWithParam<HostileCase> {};

TEST_P(PictHostileCases, GiveNoPicture)
{
    EXPECT_TRUE(zub::pict::read(GetParam().make()).isNull());
}

QByteArray withRaster(Builder b)
{
    // Appends a valid 8 x 1 raster and the end, so in each case only the fault placed before it
    // can cause the refusal.
    b.op(0x98).pixMap(8, 1, 8, 0, 0, 8, 1, 8).colourTable({0}).rect(0, 0, 1, 8).rect(0, 0, 1, 8).u16(0);
    b.u8(2).u8(0xF9).u8(0);
    return b.finish();
}

// Each input is built only when its test runs, and the name also becomes the test's name.
const HostileCase kHostile[] = {
    {"NotAPicture", [] { return QByteArray(2000, 'x'); }},
    {"Empty", [] { return QByteArray(); }},
    {"FrameTooWide", [] { return withRaster(Builder(2, 16385, 1)); }},
    {"FrameTooTall", [] { return withRaster(Builder(2, 1, 16385)); }},
    {"FrameEmpty", [] { return withRaster(Builder(2, 0, 5)); }},
    {"FrameUpsideDown", [] { return withRaster(Builder(2, 5, -5)); }},
    {"FrameAreaTooLarge", [] { return withRaster(Builder(2, 16384, 16384)); }},
    {"MissingEndOpcode", [] { QByteArray d = validIndexed(); return d.left(d.size() - 2); }},
    {"RunPastRowEnd", [] {
        Builder b = indexedStart();
        // 0x81 is -127 as a signed byte, which means a run of 128.
        b.u8(2).u8(0x81).u8(1).u8(2).u8(0xF1).u8(0); // a run of 128 into 16 bytes
        return b.finish(); }},
    {"LiteralPastPacket", [] {
        Builder b = indexedStart();
        // Count 2 leaves only 0x01 of the 16 literal bytes that 0x0F promises; the rest belongs to
        // the next row.
        b.u8(2).u8(0x0F).u8(1).u8(2).u8(0xF1).u8(0); // 16 literal bytes promised, 1 given
        return b.finish(); }},
    {"RowTooShort", [] {
        Builder b = indexedStart();
        // 0xFE runs 3 bytes, and the packet ends with 13 bytes of the row still unfilled.
        b.u8(2).u8(0xFE).u8(1).u8(2).u8(0xF1).u8(0); // 3 bytes for a 16-byte row
        return b.finish(); }},
    {"RowCountPastEnd", [] {
        Builder b = indexedStart();
        // A count of 250 with a single byte after it.
        b.u8(250).u8(0xF1);
        return b.finish(); }},
    {"RowBytesTooSmall", [] {
        Builder b(2, 16, 1);
        // rowBytes 8 is half of what 16 pixels at 8 bits need.
        b.op(0x98).pixMap(8, 1, 16, 0, 0, 8, 1, 8).colourTable({0}).rect(0, 0, 1, 16).rect(0, 0, 1, 16);
        b.u16(0).u8(2).u8(0xF1).u8(0);
        return b.finish(); }},
    {"RowBytesHuge", [] {
        Builder b(2, 16, 2);
        // rowBytes 0x3FFE is far over the 16 bytes the row needs.
        b.op(0x98).pixMap(0x3FFE, 2, 16, 0, 0, 8, 1, 8).colourTable({0}).rect(0, 0, 2, 16).rect(0, 0, 2, 16);
        b.u16(0).u16(2).u8(0xF1).u8(0);
        return b.finish(); }},
    {"RowBytesZero", [] {
        Builder b(1, 16, 1);
        // A version-one bitmap whose rowBytes is 0.
        b.op(0x90).u16(0).rect(0, 0, 1, 16).rect(0, 0, 1, 16).rect(0, 0, 1, 16).u16(0);
        return b.finish(); }},
    {"BoundsTooLarge", [] {
        Builder b(2, 8, 1);
        // A bounds width of 0x7FFF with no pixel data after the rectangles.
        b.op(0x9A).u32(0xFF).pixMap(0x3FFC, 1, 0x7FFF, 4, 16, 32, 3, 8).rect(0, 0, 1, 8).rect(0, 0, 1, 8);
        return b.u16(0).finish(); }},
    {"BoundsEmpty", [] {
        Builder b(2, 8, 1);
        b.op(0x98).pixMap(8, 0, 8, 0, 0, 8, 1, 8).colourTable({0}).rect(0, 0, 1, 8).rect(0, 0, 1, 8);
        return b.u16(0).finish(); }},
    {"OddPixelSize", [] {
        Builder b(2, 8, 1);
        // Pixel size and component size of 3 bits.
        b.op(0x98).pixMap(8, 1, 8, 0, 0, 3, 1, 3).colourTable({0}).rect(0, 0, 1, 8).rect(0, 0, 1, 8);
        return b.u16(0).u8(2).u8(0xF9).u8(0).finish(); }},
    {"FiveComponents", [] {
        Builder b(2, 2, 1);
        // Five components in a direct pixmap, with a 10-byte literal row.
        b.op(0x9A).u32(0xFF).pixMap(8, 1, 2, 4, 16, 32, 5, 8).rect(0, 0, 1, 2).rect(0, 0, 1, 2);
        return b.u16(0).literalRow(QByteArray(10, 'a'), 8).finish(); }},
    {"DirectWithIndexedDepth", [] {
        Builder b(2, 8, 1);
        // A direct opcode given 8-bit pixels and packType 0.
        b.op(0x9A).u32(0xFF).pixMap(8, 1, 8, 0, 16, 8, 1, 8).rect(0, 0, 1, 8).rect(0, 0, 1, 8);
        return b.u16(0).u8(2).u8(0xF9).u8(0).finish(); }},
    {"ColourTableLongerThanFile", [] {
        Builder b(2, 8, 1);
        // A colour table header with 0xFFFF as its count and no entries after it.
        b.op(0x98).pixMap(8, 1, 8, 0, 0, 8, 1, 8).u32(0).u16(0).u16(0xFFFF);
        return b.finish(); }},
    {"RegionSizeZero", [] { Builder b(2, 8, 1); b.op(0x0001).u16(0); return withRaster(b); }},
    {"RegionSizeTwo", [] { Builder b(1, 8, 1); b.op(0x01).u16(2); return withRaster(b); }},
    {"PolygonSizeOne", [] { Builder b(2, 8, 1); b.op(0x0070).u16(1); return withRaster(b); }},
    {"LongCommentPastEnd", [] { Builder b(2, 8, 1); b.op(0x00A1).u16(1).u16(0xFFFF); return withRaster(b); }},
    {"LongLengthPastEnd", [] { Builder b(2, 8, 1); b.op(0x00D0).u32(0xFFFFFFFF); return withRaster(b); }},
    {"QuickTimePastEnd", [] { Builder b(2, 8, 1); b.op(0x8200).u32(0x7FFFFFFF); return withRaster(b); }},
    {"ReservedPastEnd", [] { Builder b(2, 8, 1); b.op(0x7F00); return b.data; }},
    {"UnknownPatternKind", [] { Builder b(2, 8, 1); b.op(0x0012).u16(7).u32(0).u32(0); return withRaster(b); }},
    {"MaskRegionPastEnd", [] {
        Builder b(2, 2, 1);
        b.op(0x9B).u32(0xFF).pixMap(8, 1, 2, 4, 16, 32, 3, 8).rect(0, 0, 1, 2).rect(0, 0, 1, 2);
        // A mask region size of 0xFFF0 with nothing following.
        return b.u16(0).u16(0xFFF0).finish(); }},
};

INSTANTIATE_TEST_SUITE_P(Table, PictHostileCases, ::testing::ValuesIn(kHostile),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// The fuzzer's seeds: the valid ones read, the "near-" ones (cut short or
// corrupt) give nothing. Inputs the fuzzer finds and a fix answers go into
// tests/fuzz/pict-regressions/ and must give nothing or a bounded picture;
// those named "refused-" (too large or too much work for their size) nothing.
TEST(PictHostile, FuzzSeedsAndRegressions)
{
    const QDir seeds(QStringLiteral(ZUB_SOURCE_DIR "/tests/fuzz/pict-corpus"));
    // Requires at least 12 seeds, so a missing or emptied corpus cannot pass with no checks run.
    ASSERT_GE(seeds.entryList(QDir::Files).size(), 12);
    for (const QString& name : seeds.entryList(QDir::Files)) {
        QFile file(seeds.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        // A seed must decode exactly when its name lacks the near- prefix.
        EXPECT_EQ(zub::pict::read(file.readAll()).isNull(), name.startsWith("near-")) << name.toStdString();
    }
    const QDir found(QStringLiteral(ZUB_SOURCE_DIR "/tests/fuzz/pict-regressions"));
    for (const QString& name : found.entryList(QDir::Files)) {
        QFile file(found.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QImage image = zub::pict::read(file.readAll());
        if (name.startsWith(QLatin1String("refused-"))) {
            EXPECT_TRUE(image.isNull()) << name.toStdString();
        }
        // Any regression that does decode must stay within kMaxSide on each side.
        if (!image.isNull()) {
            EXPECT_LE(image.width(), zub::pict::kMaxSide);
            EXPECT_LE(image.height(), zub::pict::kMaxSide);
        }
    }
}

// A picture of `copies` BitsRect opcodes, each stretching a 1 x 1 black
// bitmap over the whole frame.
QByteArray stretchedCopies(int side, int copies)
{
    Builder b(2, side, side);
    for (int i = 0; i < copies; ++i)
        b.op(0x90).u16(2).rect(0, 0, 1, 1).rect(0, 0, 1, 1).rect(0, 0, side, side).u16(0).u16(0x8000);
    return b.finish();
}

TEST(PictHostile, DrawingWorkIsBoundedByTheFrame)
{
    // Eight covers of the frame are more than real pictures draw; a ninth is refused.
    const QImage eight = zub::pict::read(stretchedCopies(64, 8));
    ASSERT_FALSE(eight.isNull());
    EXPECT_EQ(eight.pixel(63, 63), qRgb(0, 0, 0));
    EXPECT_TRUE(zub::pict::read(stretchedCopies(64, 9)).isNull());
}

struct LimitCase {
    const char* name;
    int limitMegabytes; // 0: no limit
    int side;
    bool read;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class PictAllocationLimit : public ::testing::TestWithParam<LimitCase> {
protected:
    void TearDown() override { QImageReader::setAllocationLimit(saved_); }
    // Captured when the fixture is built, before the test body changes the limit, and restored in
    // TearDown so that no later test runs under it.
    int saved_ = QImageReader::allocationLimit();
};

TEST_P(PictAllocationLimit, FramePastTheLimitGivesNoPicture)
{
    QImageReader::setAllocationLimit(GetParam().limitMegabytes);
    // 513 x 513 x 4 = 1052676 bytes, which passes 1 MB; 8192 x 8192 x 4 bytes is 256 MB, twice the
    // 128 MB limit.
    EXPECT_EQ(!zub::pict::read(stretchedCopies(GetParam().side, 1)).isNull(), GetParam().read);
}

// 512 x 512 at four bytes a pixel is exactly 1 MB.
INSTANTIATE_TEST_SUITE_P(Table, PictAllocationLimit, ::testing::Values(
    LimitCase{"withinOneMegabyte", 1, 512, true},
    LimitCase{"pastOneMegabyte", 1, 513, false},
    LimitCase{"noLimit", 0, 2048, true},
    LimitCase{"defaultLimitRefusesTheLargestFrame", 128, 8192, false}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

} // namespace
