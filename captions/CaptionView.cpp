#include "captions/CaptionView.h"

#include "captions/CaptionViewRules.h"
#include "widgets/PictureCanvas.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace zub {

namespace {
// The area and its bar start this far down and end this far above the
// bottom edge of the content.
constexpr int kTop = 299;
constexpr int kCanvasBottomGap = 13;
constexpr int kBarBottomGap = 20;
} // namespace

CaptionView::CaptionView(QWidget* parent, PaperPainter paper)
    : canvas_(new PictureCanvas(parent))
    , bar_(new QScrollBar(Qt::Vertical, parent))
    , paper_(std::move(paper))
{
    canvas_->setObjectName(QStringLiteral("CaptCanv"));
    canvas_->setGeometry(9, kTop, 572, 138);
    // The area paints all of itself (the paper included), so its repaints
    // need not repaint the content area under it.
    canvas_->setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_->onPaint = [this](QPainter& g) { paint(g); };
    canvas_->onMouseWheel = [this](int x, int y, int dx, int dy) { return mouseWheel(x, y, dx, dy); };

    bar_->setObjectName(QStringLiteral("ScrollBar1"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setSingleStep(10);
    bar_->setPageStep(40);
    bar_->setTracking(true);
    bar_->setFocusPolicy(Qt::NoFocus);
    connect(bar_, &QScrollBar::valueChanged, this, &CaptionView::scrolled);
    // A child of `parent` made after the canvas and the bar, so it goes
    // after them and no handler of theirs outlives it.
    setParent(parent);
}

void CaptionView::layoutForHeight(int height)
{
    canvas_->setGeometry(9, kTop, 572, height - kTop - kCanvasBottomGap);
    bar_->setGeometry(583, kTop, 16, height - kTop - kBarBottomGap);
}

void CaptionView::showCaption(Picture picture)
{
    picture_ = std::move(picture);
    fitBar(true);
    showPicture();
}

void CaptionView::setPicture(Picture picture)
{
    picture_ = std::move(picture);
}

void CaptionView::areaResized()
{
    if (picture_)
        fitBar(false);
}

void CaptionView::fitBar(bool fromTop)
{
    const int overflow = captionOverflow(picture_->height(), canvas_->height());
    if (overflow == 0) {
        bar_->hide();
        bar_->setValue(0);
        return;
    }
    // A new picture gets its range out of sight, so that no paint on the
    // way shows it at the old picture's offset.
    if (fromTop)
        bar_->hide();
    bar_->setMaximum(overflow);
    bar_->setMinimum(0);
    if (fromTop)
        bar_->setValue(0);
    bar_->show();
}

int CaptionView::offset() const
{
    // Whoever hides the bar resets it, but a hidden bar reads 0 all the same.
    return bar_->isHidden() ? 0 : bar_->value();
}

void CaptionView::showPicture()
{
    // Qt draws a widget only from its paint event, so drawing "at once"
    // is an immediate repaint from the stored picture.
    canvas_->repaint();
}

void CaptionView::paint(QPainter& g)
{
    // The area is opaque to Qt, so that a repaint of it leaves the content
    // area (and its large paper) alone: it paints every pixel itself. The
    // paper shows wherever the caption picture does not reach (a short
    // picture, a window grown taller, no picture yet) and, should the
    // picture let it through, under all of it.
    const QImage* picture = picture_.get();
    const int top = offset();
    const CaptionPaint parts = captionPaint(canvas_->rect(), picture ? picture->rect() : QRect(),
                                            picture && !picture->hasAlphaChannel(), top);
    for (const QRect& part : parts.paper)
        paper_(g, *canvas_, part);
    if (!parts.source.isEmpty())
        g.drawImage(parts.covered.topLeft(), *picture, parts.source);
}

bool CaptionView::mouseWheel(int, int, int, int deltaY)
{
    if (bar_->isHidden())
        return true;
    const long long wanted = static_cast<long long>(bar_->value())
        + static_cast<long long>(deltaY) * bar_->singleStep();
    bar_->setValue(static_cast<int>(std::clamp<long long>(wanted, 0, bar_->maximum())));
    return false;
}

void CaptionView::scrolled()
{
    if (picture_ && bar_->isEnabled())
        showPicture();
}

} // namespace zub
