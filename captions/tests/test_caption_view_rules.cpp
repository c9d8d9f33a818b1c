// The caption area's scroll range and the parts of one paint.

#include "captions/CaptionViewRules.h"

#include <gtest/gtest.h>

using namespace zub;

namespace {

// Overflow is the picture's height less the area's, never below zero. It is the scroll range, so
// 139 rows in 138 give a range of 1, 900 in 588 give 312, and an area squeezed to 0 leaves all 100
// rows to scroll.
TEST(CaptionOverflow, IsThePictureRowsBelowTheArea)
{
    const struct {
        int picture;
        int area;
        int overflow;
    } cases[] = {
        { 0, 138, 0 },     // no rows at all
        { 100, 138, 0 },   // shorter: no bar
        { 138, 138, 0 },   // exactly as tall: no bar
        { 139, 138, 1 },   // one row more: a bar of range 1
        { 900, 138, 762 },
        { 900, 588, 312 }, // the tallest window
        { 100, 0, 100 },   // an area squeezed to nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(captionOverflow(c.picture, c.area), c.overflow) << c.picture << " in " << c.area;
}

// Each case gives the picture rows drawn (source), where they land in the area (covered) and what
// is left for the paper. A 200-row picture scrolled to 100 gives rows 100 to 199 over the top 100
// rows, with 38 rows of paper below. A picture that is not opaque leaves the whole area as paper.
TEST(CaptionPaint, SplitsTheAreaBetweenPictureAndPaper)
{
    // One area, 572 by 138, for every case, so a 572-by-138 picture fills it exactly.
    const QRect area(0, 0, 572, 138);
    const struct {
        const char* name;
        QRect picture;
        bool opaque;
        int top;
        QRect source;
        QRect covered;
        QRegion paper;
    } cases[] = {
        { "no picture", QRect(), true, 0, QRect(), QRect(), QRegion(area) },
        { "no picture, bar left down", QRect(), true, 40, QRect(), QRect(), QRegion(area) },
        { "the start-up picture fills it", QRect(0, 0, 572, 138), true, 0, area, area, QRegion() },
        { "a short picture", QRect(0, 0, 572, 60), true, 0, QRect(0, 0, 572, 60), QRect(0, 0, 572, 60),
          QRegion(0, 60, 572, 78) },
        { "a tall picture at its top", QRect(0, 0, 572, 500), true, 0, area, area, QRegion() },
        { "a tall picture scrolled", QRect(0, 0, 572, 500), true, 100, QRect(0, 100, 572, 138), area,
          QRegion() },
        { "a tall picture at its end", QRect(0, 0, 572, 500), true, 362, QRect(0, 362, 572, 138), area,
          QRegion() },
        { "scrolled past its end", QRect(0, 0, 572, 200), true, 100, QRect(0, 100, 572, 100),
          QRect(0, 0, 572, 100), QRegion(0, 100, 572, 38) },
        { "a narrower picture", QRect(0, 0, 500, 138), true, 0, QRect(0, 0, 500, 138), QRect(0, 0, 500, 138),
          QRegion(500, 0, 72, 138) },
        { "a picture letting the paper through", QRect(0, 0, 572, 60), false, 0, QRect(0, 0, 572, 60),
          QRect(0, 0, 572, 60), QRegion(area) },
        { "an empty picture", QRect(0, 0, 0, 0), true, 0, QRect(), QRect(), QRegion(area) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CaptionPaint paint = captionPaint(area, c.picture, c.opaque, c.top);
        // An empty rectangle may carry any position, so only its emptiness is compared: any empty
        // result counts as QRect().
        EXPECT_EQ(paint.source.isEmpty() ? QRect() : paint.source, c.source);
        EXPECT_EQ(paint.covered.isEmpty() ? QRect() : paint.covered, c.covered);
        EXPECT_EQ(paint.paper, c.paper);
    }
}

} // namespace
