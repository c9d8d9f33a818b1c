#pragma once
// A plain GIF reader for the pictures a start decodes off the user-interface
// thread, where Qt's image plugins are not yet loaded: it reads the first
// image with giflib and needs no application object.

#include <QByteArray>
#include <QImage>

namespace zub::gif {

// The first image of a GIF file as Format_ARGB32: the transparent colour
// (from the graphic control block before the image) fully transparent,
// every other pixel opaque. Returns a null image for anything this reader
// leaves to Qt's: no GIF, a damaged or truncated one, a first image that does
// not cover the whole screen, a colour index outside its colour table, or an
// image larger than QImageReader::allocationLimit().
QImage readFirstImage(const QByteArray& fileBytes);

} // namespace zub::gif
