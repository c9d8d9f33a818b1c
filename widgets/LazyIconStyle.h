#pragma once
// The application's style: the platform's own, except that the menu bar's
// overflow arrows are made when first drawn instead of when the menu bar is
// made. Making them reads image files, which has Qt load its whole list of
// image plugins before the window can show; the arrows appear only when the
// menus do not fit the window's width.

#include <QProxyStyle>

namespace zub {

class LazyIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    LazyIconStyle();

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace zub
