#pragma once
// Internal to the PICT reader: the pixel rows of a raster opcode.

#include "platform/PictBytes.h"

#include <QImage>

#include <array>

namespace zub::pict::detail {

struct Rect {
    int top = 0, left = 0, bottom = 0, right = 0;
    int64_t width() const { return int64_t(right) - left; }
    int64_t height() const { return int64_t(bottom) - top; }
};

// What a BitMap or PixMap record says about the pixel data after it.
struct PixelLayout {
    bool isPixMap = false;
    int rowBytes = 0;
    Rect bounds;
    int packType = 0;
    int pixelSize = 1;
    int cmpCount = 1;
    // Width of each packed row's byte count: QuickDraw uses a word when
    // rowBytes > 250; some writers decide otherwise, so the reader may retry
    // with the other width.
    bool wordCounts = false;
};

using Palette = std::array<QRgb, 256>;

// Where decoded rows go: the part of `src` inside the bounds is scaled to
// `dst` (nearest pixel) and clipped to `canvas`, whose top-left pixel is at
// (frame.left, frame.top) in picture coordinates.
struct Target {
    Rect src;
    Rect dst;
    Rect frame;
    QImage* canvas = nullptr;
};

// Reads all rows of pixel data at the cursor (raw when rowBytes < 8 or the
// pack type says so, PackBits otherwise) and paints them into `target` when
// given. `palette` is null for direct (16/32-bit) pixels. False on truncated
// or inconsistent data.
bool decodeRows(Cursor& c, const PixelLayout& px, const Palette* palette, const Target* target);

} // namespace zub::pict::detail
