#pragma once
// A canvas control: shows its backdrop picture, acts on mouse-down, takes
// no focus; paint, wheel and context-menu events go to the owner's handlers.

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class QMenu;

namespace zub {

// A help tag as the tooltip shows it: the text exactly as written, never
// read as rich text (a help tag may carry a link taken from the archive).
QString helpTagMarkup(const QString& helpTag);

class PictureCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PictureCanvas(QWidget* parent = nullptr);

    void setBackdrop(std::shared_ptr<QImage> picture);
    const std::shared_ptr<QImage>& backdrop() const { return backdrop_; }

    std::function<bool(int x, int y)> onMouseDown;
    std::function<void(QPainter& painter)> onPaint;
    std::function<bool(int x, int y, int deltaX, int deltaY)> onMouseWheel;
    std::function<bool(QMenu& menu, int x, int y)> onConstructContextualMenu;
    std::function<bool(QAction* chosen)> onContextualMenuAction;

    // Whether the mouse-down being handled is a contextual (right) click.
    bool contextualClick() const { return contextual_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::shared_ptr<QImage> backdrop_;
    bool contextual_ = false;
    int wheelRemainder_ = 0;
};

} // namespace zub
