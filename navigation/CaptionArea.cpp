// The caption area shows the stored caption picture at the scroll offset.

#include "navigation/Navigation.h"

#include "shell/ZUBwindow.h"

#include "shell/PictureCanvas.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace zub {

void showCaptionPicture(ZUBwindow& w)
{
    // Qt draws a widget only from its paint event, so drawing "at once"
    // is an immediate repaint from the stored picture.
    w.CaptCanv->repaint();
}

void CaptCanv_Paint(ZUBwindow& w, QPainter& g)
{
    if (!w.shown.captpict)
        return;
    // A hidden bar stands at 0 already: whoever hides it resets it.
    if (w.ScrollBar1->isHidden()) {
        g.drawImage(0, 0, *w.shown.captpict);
        return;
    }
    // Only rows that exist in the picture are copied; below its end the
    // area keeps what the platform painted.
    const QRect seen(0, w.ScrollBar1->value(), w.CaptCanv->width(), w.CaptCanv->height());
    g.drawImage(QPoint(0, 0), *w.shown.captpict, seen.intersected(w.shown.captpict->rect()));
}

bool CaptCanv_MouseWheel(ZUBwindow& w, int, int, int, int deltaY)
{
    if (w.ScrollBar1->isHidden())
        return true;
    const long long wanted = static_cast<long long>(w.ScrollBar1->value())
        + static_cast<long long>(deltaY) * w.ScrollBar1->singleStep();
    w.ScrollBar1->setValue(static_cast<int>(std::clamp<long long>(wanted, 0, w.ScrollBar1->maximum())));
    return false;
}

void ScrollBar1_ValueChanged(ZUBwindow& w)
{
    if (w.shown.captpict && w.ScrollBar1->isEnabled())
        showCaptionPicture(w);
}

} // namespace zub
