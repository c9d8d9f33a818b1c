#pragma once
// Widget-free rules of the caption area: how far its scroll bar reaches and
// which parts of one paint come from the caption picture and which from the
// paper under it.

#include <QRect>
#include <QRegion>

namespace zub {

// The rows of a picture of `pictureHeight` that an area of `areaHeight`
// cannot show at once: the scroll range. 0 when the picture fits, and then
// the area has no scroll bar.
int captionOverflow(int pictureHeight, int areaHeight);

// One paint of an area of `area` (its own coordinates, top left at 0, 0)
// showing `picture` (its rectangle; a null one when there is no picture)
// scrolled down `top` rows.
struct CaptionPaint {
    QRect source;  // the picture's pixels drawn, in picture coordinates
    QRect covered; // where they land, in area coordinates
    QRegion paper; // what the paper shows through, in area coordinates
};
// An opaque picture hides the paper where it lies; a picture that may let
// it through has the paper under all of the area.
CaptionPaint captionPaint(const QRect& area, const QRect& picture, bool pictureOpaque, int top);

} // namespace zub
