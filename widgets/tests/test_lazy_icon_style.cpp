// The application's style draws every standard icon as its base style does,
// the menu bar's overflow arrows included, though it makes those late.

#include "widgets/LazyIconStyle.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

TEST(LazyIconStyle, StandardIconsLookAsTheBaseStylesDo)
{
    zub::LazyIconStyle style;
    const QStyle* base = style.baseStyle();
    const QStyle::StandardPixmap icons[] = {
        QStyle::SP_ToolBarHorizontalExtensionButton,
        QStyle::SP_ToolBarVerticalExtensionButton,
        QStyle::SP_MessageBoxWarning,
        QStyle::SP_ArrowRight,
    };
    for (QStyle::StandardPixmap which : icons) {
        SCOPED_TRACE(int(which));
        const QIcon ours = style.standardIcon(which);
        const QIcon theirs = base->standardIcon(which);
        ASSERT_FALSE(ours.isNull());
        for (const int side : { 16, 32 }) {
            EXPECT_EQ(ours.actualSize(QSize(side, side)), theirs.actualSize(QSize(side, side)));
            const QImage a = ours.pixmap(side).toImage();
            const QImage b = theirs.pixmap(side).toImage();
            EXPECT_FALSE(a.isNull());
            EXPECT_TRUE(a == b);
        }
        // A copy of the icon stands for the same picture.
        EXPECT_TRUE(QIcon(ours).pixmap(16).toImage() == theirs.pixmap(16).toImage());
    }
}

} // namespace
