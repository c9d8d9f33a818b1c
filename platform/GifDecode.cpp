/*
 * Decodes the first image of a GIF held in memory through giflib, which pulls its bytes through
 * readBytes from a Source cursor over the caller's QByteArray. readFirstImage checks the
 * signature, opens the decoder and walks the extension records before the first image, keeping the
 * transparent index of any graphic control block. It then hands the image descriptor to readImage,
 * which fills an ARGB32 image row by row in the order the file stores them. Every failure ends in
 * a null QImage, and the unique_ptr with CloseGif closes the decoder on each of those paths.
 */
#include "platform/GifDecode.h"

#include "platform/ImageMemory.h"

#include <QImageReader>

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace zub::gif {

namespace {

struct Source {
    const QByteArray* bytes;
    qsizetype at = 0;
};

// giflib's input callback copies at most `wanted` bytes from where the Source stands and moves it
// on, so a read near the end returns fewer bytes: with 10 bytes, `at` 8 and 5 wanted, it copies 2.
int readBytes(GifFileType* file, GifByteType* into, int wanted)
{
    auto* source = static_cast<Source*>(file->UserData);
    const qsizetype n = std::clamp<qsizetype>(source->bytes->size() - source->at, 0, wanted);
    std::memcpy(into, source->bytes->constData() + source->at, size_t(n));
    source->at += n;
    return int(n);
}

struct CloseGif {
    void operator()(GifFileType* file) const
    {
        int error = 0;
        DGifCloseFile(file, &error);
    }
};

// The limit is in megabytes, and zero or below means none; a limit of 1 allows 1,048,576 / 4 =
// 262,144 pixels at four bytes each.
bool fitsAllocationLimit(int width, int height)
{
    const qint64 limitMb = QImageReader::allocationLimit();
    return limitMb <= 0 || qint64(width) * height * 4 <= limitMb * 1024 * 1024;
}

// Rows in the order an interlaced image stores them: every 8th from 0,
// every 8th from 4, every 4th from 2, every 2nd from 1.
std::vector<int> rowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    rows.reserve(size_t(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    // For a height of 10 the passes give rows 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9: ten
    // rows, each once.
    constexpr int start[] = { 0, 4, 2, 1 };
    constexpr int step[] = { 8, 8, 4, 2 };
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < height; y += step[pass])
            rows.push_back(y);
    return rows;
}

QImage readImage(GifFileType* file, int transparent)
{
    if (DGifGetImageDesc(file) == GIF_ERROR)
        return {};
    const GifImageDesc& desc = file->Image;
    const int width = file->SWidth;
    const int height = file->SHeight;
    // Only an image at the origin that covers the whole logical screen is taken, so no background
    // or earlier frame ever has to be composited under it.
    if (desc.Left != 0 || desc.Top != 0 || desc.Width != width || desc.Height != height || width < 1
        || height < 1 || !fitsAllocationLimit(width, height))
        return {};
    // A local colour map takes precedence over the global one.
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : file->SColorMap;
    if (!map || map->ColorCount < 1)
        return {};
    // Every index has its colour, the clear one included; an index past the
    // table marks the picture damaged, which is told after the row.
    QRgb palette[256] = {};
    bool known[256] = {};
    for (int i = 0; i < std::min(map->ColorCount, 256); ++i) {
        palette[i] = qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue);
        known[i] = true;
    }
    // The transparent index becomes all-zero (clear) and counts as known even when it lies beyond
    // the colour table.
    if (transparent >= 0 && transparent < 256) {
        palette[transparent] = 0;
        known[transparent] = true;
    }
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    mapPagesNow(image);
    std::vector<GifPixelType> line(static_cast<size_t>(width));
    // DGifGetLine hands out lines in stored order, so the row each one lands on comes from
    // rowOrder.
    for (const int y : rowOrder(height, desc.Interlace)) {
        if (DGifGetLine(file, line.data(), width) == GIF_ERROR)
            return {};
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        bool damaged = false;
        for (int x = 0; x < width; ++x) {
            const GifPixelType index = line[size_t(x)];
            // GifPixelType is a byte, so the index always stays inside the 256-entry tables.
            damaged |= !known[index];
            row[x] = palette[index];
        }
        if (damaged)
            return {};
    }
    return image;
}

} // namespace

QImage readFirstImage(const QByteArray& fileBytes)
{
    // Both GIF87a and GIF89a begin with these four bytes; anything else is turned away before
    // giflib is opened.
    if (!fileBytes.startsWith("GIF8"))
        return {};
    Source source{ &fileBytes };
    int error = 0;
    std::unique_ptr<GifFileType, CloseGif> file(DGifOpen(&source, readBytes, &error));
    if (!file)
        return {};
    // giflib's value for no transparent colour is negative, so readImage's range test skips it.
    int transparent = NO_TRANSPARENT_COLOR;
    // Every record reads bytes, so the walk ends with the file; a real one
    // reaches its first image within a few records, and the bounds keep a
    // hostile file from being walked for long.
    for (int record = 0; record < 4096; ++record) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(file.get(), &type) == GIF_ERROR)
            return {};
        if (type == IMAGE_DESC_RECORD_TYPE)
            return readImage(file.get(), transparent);
        if (type != EXTENSION_RECORD_TYPE)
            return {};
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(file.get(), &code, &block) == GIF_ERROR)
            return {};
        // block[0] is the length byte of the extension's first block; a graphic control block
        // needs at least 4 bytes.
        if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
            GraphicsControlBlock gcb;
            if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK)
                transparent = gcb.TransparentColor;
        }
        // The extension's sub-blocks are read until giflib sets block to null; a later graphic
        // control block replaces an earlier one's transparent index.
        for (int sub = 0; block; ++sub) {
            if (sub > 65536 || DGifGetExtensionNext(file.get(), &block) == GIF_ERROR)
                return {};
        }
    }
    // 4096 records with no image among them give a null image.
    return {};
}

} // namespace zub::gif
