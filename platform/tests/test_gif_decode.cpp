// The early GIF reader against Qt's own: the same pixels wherever it gives a
// picture, and no picture (so Qt's reader decides) for what it leaves alone.

#include "platform/GifDecode.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// giflib's output callback: it appends to the QByteArray given as user data and reports the whole
// length as written.
int appendTo(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

struct GifSpec {
    int screenWidth = 40;
    int screenHeight = 30;
    QRect image = { 0, 0, 40, 30 };
    bool interlaced = false;
    int colours = 4;
    int transparent = NO_TRANSPARENT_COLOR;
    // The default colour indices cycle through all four entries; at (7,5) the index is (2 + 2) % 4
    // = 0.
    std::function<int(int x, int y)> index = [](int x, int y) { return (x / 3 + y / 2) % 4; };
};

QByteArray writeGif(const GifSpec& spec)
{
    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendTo, &error);
    std::vector<GifColorType> colours;
    for (int i = 0; i < spec.colours; ++i)
        colours.push_back({ GifByteType(40 * i), GifByteType(255 - 30 * i), GifByteType(7 * i) });
    ColorMapObject* map = GifMakeMapObject(spec.colours, colours.data());
    // true selects GIF89a, which the graphics control extension needs.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, spec.screenWidth, spec.screenHeight, 8, 0, map);
    // The control block is written before the image descriptor so that it applies to this image.
    if (spec.transparent != NO_TRANSPARENT_COLOR) {
        GraphicsControlBlock gcb{ DISPOSAL_UNSPECIFIED, false, 0, spec.transparent };
        GifByteType block[4];
        const size_t n = EGifGCBToExtension(&gcb, block);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(n), block);
    }
    const QRect r = spec.image;
    EGifPutImageDesc(gif, r.x(), r.y(), r.width(), r.height(), spec.interlaced, nullptr);
    // An interlaced image stores its rows pass by pass.
    std::vector<int> rows;
    if (spec.interlaced) {
        // For 37 rows the order is 0, 8 … 32, then 4, 12 … 36, then 2, 6 … 34, then the odd rows.
        // The pixel values still come from the real y.
        for (auto [start, step] : { std::pair{ 0, 8 }, { 4, 8 }, { 2, 4 }, { 1, 2 } })
            for (int y = start; y < r.height(); y += step)
                rows.push_back(y);
    } else {
        for (int y = 0; y < r.height(); ++y)
            rows.push_back(y);
    }
    std::vector<GifPixelType> line(size_t(r.width()));
    for (int y : rows) {
        for (int x = 0; x < r.width(); ++x)
            line[size_t(x)] = GifPixelType(spec.index(x, y));
        EGifPutLine(gif, line.data(), r.width());
    }
    GifFreeMapObject(map);
    EGifCloseFile(gif, &error);
    return out;
}

QImage qtRead(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    // Converted to ARGB32 so it can be compared with the reader under test, whose result must
    // already be in that format.
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Fully transparent pixels compare equal whatever colour they carry.
void expectSamePixels(const QImage& ours, const QImage& qt)
{
    // An ASSERT failure here ends only this helper; the calling loop goes on to the next case.
    ASSERT_FALSE(ours.isNull());
    ASSERT_EQ(ours.format(), QImage::Format_ARGB32);
    ASSERT_EQ(ours.size(), qt.size());
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y);
            const QRgb b = qt.pixel(x, y);
            if (qAlpha(a) == 0 && qAlpha(b) == 0)
                continue;
            ASSERT_EQ(a, b) << "at " << x << "," << y;
        }
}

TEST(GifDecode, ReadsWhatQtReadsTheSame)
{
    struct Case {
        const char* what;
        GifSpec spec;
    };
    GifSpec transparent;
    transparent.transparent = 2;
    GifSpec interlaced;
    interlaced.interlaced = true;
    // 37 is not a multiple of 8, so the later passes end partway through.
    interlaced.screenHeight = 37;
    interlaced.image = { 0, 0, 40, 37 };
    GifSpec oneRow;
    oneRow.screenHeight = 1;
    oneRow.image = { 0, 0, 40, 1 };
    const Case cases[] = {
        { "plain", GifSpec{} },
        { "transparent colour", transparent },
        { "interlaced, odd height", interlaced },
        { "one row", oneRow },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = writeGif(c.spec);
        expectSamePixels(zub::gif::readFirstImage(bytes), qtRead(bytes));
    }
}

TEST(GifDecode, ReadsTheCommittedBackdropAndPanelsAsQtDoes)
{
    QStringList files{ QStringLiteral(ZUB_SOURCE_DIR "/resources/crumple.gif") };
    const QDir panels(QStringLiteral(ZUB_APP_DIR "/ZUB_GIFs"));
    // Besides the backdrop, at most the first five panel files as listed are compared.
    for (const QString& name : panels.entryList({ QStringLiteral("*.gif") }, QDir::Files).mid(0, 5))
        files << panels.filePath(name);
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        // A missing committed file fails the test instead of being skipped.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        expectSamePixels(zub::gif::readFirstImage(bytes), qtRead(bytes));
    }
}

TEST(GifDecode, LeavesToQtWhatItDoesNotReadExactly)
{
    GifSpec offset;
    // A 20×10 image placed at (5,4) on the default 40×30 screen.
    offset.image = { 5, 4, 20, 10 };
    GifSpec outsideTable;
    outsideTable.colours = 2;
    // Index 3 at column 17 lies beyond the two-entry table.
    outsideTable.index = [](int x, int) { return x == 17 ? 3 : 1; };
    const QByteArray whole = writeGif(GifSpec{});
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        { "first image smaller than the screen", writeGif(offset) },
        { "colour index outside the table", writeGif(outsideTable) },
        { "truncated inside the image", whole.left(whole.size() / 2) },
        { "header only", whole.left(13) },
        { "no GIF", QByteArray("\x89PNG\r\n\x1a\n", 8) + whole },
        { "empty", QByteArray() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(zub::gif::readFirstImage(c.bytes).isNull());
    }
}

TEST(GifDecode, RefusesAScreenOverTheAllocationLimitBeforeAllocating)
{
    // 65535 x 65535 pixels would be 16 GiB; the file is a few bytes.
    QByteArray bytes = writeGif(GifSpec{});
    // Patch the sizes in the screen and image descriptors of a small file.
    const auto put16 = [&bytes](int at, int value) {
        bytes[at] = char(value & 0xFF);
        bytes[at + 1] = char(value >> 8);
    };
    // Offsets 6 and 8 hold the logical screen width and height, little-endian.
    put16(6, 65535);
    put16(8, 65535);
    // The search starts past the 13-byte header and the 4-entry colour table (3 × 4 bytes), at
    // byte 25. There the image separator ',' begins the descriptor, and its width and height sit 5
    // and 7 bytes into it.
    const int imageDesc = bytes.indexOf(',', 13 + 3 * 4);
    ASSERT_GT(imageDesc, 0);
    put16(imageDesc + 5, 65535);
    put16(imageDesc + 7, 65535);
    // The result must be null without the reader first allocating 65535 × 65535 pixels.
    EXPECT_TRUE(zub::gif::readFirstImage(bytes).isNull());
}

} // namespace
