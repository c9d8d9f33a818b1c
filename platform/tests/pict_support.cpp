/*
 * Test helpers for PICT decoding: a pixel comparison that reports the first mismatch, a
 * deterministic test picture, and Builder, which appends big-endian fields to its public data
 * array. The constructor writes an optional 512-byte zero header, a placeholder size word, the
 * frame and the opening opcodes for the version. Callers then chain op and field methods, and
 * finish() appends the end opcode and patches the size placeholder.
 */
#include "pict_support.h"

#include <cstdlib>

namespace pict_test {

std::string firstDifference(const QImage& actual, const QImage& expected, int tolerance)
{
    // A size mismatch is reported before any pixel is read.
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height())
            .toStdString();
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            // Alpha is forced to opaque so that only RGB counts. The scan runs row by row, so the
            // reported pixel is the topmost difference, then the leftmost.
            const QRgb a = actual.pixel(x, y) | 0xFF000000u;
            const QRgb e = expected.pixel(x, y) | 0xFF000000u;
            if (std::abs(qRed(a) - qRed(e)) > tolerance || std::abs(qGreen(a) - qGreen(e)) > tolerance
                || std::abs(qBlue(a) - qBlue(e)) > tolerance)
                return QStringLiteral("pixel (%1,%2) is #%3, expected #%4")
                    .arg(x).arg(y).arg(a & 0xFFFFFF, 6, 16, QChar('0')).arg(e & 0xFFFFFF, 6, 16, QChar('0'))
                    .toStdString();
        }
    return {};
}

QImage patterned(int width, int height, uint32_t seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    // state advances once per pixel on every row, so the noise depends only on the seed and the
    // position.
    uint32_t state = seed * 2654435761u + 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1103515245u + 12345u;
            QRgb c;
            // Rows cycle by y mod 3: solid red, then a gradient from the coordinates, then noise
            // whose blue is fixed at 0x80 in every other group of three pixels.
            if (y % 3 == 0)
                c = qRgb(255, 0, 0); // long runs
            else if (y % 3 == 1)
                c = qRgb(x * 7 & 0xFF, y * 5 & 0xFF, (x + y) & 0xFF);
            else
                c = qRgb(state >> 24, (state >> 16) & 0xFF, (x / 3) & 1 ? 0x80 : (state >> 8) & 0xFF);
            image.setPixel(x, y, c);
        }
    return image;
}

Builder::Builder(int version, int width, int height, bool fileHeader, int top, int left)
    : m_version(version), m_start(fileHeader ? 512 : 0)
{
    data = QByteArray(m_start, '\0');
    // Placeholder for the picture size, filled in by finish().
    u16(0);
    rect(top, left, top + height, left + width);
    if (version == 2) {
        u16(0x0011).u16(0x02FF);
        op(0x0C00).u16(0xFFFE).u16(0).u32(72u << 16).u32(72u << 16);
        rect(top, left, top + height, left + width).u32(0);
    } else {
        u8(0x11).u8(0x01);
    }
}

Builder& Builder::op(unsigned opcode)
{
    if (m_version == 1)
        return u8(int(opcode));
    // Padding is counted from the start of data. The 512-byte header is even, so the parity is the
    // same as when counted from the picture's start.
    if (data.size() & 1)
        data.append('\0');
    return u16(int(opcode));
}

Builder& Builder::u8(int v)
{
    data.append(char(v & 0xFF));
    return *this;
}

Builder& Builder::u16(int v)
{
    // Big-endian, high byte first; any bits above 16 are dropped by u8's mask.
    return u8(v >> 8).u8(v);
}

Builder& Builder::u32(uint32_t v)
{
    return u16(int(v >> 16)).u16(int(v & 0xFFFF));
}

Builder& Builder::rect(int top, int left, int bottom, int right)
{
    return u16(top).u16(left).u16(bottom).u16(right);
}

Builder& Builder::bytes(const QByteArray& b)
{
    data.append(b);
    return *this;
}

Builder& Builder::pixMap(int rowBytes, int height, int width, int packType, int pixelType,
                         int pixelSize, int cmpCount, int cmpSize)
{
    u16(rowBytes | 0x8000).rect(0, 0, height, width);
    u16(0).u16(packType).u32(0).u32(72u << 16).u32(72u << 16);
    u16(pixelType).u16(pixelSize).u16(cmpCount).u16(cmpSize);
    return u32(0).u32(0).u32(0);
}

Builder& Builder::colourTable(const std::vector<QRgb>& colours, bool device)
{
    // The count is written as size minus one, so an empty list writes 0xFFFF.
    u32(0).u16(device ? 0x8000 : 0).u16(int(colours.size()) - 1);
    for (size_t i = 0; i < colours.size(); ++i) {
        // Non-device tables are stored back to front to show that the value
        // field, not the position, gives the index.
        const size_t at = device ? i : colours.size() - 1 - i;
        const QRgb c = colours[at];
        // Each 8-bit channel is scaled to 16 bits by 257, so 255 becomes 65535 and 0 stays 0.
        u16(int(at)).u16(qRed(c) * 257).u16(qGreen(c) * 257).u16(qBlue(c) * 257);
    }
    return *this;
}

Builder& Builder::literalRow(const QByteArray& row, int rowBytes)
{
    QByteArray packed;
    for (qsizetype i = 0; i < row.size(); i += 128) {
        const QByteArray chunk = row.mid(i, 128);
        // Each packet header is the chunk length minus one, from 0 to 127. A 200-byte row packs as
        // 127 followed by 128 bytes, then 71 followed by 72 bytes, 202 bytes in all.
        packed.append(char(chunk.size() - 1));
        packed.append(chunk);
    }
    if (rowBytes > 250)
        u16(int(packed.size()));
    else
        u8(int(packed.size()));
    return bytes(packed);
}

QByteArray Builder::finish()
{
    op(0x00FF);
    // The size counts from the placeholder, not from the file header, and keeps only its low 16
    // bits. A version 1 picture of 10 by 10 gives 2 + 8 + 2 + 1 = 13.
    const int size = int(data.size()) - m_start;
    data[m_start] = char((size >> 8) & 0xFF);
    data[m_start + 1] = char(size & 0xFF);
    return data;
}

} // namespace pict_test
