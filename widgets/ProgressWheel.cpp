/*
 * Draws eight spokes around the centre, each a grey set by its position plus the current step, and
 * moves the step on an 80 ms timer that runs only while the widget is shown, so the shading seems
 * to turn.
 */
#include "widgets/ProgressWheel.h"

#include <QPainter>

#include <algorithm>

namespace zub {

ProgressWheel::ProgressWheel(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ProgressWheel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2.0, height() / 2.0);
    // Half the shorter side less 1.5 keeps the 1.6-wide round-capped pen inside the widget.
    const double radius = std::min(width(), height()) / 2.0 - 1.5;
    for (int i = 0; i < 8; ++i) {
        // Shades run from 40 to 215 in steps of 25; spoke i at step s takes shade number (i+s)%8.
        const int shade = 40 + ((i + step_) % 8) * 25;
        painter.setPen(QPen(QColor(shade, shade, shade), 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.save();
        painter.translate(centre);
        painter.rotate(i * 45.0);
        painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius));
        painter.restore();
    }
}

void ProgressWheel::showEvent(QShowEvent*)
{
    // The check keeps a second show from starting a second timer.
    if (!timerId_)
        timerId_ = startTimer(80);
}

void ProgressWheel::hideEvent(QHideEvent*)
{
    if (timerId_)
        killTimer(timerId_);
    timerId_ = 0;
}

void ProgressWheel::timerEvent(QTimerEvent*)
{
    // Adding 7 modulo 8 moves the step back by one each tick (0, 7, 6, ...), shifting the shade
    // pattern one spoke per tick.
    step_ = (step_ + 7) % 8;
    update();
}

} // namespace zub
