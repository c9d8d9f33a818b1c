/*
 * Computes the caption area's scroll range and, for one paint, the picture rectangle drawn (the
 * area moved down by top and clipped to the picture), where it lands, and the paper left showing.
 */
#include "captions/CaptionViewRules.h"

#include <algorithm>

namespace zub {

int captionOverflow(int pictureHeight, int areaHeight)
{
    return std::max(0, pictureHeight - areaHeight);
}

CaptionPaint captionPaint(const QRect& area, const QRect& picture, bool pictureOpaque, int top)
{
    CaptionPaint paint;
    paint.source = picture.isNull() ? QRect() : area.translated(0, top).intersected(picture);
    paint.covered = paint.source.translated(0, -top);
    paint.paper = !picture.isNull() && pictureOpaque ? QRegion(area).subtracted(paint.covered) : QRegion(area);
    return paint;
}

} // namespace zub
