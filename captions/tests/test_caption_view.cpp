// The caption area on its own: its canvas and scroll bar as the window
// makes them, the bar's range and visibility as pictures of different
// heights come and the area grows, the offset a hidden bar gives, the wheel
// and what one paint shows.

#include "PaintCounter.h"

#include "captions/CaptionView.h"
#include "widgets/PictureCanvas.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>

namespace zub::test {
namespace {

// The colour the paint callback fills in; any pixel of this colour is paper and not picture.
constexpr QRgb kPaper = 0xFF102030;

// A picture whose rows tell which row they are.
QRgb rowColour(int y)
{
    // Red is y mod 256 and green is y / 256, so every row below 65536 gets its own colour; row
    // 300, for example, gives (44, 1, 200).
    return qRgb(y % 256, y / 256, 200);
}

// The default width of 572 matches the canvas width, so a row of the canvas is either wholly
// picture or wholly paper.
Picture rows(int height, int width = 572)
{
    auto picture = std::make_shared<QImage>(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(picture->scanLine(y)), width, rowColour(y));
    return picture;
}

class View : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent.resize(600, 450);
        // The view hands the callback its own canvas together with an area to cover. The check
        // ties the callback to that canvas, and the fill is what shows wherever the picture does
        // not reach.
        view = new CaptionView(&parent, [this](QPainter& painter, const QWidget& control, const QRect& area) {
            EXPECT_EQ(&control, view->canvas());
            painter.fillRect(area, QColor::fromRgb(kPaper));
        });
        // A window 450 tall gives a canvas 138 rows high at y 299, as the first test checks.
        view->layoutForHeight(450);
    }
    QScrollBar& bar() { return *view->scrollBar(); }
    void setHeight(int height)
    {
        view->layoutForHeight(height);
        // The layout alone does not refit the bar; areaResized recomputes its range and visibility
        // against the new canvas height.
        view->areaResized();
    }
    // grab paints the canvas into a pixmap. Converting to RGB32 lets rowIs and the tests read scan
    // lines as QRgb.
    QImage shown() { return view->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Row y of the canvas shows `colour` all across.
    static bool rowIs(const QImage& image, int y, QRgb colour)
    {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        return std::all_of(row, row + image.width(), [colour](QRgb p) { return p == colour; });
    }

    QWidget parent;
    CaptionView* view = nullptr;
};

TEST_F(View, MakesTheAreaAndItsBarAsTheWindowHadThem)
{
    EXPECT_EQ(view->canvas()->objectName(), QStringLiteral("CaptCanv"));
    EXPECT_EQ(bar().objectName(), QStringLiteral("ScrollBar1"));
    EXPECT_EQ(view->canvas()->parentWidget(), &parent);
    EXPECT_EQ(bar().parentWidget(), &parent);
    EXPECT_TRUE(view->canvas()->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(view->canvas()->geometry(), QRect(9, 299, 572, 138));
    // The bar sits two pixels right of the canvas (9 + 572 + 2 = 583). It keeps this starting
    // range of 0 to 100 with steps of 10 and 40 until a caption arrives.
    EXPECT_EQ(bar().geometry(), QRect(583, 299, 16, 131));
    EXPECT_EQ(bar().orientation(), Qt::Vertical);
    EXPECT_EQ(bar().minimum(), 0);
    EXPECT_EQ(bar().maximum(), 100);
    EXPECT_EQ(bar().singleStep(), 10);
    EXPECT_EQ(bar().pageStep(), 40);
    EXPECT_EQ(bar().focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(bar().isHidden());
    EXPECT_FALSE(view->picture());
    EXPECT_EQ(view->offset(), 0);
}

TEST_F(View, ATallerThenAShorterCaptionSetTheRangeThenHideTheBar)
{
    // The range is the picture height less the canvas height: 500 - 138 = 362.
    view->showCaption(rows(500));
    EXPECT_FALSE(bar().isHidden());
    EXPECT_EQ(bar().minimum(), 0);
    EXPECT_EQ(bar().maximum(), 500 - 138);
    EXPECT_EQ(bar().value(), 0);
    bar().setValue(200);
    EXPECT_EQ(view->offset(), 200);

    // A picture shorter than the area hides the bar and resets its value, so the offset falls back
    // to 0.
    view->showCaption(rows(60));
    EXPECT_TRUE(bar().isHidden());
    EXPECT_EQ(bar().value(), 0);
    EXPECT_EQ(view->offset(), 0);

    // Taller again: from its top, with its own range.
    bar().setValue(50);
    // The bar was set to 50 while hidden, yet the new picture still starts at its top.
    view->showCaption(rows(300));
    EXPECT_FALSE(bar().isHidden());
    EXPECT_EQ(bar().maximum(), 300 - 138);
    EXPECT_EQ(bar().value(), 0);
    EXPECT_EQ(view->offset(), 0);

    // A picture exactly as tall as the area needs no bar.
    view->showCaption(rows(138));
    // Exactly 138 rows fit, so the bar is hidden; 139 rows leave one row to scroll.
    EXPECT_TRUE(bar().isHidden());
    view->showCaption(rows(139));
    EXPECT_FALSE(bar().isHidden());
    EXPECT_EQ(bar().maximum(), 1);
}

TEST_F(View, AHiddenBarReadsZeroWhateverItsValue)
{
    view->showCaption(rows(500));
    view->showCaption(rows(60));
    ASSERT_TRUE(bar().isHidden());
    // The hidden bar keeps the old range; a value set on it now is not shown.
    bar().setValue(80);
    ASSERT_EQ(bar().value(), 80);
    // The bar keeps 80, but offset reads 0 because the bar is hidden.
    EXPECT_EQ(view->offset(), 0);
    const QImage image = shown();
    EXPECT_TRUE(rowIs(image, 0, rowColour(0)));
    EXPECT_TRUE(rowIs(image, 59, rowColour(59)));
    // Below the 60-row picture the canvas shows paper.
    EXPECT_TRUE(rowIs(image, 60, kPaper));
}

TEST_F(View, GrowingAndShrinkingTheAreaKeepTheOffsetWithinTheRange)
{
    view->showCaption(rows(500));
    bar().setValue(300);

    // The window grew by 150, so the area grows from 138 to 288 rows. The value 300 is clamped to
    // the new maximum of 212.
    setHeight(600); // an area of 288 rows
    EXPECT_FALSE(bar().isHidden());
    EXPECT_EQ(bar().maximum(), 500 - 288);
    EXPECT_EQ(bar().value(), 500 - 288);

    // 588 rows hold all 500, so the bar hides and its value is zeroed.
    setHeight(900); // 588 rows: the picture fits
    EXPECT_TRUE(bar().isHidden());
    EXPECT_EQ(bar().value(), 0);
    EXPECT_EQ(view->offset(), 0);

    // The bar shows again with value 0, because hiding it had reset the value.
    setHeight(450);
    EXPECT_FALSE(bar().isHidden());
    EXPECT_EQ(bar().maximum(), 500 - 138);
    EXPECT_EQ(bar().value(), 0);

    bar().setValue(100);
    // With 188 rows the maximum is 312, and 100 lies within it, so the value is kept unchanged.
    setHeight(500); // 188 rows: the offset still lies within the range
    EXPECT_EQ(bar().maximum(), 500 - 188);
    EXPECT_EQ(bar().value(), 100);
}

TEST_F(View, AResizeWithoutAPictureLeavesTheBarAlone)
{
    // Without a picture, areaResized neither hides the bar nor changes its starting range.
    setHeight(900);
    EXPECT_FALSE(bar().isHidden());
    EXPECT_EQ(bar().maximum(), 100);
}

TEST_F(View, ATakenPictureLeavesTheBarAsItIs)
{
    // setPicture only stores the picture; unlike showCaption, it never touches the bar's range or
    // visibility.
    view->setPicture(rows(500));
    EXPECT_EQ(bar().maximum(), 100);
    EXPECT_FALSE(bar().isHidden());
    view->setPicture(rows(20));
    EXPECT_FALSE(bar().isHidden());
    EXPECT_EQ(view->picture()->height(), 20);
}

TEST_F(View, TheWheelStepsWithinTheRangeAndIsRefusedByAHiddenBar)
{
    view->showCaption(rows(500));
    // Each wheel notch moves one single step of 10 rows, so 1 notch gives 10 and 3 more give 40.
    EXPECT_FALSE(view->mouseWheel(0, 0, 0, 1));
    EXPECT_EQ(bar().value(), 10);
    EXPECT_FALSE(view->mouseWheel(0, 0, 0, 3));
    EXPECT_EQ(bar().value(), 40);
    view->mouseWheel(0, 0, 0, -100);
    EXPECT_EQ(bar().value(), 0);
    // Very large moves in either direction stop at the range ends, 0 and 362.
    view->mouseWheel(0, 0, 0, 1 << 30);
    EXPECT_EQ(bar().value(), 500 - 138);

    view->showCaption(rows(60));
    // With the bar hidden the call returns true and the value stays 0.
    EXPECT_TRUE(view->mouseWheel(0, 0, 0, 1));
    EXPECT_EQ(bar().value(), 0);
}

TEST_F(View, PaintsTheRowsFromTheOffsetThenThePaper)
{
    // The picture is 200 rows by 500 columns. At offset 62, canvas row y shows picture row 62 + y,
    // up to row 199 at the bottom, and columns from 500 on show paper.
    view->showCaption(rows(200, 500));
    bar().setValue(62);
    const QImage image = shown();
    ASSERT_EQ(image.size(), QSize(572, 138));
    for (int y = 0; y < 138; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        EXPECT_EQ(row[0], rowColour(62 + y)) << y;
        EXPECT_EQ(row[499], rowColour(62 + y)) << y;
        EXPECT_EQ(row[500], kPaper) << y; // beside a narrower picture
    }
    view->showCaption(rows(100));
    const QImage shorter = shown();
    EXPECT_EQ(shorter.pixel(0, 0), rowColour(0));
    EXPECT_EQ(shorter.pixel(0, 99), rowColour(99));
    EXPECT_TRUE(rowIs(shorter, 100, kPaper)); // below the picture's end

    // With no picture at all, the whole canvas is paper.
    view->setPicture(nullptr);
    const QImage none = shown();
    EXPECT_TRUE(rowIs(none, 0, kPaper));
    EXPECT_TRUE(rowIs(none, 137, kPaper));
}

TEST_F(View, ANewCaptionAndAScrollAreDrawnAtOnce)
{
    // The window is shown and pending events are handled first, so only paints caused by the later
    // calls are counted. No events are processed after that, so the counts can only rise if each
    // call repaints within the call itself.
    parent.show();
    QApplication::processEvents();
    PaintCounter paints(view->canvas());
    view->showCaption(rows(500));
    EXPECT_GE(paints.paints, 1) << "a new caption";
    const int before = paints.paints;
    bar().setValue(30);
    EXPECT_GT(paints.paints, before) << "a scroll";
    EXPECT_EQ(shown().pixel(0, 0), rowColour(30));
}

} // namespace
} // namespace zub::test
