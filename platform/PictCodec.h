#pragma once
// QuickDraw PICT pictures: a bounded, defensive reader for the raster
// opcodes of version 1 and 2 pictures, and a writer that stores one 32-bit
// image as a version 2 picture.

#include <QByteArray>
#include <QImage>

class QIODevice;

namespace zub::pict {

// Largest picture frame side the reader accepts; larger frames, frames of
// more than 8192 x 8192 pixels in all and frames whose image would pass
// QImageReader::allocationLimit() are refused, and so are pictures whose
// raster opcodes together cover the frame more than eight times.
constexpr int kMaxSide = 16384;

// Decodes a PICT file (with or without its 512-byte file header). Returns a
// Format_RGB32 image the size of the picture frame, white where nothing was
// drawn, or a null image when the data is not a PICT picture, is truncated
// or corrupt, or holds no raster image.
QImage read(const QByteArray& fileBytes);
QImage read(QIODevice& device);

// Writes `image` as a version 2 PICT file: a zero 512-byte file header, the
// picture frame, the version and header opcodes, one 32-bit DirectBitsRect
// with PackBits-compressed component planes and the end opcode. Transparent
// pixels are composed over white. False when the image is null, wider than
// 4095 pixels (QuickDraw's row-byte limit at 32 bits), taller than kMaxSide,
// or the device does not take all the bytes.
bool write(const QImage& image, QIODevice& device);

// Sniffs the first bytes of a file (526 are enough): true for a version 1 or
// version 2 picture with a sane frame, with or without the 512-byte header.
bool canRead(const QByteArray& head);

} // namespace zub::pict
