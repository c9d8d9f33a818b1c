#include "platform/PictCodec.h"

#include "platform/PictRaster.h"

#include <QIODevice>
#include <QImageIOHandler>

#include <algorithm>

#include <optional>

// The reader walks the opcodes and paints only the raster ones (BitsRect,
// PackBitsRect, DirectBitsRect and their region forms) onto a white canvas the
// size of the picture frame; every other opcode is skipped by its size. Any
// truncation, inconsistency or opcode whose size cannot be known makes the
// whole read fail with a null image: a half-drawn picture is never returned.

#ifndef ZUB_PICT_MAX_PIXELS
// Keeps a tiny hostile file from asking for a gigabyte canvas; fuzzing builds
// lower it so that big frames do not slow the search.
#define ZUB_PICT_MAX_PIXELS (int64_t(8192) * 8192)
#endif

namespace zub::pict {

namespace {

// The raster opcodes of a picture may together cover its frame this many
// times; a few small bitmaps each stretched over a large frame would
// otherwise cost seconds for every kilobyte of file.
constexpr int64_t kMaxDrawnFrames = 8;

} // namespace

using detail::Cursor;
using detail::Palette;
using detail::PixelLayout;
using detail::Rect;

namespace {

Rect readRect(Cursor& c)
{
    Rect r;
    r.top = c.s16();
    r.left = c.s16();
    r.bottom = c.s16();
    r.right = c.s16();
    return r;
}

bool saneFrame(const Rect& r)
{
    return r.width() > 0 && r.height() > 0 && r.width() <= kMaxSide && r.height() <= kMaxSide;
}

struct Start {
    int64_t offset; // of the picSize field
    int version;
    Rect frame;
};

std::optional<Start> locate(const uint8_t* d, int64_t n)
{
    for (int64_t base : {int64_t(512), int64_t(0)}) {
        if (n < base + 12)
            continue;
        const uint8_t* v = d + base + 10;
        int version = 0;
        if (n >= base + 14 && v[0] == 0x00 && v[1] == 0x11 && v[2] == 0x02 && v[3] == 0xFF)
            version = 2;
        else if (v[0] == 0x11 && v[1] == 0x01)
            version = 1;
        if (!version)
            continue;
        Cursor c(d + base + 2, 8);
        const Rect frame = readRect(c);
        if (saneFrame(frame))
            return Start{base, version, frame};
    }
    return std::nullopt;
}

class Reader {
public:
    Reader(const uint8_t* data, int64_t size, const Start& start)
        : m_c(data, size), m_version(start.version), m_frame(start.frame)
    {
        m_c.skip(start.offset + 10 + (start.version == 2 ? 4 : 2));
    }

    QImage run()
    {
        for (;;) {
            if (m_version == 2)
                m_c.alignEven();
            const unsigned op = m_version == 2 ? m_c.u16() : m_c.u8();
            if (m_c.failed())
                return {};
            if (op == 0x00FF)
                break;
            if (!opcode(op) || m_c.failed())
                return {};
        }
        return m_drawn ? m_canvas : QImage();
    }

private:
    bool opcode(unsigned op);
    bool skipSized16() { return m_c.skip(m_c.u16()); }
    bool skipSized32() { return m_c.skip(m_c.u32()); }
    bool skipRegion();
    bool skipText(int before);
    bool pixPattern();
    bool raster(unsigned op);
    bool readLayout(PixelLayout& px, bool direct);
    bool readColourTable(Palette& palette);
    bool ensureCanvas();
    bool chargeDrawing(const Rect& dst);

    Cursor m_c;
    int m_version;
    Rect m_frame;
    QImage m_canvas;
    bool m_drawn = false;
    int64_t m_drawnArea = 0; // frame pixels the raster opcodes have covered so far
};

bool Reader::skipRegion()
{
    const uint16_t size = m_c.u16(); // counts its own two bytes
    return size >= 10 && m_c.skip(size - 2);
}

bool Reader::skipText(int before)
{
    m_c.skip(before);
    return m_c.skip(m_c.u8());
}

bool Reader::opcode(unsigned op)
{
    if (op >= 0x0100) {
        if (op <= 0x7FFF)
            return m_c.skip(int64_t(op >> 8) * 2); // includes the 24-byte header opcode 0x0C00
        if (op <= 0x80FF)
            return true;
        return skipSized32();
    }
    switch (op) {
    case 0x00: case 0x17: case 0x18: case 0x19: case 0x1C: case 0x1E:
        return true;
    case 0x01:
        return skipRegion();
    case 0x02: case 0x09: case 0x0A: case 0x10: case 0x20:
        return m_c.skip(8);
    case 0x03: case 0x05: case 0x08: case 0x0D: case 0x15: case 0x16: case 0x23: case 0xA0:
        return m_c.skip(2);
    case 0x04:
        return m_c.skip(1);
    case 0x06: case 0x07: case 0x0B: case 0x0C: case 0x0E: case 0x0F: case 0x21:
        return m_c.skip(4);
    case 0x11:
        return m_c.skip(m_version == 2 ? 2 : 1);
    case 0x12: case 0x13: case 0x14:
        return pixPattern();
    case 0x1A: case 0x1B: case 0x1D: case 0x1F: case 0x22:
        return m_c.skip(6);
    case 0x28:
        return skipText(4);
    case 0x29: case 0x2A:
        return skipText(1);
    case 0x2B:
        return skipText(2);
    case 0x90: case 0x91: case 0x98: case 0x99: case 0x9A: case 0x9B:
        return raster(op);
    case 0xA1:
        m_c.skip(2);
        return skipSized16();
    default:
        break;
    }
    if ((op >= 0x24 && op <= 0x27) || (op >= 0x2C && op <= 0x2F) || (op >= 0x92 && op <= 0x97)
        || (op >= 0x9C && op <= 0x9F) || (op >= 0xA2 && op <= 0xAF))
        return skipSized16();
    if (op >= 0x30 && op <= 0x57)
        return m_c.skip((op & 0x08) ? 0 : 8); // rect, round rect, oval; their "same" forms are empty
    if (op >= 0x58 && op <= 0x5F)
        return true;
    if (op >= 0x60 && op <= 0x6F)
        return m_c.skip((op & 0x08) ? 4 : 12);
    if (op >= 0x70 && op <= 0x77)
        return skipRegion(); // a polygon's size word counts itself, like a region's
    if (op >= 0x80 && op <= 0x87)
        return skipRegion();
    if ((op >= 0x78 && op <= 0x7F) || (op >= 0x88 && op <= 0x8F) || (op >= 0xB0 && op <= 0xCF))
        return true;
    if (op >= 0xD0 && op <= 0xFE)
        return skipSized32();
    return false;
}

bool Reader::pixPattern()
{
    const uint16_t type = m_c.u16();
    m_c.skip(8); // the old-style pattern
    if (type == 0)
        return true;
    if (type == 2)
        return m_c.skip(6); // dither pattern colour
    if (type != 1)
        return false; // size unknown
    PixelLayout px;
    if (!readLayout(px, false) || !px.isPixMap)
        return false;
    Palette palette{};
    return readColourTable(palette) && detail::decodeRows(m_c, px, &palette, nullptr);
}

bool Reader::readLayout(PixelLayout& px, bool direct)
{
    const uint16_t rowBytes = m_c.u16();
    px.isPixMap = (rowBytes & 0x8000) != 0;
    px.rowBytes = rowBytes & 0x3FFF; // the top two bits are flags
    px.bounds = readRect(m_c);
    if (px.isPixMap) {
        m_c.skip(2); // pmVersion
        px.packType = m_c.u16();
        m_c.skip(12); // packSize, hRes, vRes
        const uint16_t pixelType = m_c.u16();
        px.pixelSize = m_c.u16();
        px.cmpCount = m_c.u16();
        m_c.skip(14); // cmpSize, planeBytes, pmTable, pmReserved
        if (m_c.failed())
            return false;
        const bool directPixels = px.pixelSize == 16 || px.pixelSize == 32;
        if (direct != directPixels || (direct && pixelType != 16))
            return false;
        if (!direct && px.pixelSize != 1 && px.pixelSize != 2 && px.pixelSize != 4 && px.pixelSize != 8)
            return false;
        if (px.pixelSize == 16 && px.cmpCount != 3)
            return false;
        if (px.pixelSize == 32 && px.cmpCount != 3 && px.cmpCount != 4)
            return false;
    } else if (direct) {
        return false;
    }
    const int64_t w = px.bounds.width();
    const int64_t h = px.bounds.height();
    if (m_c.failed() || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
        return false;
    px.wordCounts = px.rowBytes > 250;
    // Row bytes that cannot hold a row are a lie about the data that follows.
    return px.rowBytes > 0 && px.rowBytes >= (w * px.pixelSize + 7) / 8;
}

// A 16-bit colour component to 8 bits: the high byte, as Color QuickDraw
// takes the high-order bits of each component.
int to8(uint16_t v)
{
    return v >> 8;
}

bool Reader::readColourTable(Palette& palette)
{
    palette.fill(qRgb(0, 0, 0));
    m_c.skip(4); // seed
    const uint16_t flags = m_c.u16();
    const int64_t count = int64_t(m_c.u16()) + 1;
    if (m_c.failed() || count * 8 > m_c.left())
        return false;
    for (int64_t i = 0; i < count; ++i) {
        const uint16_t value = m_c.u16();
        const int r = to8(m_c.u16()), g = to8(m_c.u16()), b = to8(m_c.u16());
        const int64_t index = (flags & 0x8000) ? i : value; // a device table is in index order
        if (index < 256)
            palette[size_t(index)] = qRgb(r, g, b);
    }
    return !m_c.failed();
}

bool Reader::ensureCanvas()
{
    if (!m_canvas.isNull())
        return true;
    if (m_frame.width() * m_frame.height() > ZUB_PICT_MAX_PIXELS)
        return false;
    // Honours QImageReader's allocation limit, as Qt's own readers do.
    if (!QImageIOHandler::allocateImage(QSize(int(m_frame.width()), int(m_frame.height())),
                                        QImage::Format_RGB32, &m_canvas))
        return false;
    m_canvas.fill(Qt::white);
    return true;
}

// Counts the part of the frame a raster opcode paints; false once the
// opcodes together have covered the frame more often than any real
// picture needs.
bool Reader::chargeDrawing(const Rect& dst)
{
    const int64_t w = std::min<int64_t>(dst.right, m_frame.right) - std::max<int64_t>(dst.left, m_frame.left);
    const int64_t h = std::min<int64_t>(dst.bottom, m_frame.bottom) - std::max<int64_t>(dst.top, m_frame.top);
    if (w > 0 && h > 0)
        m_drawnArea += w * h;
    return m_drawnArea <= kMaxDrawnFrames * m_frame.width() * m_frame.height();
}

bool Reader::raster(unsigned op)
{
    const bool direct = op == 0x9A || op == 0x9B;
    if (direct)
        m_c.skip(4); // baseAddr
    PixelLayout px;
    if (!readLayout(px, direct))
        return false;
    Palette palette{};
    if (px.isPixMap && !direct) {
        if (!readColourTable(palette))
            return false;
    } else if (!px.isPixMap) {
        palette[0] = qRgb(255, 255, 255);
        palette[1] = qRgb(0, 0, 0);
    }
    const Rect src = readRect(m_c);
    const Rect dst = readRect(m_c);
    m_c.skip(2); // transfer mode: everything is drawn as a plain copy
    if (op & 1) {
        if (!skipRegion()) // the mask region is approximated by the destination rectangle
            return false;
    }
    if (m_c.failed() || !ensureCanvas() || !chargeDrawing(dst))
        return false;
    m_drawn = true;
    const detail::Target target{src, dst, m_frame, &m_canvas};
    const int64_t pixelData = m_c.pos();
    if (detail::decodeRows(m_c, px, direct ? nullptr : &palette, &target))
        return true;
    // ImageMagick, for one, chooses the width of the row counts by the
    // unpacked row length rather than by rowBytes; the rows then fail to
    // line up and are read again with the other count width. Each pass is bounded by
    // the data, and a row that fails both ways fails the picture.
    const bool packed = px.rowBytes >= 8 && px.packType != 1 && !(px.pixelSize == 32 && px.packType == 2);
    if (!packed)
        return false;
    if (!chargeDrawing(dst))
        return false;
    m_c.rewind(pixelData);
    px.wordCounts = !px.wordCounts;
    return detail::decodeRows(m_c, px, direct ? nullptr : &palette, &target);
}

} // namespace

QImage read(const QByteArray& fileBytes)
{
    const auto* data = reinterpret_cast<const uint8_t*>(fileBytes.constData());
    const std::optional<Start> start = locate(data, fileBytes.size());
    if (!start)
        return {};
    Reader reader(data, fileBytes.size(), *start);
    return reader.run();
}

QImage read(QIODevice& device)
{
    return read(device.readAll());
}

bool canRead(const QByteArray& head)
{
    return locate(reinterpret_cast<const uint8_t*>(head.constData()), head.size()).has_value();
}

} // namespace zub::pict
