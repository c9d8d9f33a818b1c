/*
 * Hands out the two toolbar extension icons as proxies whose engine asks the base style for the
 * real icon only on first paint, size query or pixmap request. Every other standard icon comes
 * straight from the base style.
 */
#include "widgets/LazyIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace zub {

namespace {

// Stands for one of the base style's icons and makes it at its first use.
class DeferredIcon : public QIconEngine {
public:
    DeferredIcon(const QStyle* base, QStyle::StandardPixmap which)
        : base_(base)
        , which_(which)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // A copy starts unmade and makes its own icon on first use.
    QIconEngine* clone() const override { return new DeferredIcon(base_, which_); }
    QString key() const override { return QStringLiteral("zub.deferred"); }

private:
    // Whichever engine method comes first makes and caches the icon; every later call reuses it.
    const QIcon& icon()
    {
        if (!made_) {
            made_ = true;
            icon_ = base_->standardIcon(which_);
        }
        return icon_;
    }

    const QStyle* base_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool made_ = false;
};

} // namespace

LazyIconStyle::LazyIconStyle() = default;

QIcon LazyIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredIcon(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
}

} // namespace zub
