// The two number fields and the caption area's scrolling, through the window.

#include "WindowFixture.h"

#include "captions/CaptionState.h"
#include "captions/CaptionView.h"
#include "widgets/PictureCanvas.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace zub::test {
namespace {

// Panel 53 has 4 captions and every other panel has 9, so the caption field has a small upper
// bound to test.
class Fields : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        writeArchive([](int panel) { return panel == 53 ? 4 : 9; });
        open();
    }
    // Focus, replace the text, then commit with the key given (Tab, Return or Enter).
    void enter(QLineEdit* field, const QString& text, Qt::Key key)
    {
        field->setFocus();
        field->setText(text);
        QTest::keyClick(field, key);
    }
};

class RefusedPanel : public Fields, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedPanel, BeepsAndPutsTheCurrentPanelBack)
{
    showAt(7, 9);
    const Picture before = window->captionView->picture();
    // Each value here is refused: one beep, the field back at 7 and fully selected, focus kept,
    // and the same picture object still shown.
    enter(window->PanelNoEF, QString::fromLatin1(GetParam()), Qt::Key_Tab);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(window->PanelNoEF->text(), QStringLiteral("7"));
    EXPECT_EQ(window->PanelNoEF->selectedText(), QStringLiteral("7"));
    EXPECT_EQ(window->focusWidget(), window->PanelNoEF);
    EXPECT_EQ(window->shown.position.panel, 7);
    EXPECT_EQ(window->shown.position.caption, 9);
    EXPECT_EQ(window->captionView->picture(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedPanel, ::testing::Values("52", "420", "421", "0", "501", ""));

TEST_F(Fields, PanelNumberWithReturnShowsItsFirstCaption)
{
    showAt(7, 9);
    // Return on a new panel shows its caption 1, updates the "of N" total and moves focus to the
    // caption field with the number selected.
    enter(window->PanelNoEF, QStringLiteral("53"), Qt::Key_Return);
    EXPECT_EQ(window->shown.position.panel, 53);
    EXPECT_EQ(window->shown.position.caption, 1);
    EXPECT_EQ(window->CaptTotal->text(), QStringLiteral("of 4"));
    EXPECT_EQ(window->focusWidget(), window->CaptNoEF);
    EXPECT_EQ(window->CaptNoEF->selectedText(), QStringLiteral("1"));
    // The default archive text begins with the panel and caption it belongs to.
    EXPECT_TRUE(window->shown.currentCaptPlain.startsWith(QStringLiteral("Panel 53 caption 1")));
}

TEST_F(Fields, SamePanelNumberRefreshesWithoutDrawing)
{
    showAt(7, 9);
    const Picture before = window->captionView->picture();
    // The unchanged panel number keeps caption 9 and draws nothing, but focus still moves on to
    // the caption field.
    enter(window->PanelNoEF, QStringLiteral("7"), Qt::Key_Tab);
    EXPECT_EQ(window->captionView->picture(), before);
    EXPECT_EQ(window->shown.position.caption, 9);
    EXPECT_EQ(window->focusWidget(), window->CaptNoEF);
}

TEST_F(Fields, StartRuleMakesOneOneWithoutDrawing)
{
    // At opening the disclaimer picture is shown. Entering 1 sets position 1/1 and fills the
    // caption field, yet keeps that picture.
    const Picture disclaimer = window->captionView->picture();
    enter(window->PanelNoEF, QStringLiteral("1"), Qt::Key_Tab);
    EXPECT_EQ(window->shown.position.panel, 1);
    EXPECT_EQ(window->shown.position.caption, 1);
    EXPECT_EQ(window->captionView->picture(), disclaimer);
    EXPECT_EQ(window->CaptNoEF->text(), QStringLiteral("1"));
    EXPECT_EQ(window->focusWidget(), window->CaptNoEF);
}

class RefusedCaption : public Fields, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedCaption, BeepsAndPutsTheCurrentCaptionBack)
{
    showAt(53, 2);
    // Refused: 0, empty, 5 (panel 53 has 4) and 999. Each beeps once, restores 2 and keeps focus.
    enter(window->CaptNoEF, QString::fromLatin1(GetParam()), Qt::Key_Return);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(window->CaptNoEF->text(), QStringLiteral("2"));
    EXPECT_EQ(window->focusWidget(), window->CaptNoEF);
    EXPECT_EQ(window->shown.position.caption, 2);
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedCaption, ::testing::Values("0", "", "5", "999"));

TEST_F(Fields, CaptionNumberShowsThatCaptionAndMovesToThePanelField)
{
    showAt(53, 2);
    // A valid caption number with Tab shows it, then hands focus to the panel field with the panel
    // selected.
    enter(window->CaptNoEF, QStringLiteral("4"), Qt::Key_Tab);
    EXPECT_EQ(window->shown.position.caption, 4);
    EXPECT_EQ(window->focusWidget(), window->PanelNoEF);
    EXPECT_EQ(window->PanelNoEF->selectedText(), QStringLiteral("53"));
    // Tab again with the panel unchanged hands the focus back without drawing.
    const Picture before = window->captionView->picture();
    QTest::keyClick(window->PanelNoEF, Qt::Key_Tab);
    EXPECT_EQ(window->focusWidget(), window->CaptNoEF);
    EXPECT_EQ(window->captionView->picture(), before);
    // The same caption number draws the caption again.
    enter(window->CaptNoEF, QStringLiteral("4"), Qt::Key_Enter);
    EXPECT_NE(window->captionView->picture(), before);
}

class Scrolling : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // Every panel has two captions: caption 1 is 160 repeated words, taller than the area, and
        // caption 2 is short.
        writeArchive([](int) { return 2; }, [](int, int caption) {
            return caption == 1 ? QString(QStringLiteral("word ")).repeated(160) + QStringLiteral("<*>--Long")
                                : QStringLiteral("Short one<*>--Brief");
        });
        open();
        // The position is set directly and drawn through DoCurrentPanelCaption, so the tests start
        // at 5/1 without using the fields.
        window->shown.position = { 5, 1 };
        window->DoCurrentPanelCaption();
    }
};

TEST_F(Scrolling, TallCaptionShowsTheBarWithItsOverflow)
{
    // The overflow is the picture's height minus the area's height, and the bar's maximum must
    // equal it.
    const int over = window->captionView->picture()->height() - window->CaptCanv->height();
    ASSERT_GT(over, 30);
    EXPECT_TRUE(window->ScrollBar1->isVisible());
    EXPECT_EQ(window->ScrollBar1->maximum(), over);
    EXPECT_EQ(window->ScrollBar1->value(), 0);

    // mouseWheel's last argument moves 10 pixels a step: 1 gives 10, 10000 is clamped to the
    // overflow, and -1 from 5 is clamped to 0.
    window->captionView->mouseWheel(0, 0, 0, 1);
    EXPECT_EQ(window->ScrollBar1->value(), 10);
    window->captionView->mouseWheel(0, 0, 0, 10000);
    EXPECT_EQ(window->ScrollBar1->value(), over);
    window->ScrollBar1->setValue(5);
    window->captionView->mouseWheel(0, 0, 0, -1);
    EXPECT_EQ(window->ScrollBar1->value(), 0);

    // A real wheel notch towards the user scrolls down one step.
    QWheelEvent notch(QPointF(10, 10), window->CaptCanv->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->CaptCanv, &notch);
    EXPECT_EQ(window->ScrollBar1->value(), 10);
}

TEST_F(Scrolling, ShortCaptionHidesTheBarAndTheWheelDoesNothing)
{
    window->ScrollBar1->setValue(20);
    // Down shows caption 2. Being short, it hides the bar and resets its value from 20 to 0.
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_FALSE(window->ScrollBar1->isVisible());
    EXPECT_EQ(window->ScrollBar1->value(), 0);
    // mouseWheel still returns true when there is nothing to scroll.
    EXPECT_TRUE(window->captionView->mouseWheel(0, 0, 0, 3));
    EXPECT_EQ(window->ScrollBar1->value(), 0);
}

TEST_F(Scrolling, GrowingTheWindowPastThePictureHidesTheBar)
{
    window->ScrollBar1->setValue(10);
    window->setWindowHeight(900);
    QApplication::processEvents();
    // The picture may or may not fit at 900: if it fits, the bar hides and resets; if not, its
    // maximum follows the new area height.
    if (window->captionView->picture()->height() <= window->CaptCanv->height()) {
        EXPECT_FALSE(window->ScrollBar1->isVisible());
        EXPECT_EQ(window->ScrollBar1->value(), 0);
    } else {
        EXPECT_EQ(window->ScrollBar1->maximum(), window->captionView->picture()->height() - window->CaptCanv->height());
    }
}

TEST_F(Scrolling, PaintShowsThePictureAtTheScrollOffset)
{
    window->ScrollBar1->setValue(window->ScrollBar1->maximum());
    // The canvas as painted must equal the picture slice from the scroll offset at the canvas's
    // size. Both are converted to RGB32 so that a pixel format difference does not fail the
    // comparison.
    const QImage shown = window->CaptCanv->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = window->captionView->picture()->copy(0, window->ScrollBar1->value(), window->CaptCanv->width(),
                                                   window->CaptCanv->height()).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.size(), expected.size());
    EXPECT_EQ(shown, expected);
}

} // namespace
} // namespace zub::test
