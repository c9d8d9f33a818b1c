#pragma once
// The caption area: the canvas the caption picture is drawn in and the
// scroll bar beside it, with the picture on show and how far it is
// scrolled. The one place that sets the bar's range, shows or hides it and
// reads the scroll offset; it paints the area and scrolls it by the wheel.
// Clicks and context menus on the canvas belong to navigation, which binds
// them to canvas().

#include "foundation/MediaTypes.h"

#include <QObject>
#include <QRect>

#include <functional>

class QPainter;
class QScrollBar;
class QWidget;

namespace zub {

class PictureCanvas;

class CaptionView : public QObject {
    Q_OBJECT
public:
    // Paints the paper as it lies under `control` over `area`, given in the
    // control's coordinates.
    using PaperPainter = std::function<void(QPainter& painter, const QWidget& control, const QRect& area)>;

    // Makes the canvas "CaptCanv" and the scroll bar "ScrollBar1" in
    // `parent`, where the area's paper is painted by `paper`.
    CaptionView(QWidget* parent, PaperPainter paper);

    PictureCanvas* canvas() const { return canvas_; }
    QScrollBar* scrollBar() const { return bar_; }

    // Places the canvas and the bar for a content area `height` high.
    void layoutForHeight(int height);

    // The picture on show; null before any.
    const Picture& picture() const { return picture_; }
    // A new caption's picture: shown from its top, with a bar when it is
    // taller than the area, drawn at once.
    void showCaption(Picture picture);
    // Keeps `picture` for the next paint and leaves the bar as it is (the
    // start-up picture fills the area exactly).
    void setPicture(Picture picture);
    // After the area's height changed: the bar follows the picture, its
    // offset kept as far as the new range holds it.
    void areaResized();

    // The picture row at the top of the area: a hidden bar reads 0.
    int offset() const;

    // Draws the picture at once, as the area shows it.
    void showPicture();
    // The canvas's handlers.
    void paint(QPainter& g);
    bool mouseWheel(int x, int y, int deltaX, int deltaY);

private:
    void fitBar(bool fromTop);
    void scrolled();

    PictureCanvas* canvas_;
    QScrollBar* bar_;
    PaperPainter paper_;
    Picture picture_;
};

} // namespace zub
