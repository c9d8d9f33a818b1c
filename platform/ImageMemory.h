#pragma once
// Pictures made in one go. A large new picture gets its memory page by page
// as it is first written, one page fault each; asked for in one call, the
// same memory comes several times cheaper.

#include <QImage>

namespace zub {

// Has the system give `image` all its memory now. Where the call is not
// known, nothing changes: the pages come as they are written.
void mapPagesNow(QImage& image);

} // namespace zub
