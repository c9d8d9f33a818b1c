// The caption area shows the stored caption picture at the scroll offset.

#include "shell/ZUBwindow.h"

#include "shell/PictureCanvas.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace zub {

void ZUBwindow::showCaptionPicture()
{
    // Qt draws a widget only from its paint event, so drawing "at once"
    // is an immediate repaint from the stored picture.
    CaptCanv->repaint();
}

void ZUBwindow::CaptCanv_Paint(QPainter& g)
{
    if (!captpict)
        return;
    if (ScrollBar1->isHidden()) {
        // This paint draws the top already; no second paint from the bar.
        const QSignalBlocker quiet(ScrollBar1);
        ScrollBar1->setValue(0);
        g.drawImage(0, 0, *captpict);
        return;
    }
    // Only rows that exist in the picture are copied; below its end the
    // area keeps what the platform painted.
    const QRect seen(0, ScrollBar1->value(), CaptCanv->width(), CaptCanv->height());
    g.drawImage(QPoint(0, 0), *captpict, seen.intersected(captpict->rect()));
}

bool ZUBwindow::CaptCanv_MouseWheel(int, int, int, int deltaY)
{
    if (ScrollBar1->isHidden())
        return true;
    const long long wanted = static_cast<long long>(ScrollBar1->value())
        + static_cast<long long>(deltaY) * ScrollBar1->singleStep();
    ScrollBar1->setValue(static_cast<int>(std::clamp<long long>(wanted, 0, ScrollBar1->maximum())));
    return false;
}

void ZUBwindow::ScrollBar1_ValueChanged()
{
    if (captpict && ScrollBar1->isEnabled())
        showCaptionPicture();
}

} // namespace zub
