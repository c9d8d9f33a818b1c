#pragma once

namespace zub {

// Makes the PICT image format ("pict", suffixes "pct" and "pict") known to
// QImage, QImageReader and QImageWriter. Call once before the application
// object is made.
void registerPictFormat();

} // namespace zub
