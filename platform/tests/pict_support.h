#pragma once
// Shared by the PICT tests: picture comparison and a builder for hand-made
// PICT files.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace pict_test {

// First differing pixel (as text), or empty when both images have the same
// size and opaque RGB colours that differ by at most `tolerance` per channel.
std::string firstDifference(const QImage& actual, const QImage& expected, int tolerance = 0);

// A picture that exercises runs and literals: stripes, a gradient, noise.
QImage patterned(int width, int height, uint32_t seed = 1);

// Assembles a PICT file byte by byte. Version 2 opcodes are words at even
// offsets; version 1 opcodes are single bytes.
class Builder {
public:
    Builder(int version, int width, int height, bool fileHeader = true, int top = 0, int left = 0);

    Builder& op(unsigned opcode);
    Builder& u8(int v);
    Builder& u16(int v);
    Builder& u32(uint32_t v);
    Builder& rect(int top, int left, int bottom, int right);
    Builder& bytes(const QByteArray& b);
    // A PixMap record without baseAddr (46 bytes; rowBytes gets the flag).
    Builder& pixMap(int rowBytes, int height, int width, int packType, int pixelType,
                    int pixelSize, int cmpCount, int cmpSize);
    Builder& colourTable(const std::vector<QRgb>& colours, bool device = false);
    // One row as a byte count (a word when rowBytes > 250) and literal-only
    // PackBits packets.
    Builder& literalRow(const QByteArray& row, int rowBytes);
    // Appends the end opcode and sets picSize.
    QByteArray finish();

    QByteArray data;

private:
    int m_version;
    int m_start;
};

} // namespace pict_test
