/*
 * Turns the pixel rows after a BitMap or PixMap record into colours. decodeRows picks a row form
 * from rowBytes, packType and pixelSize, then reads each row raw or PackBits-unpacked through the
 * cursor. Given a target, it converts the row with convertRow and scales it by nearest pixel into
 * the canvas. Every row is read even when none is painted, so on success the cursor ends after the
 * pixel data.
 */
#include "platform/PictRaster.h"

#include <algorithm>
#include <vector>

namespace zub::pict::detail {

namespace {

enum class RowForm { Raw, PackedBytes, PackedWords, Planar, RawRgb };

// Rounds up for positive b: ceilDiv(7, 2) is 4, and ceilDiv(-7, 2) is -3.
int64_t ceilDiv(int64_t a, int64_t b)
{
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// Converts one unpacked source row to colours.
void convertRow(const PixelLayout& px, RowForm form, const uint8_t* row,
                const Palette* palette, QRgb* out)
{
    const int64_t w = px.bounds.width();
    if (palette) {
        const int bits = px.pixelSize;
        const int mask = (1 << bits) - 1;
        for (int64_t x = 0; x < w; ++x) {
            const int64_t bit = x * bits;
            // Indexed pixels are packed from the high bit. At 4 bits, x = 3 gives bit 12: byte 1,
            // shift 8 - 4 - 4 = 0, which is its low nibble.
            const int index = (row[bit >> 3] >> (8 - bits - (bit & 7))) & mask;
            out[x] = (*palette)[size_t(index)];
        }
        return;
    }
    if (px.pixelSize == 16) {
        for (int64_t x = 0; x < w; ++x) {
            const int v = (row[2 * x] << 8) | row[2 * x + 1];
            // Big-endian 1-5-5-5 pixels. Each 5-bit component is widened by repeating its top
            // bits: 31 becomes 248 | 7 = 255, and 16 becomes 128 | 4 = 132.
            const int r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
            out[x] = qRgb((r << 3) | (r >> 2), (g << 3) | (g >> 2), (b << 3) | (b >> 2));
        }
        return;
    }
    if (form == RowForm::Planar) {
        // The planes are w bytes each. A fourth component comes first and is skipped.
        const uint8_t* r = row + (px.cmpCount == 4 ? w : 0); // alpha plane first, if any
        const uint8_t* g = r + w;
        const uint8_t* b = g + w;
        for (int64_t x = 0; x < w; ++x)
            out[x] = qRgb(r[x], g[x], b[x]);
    } else if (form == RowForm::RawRgb) {
        for (int64_t x = 0; x < w; ++x)
            out[x] = qRgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
    } else {
        // Unpacked 32-bit pixels take four bytes; the first byte of each is ignored.
        for (int64_t x = 0; x < w; ++x)
            out[x] = qRgb(row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]);
    }
}

} // namespace

bool decodeRows(Cursor& c, const PixelLayout& px, const Palette* palette, const Target* target)
{
    const Rect* src = target ? &target->src : nullptr;
    const Rect* dst = target ? &target->dst : nullptr;
    const int64_t w = px.bounds.width();
    const int64_t h = px.bounds.height();
    // Rows narrower than 8 bytes, or packType 1, are stored unpacked, rowBytes each.
    const bool raw = px.rowBytes < 8 || px.packType == 1;
    RowForm form = RowForm::Raw;
    // Bytes of real pixels per row: 10 pixels at 4 bits need 5.
    int64_t needed = (w * px.pixelSize + 7) / 8;
    if (!raw) {
        if (px.pixelSize == 32 && px.packType == 2) {
            form = RowForm::RawRgb;
            // packType 2 drops the pad byte and stores 3 bytes per pixel, read without PackBits.
            needed = 3 * w;
        } else if (px.pixelSize == 32 && (px.packType == 0 || px.packType == 4)) {
            form = RowForm::Planar;
            needed = px.cmpCount * w;
        } else if (px.pixelSize == 16 && (px.packType == 0 || px.packType == 3)) {
            form = RowForm::PackedWords;
        } else if (px.pixelSize <= 8) {
            form = RowForm::PackedBytes;
        } else {
            return false;
        }
    }
    // The buffer fits both the padded row and the bytes a row form needs.
    const int64_t capacity = std::max<int64_t>(px.rowBytes, needed);
    std::vector<uint8_t> buffer(size_t(capacity), 0);
    std::vector<QRgb> colours;

    const bool paint = target && src->width() > 0 && src->height() > 0
                       && dst->width() > 0 && dst->height() > 0;
    int64_t cx0 = 0, cx1 = 0;
    if (paint) {
        colours.resize(size_t(w));
        cx0 = std::max<int64_t>(0, int64_t(dst->left) - target->frame.left);
        // Canvas columns covered by dst, clipped to the canvas width.
        cx1 = std::min<int64_t>(target->canvas->width(), int64_t(dst->right) - target->frame.left);
    }

    for (int64_t y = 0; y < h; ++y) {
        const uint8_t* row = nullptr;
        if (raw || form == RowForm::RawRgb) {
            row = c.take(raw ? px.rowBytes : needed);
            // A raw row whose padded width is shorter than its pixels is corrupt.
            if (!row || (raw && px.rowBytes < needed))
                return false;
        } else {
            const int64_t count = px.wordCounts ? c.u16() : c.u8();
            const uint8_t* packed = c.take(count);
            if (!packed)
                return false;
            const int64_t got = unpackBits(packed, count, buffer.data(), capacity,
                                              form == RowForm::PackedWords ? 2 : 1);
            // A row that unpacks short fails the whole raster.
            if (got < needed)
                return false;
            row = buffer.data();
        }
        if (!paint)
            continue;
        const int64_t sy = px.bounds.top + y;
        if (sy < src->top || sy >= src->bottom)
            continue;
        // Destination rows whose nearest source row is sy.
        const int64_t dy0 = ceilDiv((sy - src->top) * dst->height(), src->height());
        const int64_t dy1 = ceilDiv((sy - src->top + 1) * dst->height(), src->height());
        const int64_t cy0 = std::max<int64_t>(0, dst->top + dy0 - target->frame.top);
        const int64_t cy1 = std::min<int64_t>(target->canvas->height(), dst->top + dy1 - target->frame.top);
        if (cy0 >= cy1 || cx0 >= cx1)
            continue;
        convertRow(px, form, row, palette, colours.data());
        QRgb* line = reinterpret_cast<QRgb*>(target->canvas->scanLine(int(cy0)));
        const int64_t dxAt0 = target->frame.left - dst->left; // dx of canvas column 0
        if (src->width() == dst->width()) {
            for (int64_t cx = cx0; cx < cx1; ++cx) {
                const int64_t sx = src->left + cx + dxAt0 - px.bounds.left;
                if (sx >= 0 && sx < w)
                    line[cx] = colours[size_t(sx)];
            }
        } else {
            for (int64_t cx = cx0; cx < cx1; ++cx) {
                // Maps the canvas column back to a source column in proportion. A src of width 2
                // onto a dst of width 4 gives source columns 0, 0, 1, 1.
                const int64_t sx = src->left + (cx + dxAt0) * src->width() / dst->width() - px.bounds.left;
                if (sx >= 0 && sx < w)
                    line[cx] = colours[size_t(sx)];
            }
        }
        // The first covered canvas row is painted once and then copied to the rest of its rows.
        for (int64_t cy = cy0 + 1; cy < cy1; ++cy)
            std::copy(line + cx0, line + cx1, reinterpret_cast<QRgb*>(target->canvas->scanLine(int(cy))) + cx0);
    }
    return true;
}

} // namespace zub::pict::detail
