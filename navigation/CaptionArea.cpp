// The caption area shows the stored caption picture at the scroll offset.

#include "navigation/Navigation.h"

#include "shell/ZUBwindow.h"

#include "widgets/PictureCanvas.h"

#include <QPainter>
#include <QRegion>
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
    // The area is opaque to Qt, so that a repaint of it leaves the content
    // area (and its large paper) alone: it paints every pixel itself. The
    // paper shows wherever the caption picture does not reach (a short
    // picture, a window grown taller, no picture yet) and, should the
    // picture let it through, under all of it.
    const QRect area = w.CaptCanv->rect();
    const QImage* picture = w.shown.captpict.get();
    // A hidden bar stands at 0 already: whoever hides it resets it.
    const int top = !picture || w.ScrollBar1->isHidden() ? 0 : w.ScrollBar1->value();
    const QRect source = picture ? area.translated(0, top).intersected(picture->rect()) : QRect();
    const QRect covered = source.translated(0, -top);
    const QRegion paper = picture && !picture->hasAlphaChannel() ? QRegion(area).subtracted(covered) : QRegion(area);
    for (const QRect& part : paper)
        w.paintPaperUnder(g, *w.CaptCanv, part);
    if (!source.isEmpty())
        g.drawImage(covered.topLeft(), *picture, source);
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
