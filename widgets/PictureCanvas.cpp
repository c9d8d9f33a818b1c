/*
 * Draws the shared backdrop picture and then hands the painter to the owner's onPaint, so the
 * owner's drawing lands on top of it. Mouse presses, wheel turns and context-menu requests become
 * calls of the owner's std::function handlers, in widget coordinates. A press records whether it
 * was a right click before onMouseDown runs, so the handler can ask contextualClick(). Wheel
 * deltas are gathered across events until they make whole notches, and tooltips show the widget's
 * toolTip() as escaped, preformatted text.
 */
#include "widgets/PictureCanvas.h"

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
    // The canvas never takes keyboard focus, so clicking it leaves the focus where it was.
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
    // Escaping keeps any markup in the tag literal, and white-space:pre keeps its line breaks and
    // runs of spaces.
    return QStringLiteral("<p style='white-space:pre'>") + helpTag.toHtmlEscaped() + QStringLiteral("</p>");
}

bool PictureCanvas::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // An empty tooltip hides any tip already shown; the event is taken either way, so
        // QWidget's own tooltip handling never runs here.
        if (toolTip().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), helpTagMarkup(toolTip()), this);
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
    // Set before the handler runs, so contextualClick() answers for this press; the handler's
    // result is not used and the press is always accepted.
    contextual_ = event->button() == Qt::RightButton;
    const QPoint p = event->position().toPoint();
    if (onMouseDown)
        onMouseDown(p.x(), p.y());
    event->accept();
}

void PictureCanvas::wheelEvent(QWheelEvent* event)
{
    // With no handler the event is ignored, so Qt passes it on to the parent.
    if (!onMouseWheel) {
        event->ignore();
        return;
    }
    // One wheel unit is one notch (120 eighths of a degree); a positive
    // unit scrolls down, as wheel units are counted on the caption area.
    wheelRemainder_ += event->angleDelta().y();
    // Vertical deltas carry over: two events of 60 give units 0 and then 1, leaving 0; division
    // truncates toward zero, so -180 gives -1 and leaves -60.
    const int units = wheelRemainder_ / 120;
    wheelRemainder_ -= units * 120;
    // Horizontal deltas are not carried over: any part of a notch below 120 is dropped.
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
    // No menu shows when the builder returns false or adds no action.
    if (!onConstructContextualMenu(menu, event->pos().x(), event->pos().y()) || menu.isEmpty())
        return;
    // A dismissed menu gives nullptr, which reaches no handler; the chosen action is used while
    // the stack menu still exists.
    if (QAction* chosen = menu.exec(event->globalPos()); chosen && onContextualMenuAction)
        onContextualMenuAction(chosen);
}

} // namespace zub
