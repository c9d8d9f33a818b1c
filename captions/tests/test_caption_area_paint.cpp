// The caption area paints every pixel of itself: a repaint of it leaves the
// content area (and its large paper backdrop) alone, and the window still
// shows white, then the paper, then the visible slice of the caption picture,
// exactly as when the content area painted the paper under the caption area.
// A step repaints no picture button whose picture stays the same.

#include "PaintCounter.h"
#include "WindowFixture.h"

#include "captions/CaptionState.h"
#include "captions/CaptionView.h"
#include "foundation/Vocabulary.h"
#include "prefs/FavouritesState.h"
#include "resources/Media.h"
#include "widgets/PictureCanvas.h"

#include <QApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace zub::test {
namespace {

// Long enough to need the scroll bar at the default height, short enough
// to end above the bottom of the tallest window.
QString longLine()
{
    QString text;
    for (int i = 1; i <= 20; ++i)
        text += QStringLiteral("Word%1 and some more words ").arg(i);
    return text + QStringLiteral("<*>--A Long Reader");
}

QString lineFor(int panel, int caption)
{
    if (panel == 7 && caption == 2)
        return longLine();
    return QStringLiteral("Short one<*>--Bea");
}

// The paper as it lies under a control, worked out apart from the window:
// white, the backdrop at the content area's origin, then the rows of the
// caption picture from `offset`, as far as the picture reaches.
QImage expectedCaptionArea(const QWidget& area, const QImage* backdrop, const QImage* caption, int offset)
{
    QImage expected(area.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter p(&expected);
    if (backdrop)
        p.drawImage(-area.pos(), *backdrop);
    if (caption) {
        const int rows = std::min(area.height(), caption->height() - offset);
        const int columns = std::min(area.width(), caption->width());
        for (int y = 0; y < rows; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(caption->constScanLine(y + offset));
            auto* to = reinterpret_cast<QRgb*>(expected.scanLine(y));
            std::copy(from, from + columns, to);
        }
    }
    return expected;
}

class CaptionAreaPaint : public WindowFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        writeArchive([](int) { return 3; }, lineFor);
        // The paper opaque on white, as the start-up keeps it, or letting
        // the white through in varying measure: both must look the same
        // under the caption area as beside it.
        const Picture paper = media::crumple1();
        ASSERT_TRUE(paper);
        if (GetParam()) {
            QImage opaque(paper->size(), QImage::Format_RGB32);
            opaque.fill(Qt::white);
            QPainter(&opaque).drawImage(0, 0, *paper);
            *paper = opaque;
        } else {
            QImage translucent = paper->convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < translucent.height(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(translucent.scanLine(y));
                for (int x = 0; x < translucent.width(); ++x)
                    row[x] = (row[x] & 0x00FFFFFFu) | (static_cast<QRgb>(96 + (x * 7 + y * 3) % 160) << 24);
            }
            *paper = translucent.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        open();
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    void showAt(int panel, int caption)
    {
        WindowFixture::showAt(panel, caption);
        settle();
    }
    QImage expected() const
    {
        const Picture paper = media::crumple1();
        const QImage* caption = window->captionView->picture().get();
        const int offset = window->ScrollBar1->isHidden() ? 0 : window->ScrollBar1->value();
        return expectedCaptionArea(*window->CaptCanv, paper.get(), caption, offset);
    }
    QRect areaInWindow() const
    {
        return QRect(window->CaptCanv->mapTo(window, QPoint(0, 0)), window->CaptCanv->size());
    }
    // The window drawn by QWidget::grab.
    QImage grabbed() const
    {
        return window->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(areaInWindow());
    }
    // What the window's backing store holds after a repaint of the caption
    // area alone: the pixels the screen shows.
    QImage onScreen() const
    {
        window->CaptCanv->repaint();
        const QRect area(window->CaptCanv->mapToGlobal(QPoint(0, 0)), window->CaptCanv->size());
        QScreen* screen = window->windowHandle()->screen();
        return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    void expectShownExactly(const char* what)
    {
        SCOPED_TRACE(what);
        const QImage want = expected();
        EXPECT_TRUE(grabbed() == want) << "the window's grab differs under the caption area";
        EXPECT_TRUE(onScreen() == want) << "the screen differs under the caption area";
    }
};

TEST_P(CaptionAreaPaint, ARepaintLeavesTheContentAreaAlone)
{
    showAt(7, 1);
    PaintCounter content(window->CaptCanv->parentWidget());
    PaintCounter area(window->CaptCanv);
    window->CaptCanv->repaint();
    EXPECT_GE(area.paints, 1);
    EXPECT_EQ(content.paints, 0);
}

TEST_P(CaptionAreaPaint, AStepRepaintsTheFavouriteButtonOnlyWhenItsPictureChanges)
{
    showAt(7, 1);
    PaintCounter favourite(window->favbutton);
    QTest::keyClick(window, Qt::Key_Down);
    settle();
    ASSERT_EQ(window->shown.position.caption, 2);
    EXPECT_EQ(favourite.paints, 0);

    window->favs.FavNumb.append(captionKey(7, 2));
    window->favs.favDate.append(1.0);
    window->favs.FavCapt.append(QStringLiteral("007/002 Word1"));
    window->updatePanelCaptEFs();
    settle();
    EXPECT_EQ(window->favbutton->backdrop(), media::favoriteSub());
    EXPECT_GE(favourite.paints, 1);
}

TEST_P(CaptionAreaPaint, ShowsThePaperAndTheCaptionAsBefore)
{
    ASSERT_TRUE(window->captionView->picture()) << "the disclaimer picture is shown at start";
    expectShownExactly("the disclaimer at start");

    showAt(7, 1);
    ASSERT_LT(window->captionView->picture()->height(), window->CaptCanv->height());
    expectShownExactly("a caption shorter than the area");

    showAt(7, 2);
    ASSERT_FALSE(window->ScrollBar1->isHidden());
    window->ScrollBar1->setValue(window->ScrollBar1->maximum() / 2);
    settle();
    expectShownExactly("a long caption scrolled to the middle");
    window->ScrollBar1->setValue(window->ScrollBar1->maximum());
    settle();
    expectShownExactly("a long caption scrolled to its end");

    window->setWindowHeight(kMaxWindowHeight);
    settle();
    ASSERT_LT(window->captionView->picture()->height(), window->CaptCanv->height());
    ASSERT_TRUE(window->ScrollBar1->isHidden());
    expectShownExactly("a window grown taller than the caption picture");
}

TEST_P(CaptionAreaPaint, WithoutACaptionPictureShowsThePaper)
{
    window->captionView->setPicture(nullptr);
    window->CaptCanv->update();
    settle();
    expectShownExactly("no caption picture");
}

INSTANTIATE_TEST_SUITE_P(Paper, CaptionAreaPaint, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Opaque" : "Translucent");
                         });

} // namespace
} // namespace zub::test
