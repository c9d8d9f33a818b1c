#include "platform/PictCodec.h"

#include "platform/PictBytes.h"

#include <QIODevice>

#include <vector>

namespace zub::pict {

namespace {

void put16(QByteArray& out, int v)
{
    out.append(char((v >> 8) & 0xFF));
    out.append(char(v & 0xFF));
}

void put32(QByteArray& out, uint32_t v)
{
    put16(out, int(v >> 16));
    put16(out, int(v & 0xFFFF));
}

void putRect(QByteArray& out, int width, int height)
{
    put16(out, 0);
    put16(out, 0);
    put16(out, height);
    put16(out, width);
}

constexpr uint32_t k72Dpi = 72u << 16; // Fixed 72.0

// The image as opaque RGB: transparency is composed over white, as a PICT
// picture has no alpha.
QImage opaqueOverWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const int a = qAlpha(line[x]);
            const auto over = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            line[x] = qRgb(over(qRed(line[x])), over(qGreen(line[x])), over(qBlue(line[x])));
        }
    }
    return argb.convertToFormat(QImage::Format_RGB32);
}

} // namespace

bool write(const QImage& image, QIODevice& device)
{
    const int width = image.width();
    const int height = image.height();
    // Row bytes hold 14 bits, so a 32-bit row is at most 4095 pixels.
    if (image.isNull() || width > 4095 || height > kMaxSide)
        return false;
    const QImage rgb = opaqueOverWhite(image);
    if (rgb.isNull())
        return false;

    // Rows shorter than 8 bytes would have to be stored unpacked, a case
    // decoders disagree on; padding the row to 8 bytes keeps every row packed.
    const int rowBytes = std::max(8, 4 * width);

    QByteArray out(512, '\0');
    put16(out, 0); // picSize, filled in below
    putRect(out, width, height);
    put16(out, 0x0011);
    put16(out, 0x02FF);
    put16(out, 0x0C00); // extended version 2 header
    put16(out, 0xFFFE);
    put16(out, 0);
    put32(out, k72Dpi);
    put32(out, k72Dpi);
    putRect(out, width, height);
    put32(out, 0);
    put16(out, 0x001E); // default highlight
    put16(out, 0x0001); // clip region: the frame
    put16(out, 10);
    putRect(out, width, height);

    put16(out, 0x009A);
    put32(out, 0x000000FF); // baseAddr
    put16(out, rowBytes | 0x8000);
    putRect(out, width, height);
    put16(out, 0); // pmVersion
    put16(out, 4); // packType: PackBits over component planes
    put32(out, 0); // packSize
    put32(out, k72Dpi);
    put32(out, k72Dpi);
    put16(out, 16); // pixelType: RGBDirect
    put16(out, 32); // pixelSize
    put16(out, 3);  // cmpCount
    put16(out, 8);  // cmpSize
    put32(out, 0);  // planeBytes
    put32(out, 0);  // pmTable
    put32(out, 0);  // pmReserved
    putRect(out, width, height); // srcRect
    putRect(out, width, height); // dstRect
    put16(out, 0); // srcCopy

    std::vector<uint8_t> planes(size_t(3) * width);
    QByteArray packed;
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            planes[size_t(x)] = uint8_t(qRed(line[x]));
            planes[size_t(width + x)] = uint8_t(qGreen(line[x]));
            planes[size_t(2 * width + x)] = uint8_t(qBlue(line[x]));
        }
        packed.clear();
        detail::packBits(planes.data(), int64_t(planes.size()), packed);
        if (rowBytes > 250)
            put16(out, int(packed.size()));
        else
            out.append(char(packed.size()));
        out.append(packed);
    }
    if (out.size() & 1)
        out.append('\0');
    put16(out, 0x00FF);

    const qsizetype picSize = out.size() - 512;
    out[512] = char((picSize >> 8) & 0xFF);
    out[513] = char(picSize & 0xFF);
    return device.write(out) == out.size();
}

} // namespace zub::pict
