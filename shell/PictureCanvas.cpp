/*
 * Two small widgets. PictureCanvas draws an optional backdrop image, then hands painting, presses,
 * wheel turns and context menus to callbacks set by its owner; when the owner has set no callback,
 * it leaves wheel and menu events to the parent. ProgressWheel draws eight spokes whose shades
 * turn with a timer that runs only while the wheel is shown.
 */
#include "shell/PictureCanvas.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

namespace zub {

PictureCanvas::PictureCanvas(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void PictureCanvas::setBackdrop(std::shared_ptr<QImage> picture)
{
    // Every step sets the favourite and link pictures again, mostly to the
    // ones already shown: those need no repaint.
    if (picture == backdrop_)
        return;
    backdrop_ = std::move(picture);
    update();
}

QString helpTagMarkup(const QString& helpTag)
{
    // The pre style keeps the tag on one unwrapped line; escaping makes characters such as < and &
    // show literally in the rich-text tooltip.
    return QStringLiteral("<p style='white-space:pre'>") + helpTag.toHtmlEscaped() + QStringLiteral("</p>");
}

bool PictureCanvas::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (toolTip().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), helpTagMarkup(toolTip()), this);
        // Every tooltip event is consumed here, so the default tooltip handling never runs for
        // this widget.
        return true;
    }
    return QWidget::event(event);
}

void PictureCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (backdrop_ && !backdrop_->isNull())
        painter.drawImage(0, 0, *backdrop_);
    if (onPaint)
        onPaint(painter);
}

void PictureCanvas::mousePressEvent(QMouseEvent* event)
{
    // Records whether this was a right-button press before the callback runs.
    contextual_ = event->button() == Qt::RightButton;
    const QPoint p = event->position().toPoint();
    if (onMouseDown)
        onMouseDown(p.x(), p.y());
    event->accept();
}

void PictureCanvas::wheelEvent(QWheelEvent* event)
{
    if (!onMouseWheel) {
        event->ignore();
        return;
    }
    // One wheel unit is one notch (120 eighths of a degree); a positive
    // unit scrolls down, as wheel units are counted on the caption area.
    wheelRemainder_ += event->angleDelta().y();
    // Integer division truncates toward zero. Two 60-unit steps from a fine wheel give 0 units and
    // then 1 unit with remainder 0, while -130 gives -1 unit and keeps -10. Horizontal deltas
    // carry no remainder, so partial horizontal steps are dropped.
    const int units = wheelRemainder_ / 120;
    wheelRemainder_ -= units * 120;
    const int unitsX = event->angleDelta().x() / 120;
    const QPoint p = event->position().toPoint();
    if (units != 0 || unitsX != 0)
        onMouseWheel(p.x(), p.y(), -unitsX, -units);
    event->accept();
}

void PictureCanvas::contextMenuEvent(QContextMenuEvent* event)
{
    if (!onConstructContextualMenu) {
        event->ignore();
        return;
    }
    QMenu menu(this);
    // The menu is shown only when the callback returns true and has added at least one entry.
    if (!onConstructContextualMenu(menu, event->pos().x(), event->pos().y()) || menu.isEmpty())
        return;
    if (QAction* chosen = menu.exec(event->globalPos()); chosen && onContextualMenuAction)
        onContextualMenuAction(chosen);
}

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
    const double radius = std::min(width(), height()) / 2.0 - 1.5;
    for (int i = 0; i < 8; ++i) {
        // Shades run from 40 to 215 in steps of 25, and each spoke's shade depends on (i + step_)
        // % 8.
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
    // A timerId_ of zero means no timer is running, so a repeated show never starts a second one.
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
    // Adding 7 modulo 8 is stepping back by one, so the shades move one spoke per 80 ms tick.
    step_ = (step_ + 7) % 8;
    update();
}

} // namespace zub
