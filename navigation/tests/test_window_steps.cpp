// Keys, picture buttons and number fields driven through the real window.

#include "WindowFixture.h"

#include "captions/CaptionState.h"
#include "captions/HistoryState.h"
#include "navigation/NavRules.h"
#include "navigation/Steps.h"
#include "widgets/PictureCanvas.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace zub::test {
namespace {

// Captions per panel, with 8 by default. Panels 10 to 12 hold one, two and three captions, and
// panels 51/53 and 419/422 set up the cross-panel steps.
int testCount(int panel)
{
    switch (panel) {
    case 1: return 12;
    case 10: return 1;
    case 11: return 2;
    case 12: return 3;
    case 51: return 9;
    case 53: return 4;
    case 419: return 8;
    case 422: return 6;
    default: return 8;
    }
}

class Steps : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        writeArchive(testCount);
        open();
    }
    Position position() const { return window->shown.position; }
    // The state every step leaves behind: the caption field focused, with all of its non-empty
    // text selected.
    bool captionFieldFocusedAndSelected() const
    {
        return window->focusWidget() == window->CaptNoEF && window->CaptNoEF->selectedText() == window->CaptNoEF->text()
            && !window->CaptNoEF->text().isEmpty();
    }
};

// A from position of {0,0} stands for nothing shown yet.
struct KeyCase {
    Position from;
    Qt::Key key;
    Position to;
};

// Prints the key as its Qt key code.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.from.panel << "/" << c.from.caption << " key " << c.key << " -> " << c.to.panel << "/" << c.to.caption;
}

class KeySteps : public Steps, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeySteps, KeyMovesToTheExpectedCaptionAndFocusesTheCaptionNumber)
{
    const KeyCase c = GetParam();
    // Panel 0 skips showAt, so the start rule applies.
    if (c.from.panel != 0)
        showAt(c.from.panel, c.from.caption);
    // Focusing the window sends the key to the window's handler rather than to a field.
    window->setFocus();
    QTest::keyClick(window, c.key);
    EXPECT_EQ(position(), c.to);
    EXPECT_TRUE(captionFieldFocusedAndSelected());
    EXPECT_EQ(window->CaptNoEF->text(), QString::number(c.to.caption));
    EXPECT_EQ(window->PanelNoEF->text(), QString::number(c.to.panel));
}

// 51/7 Right lands on 53/4, because caption 7 is cut to panel 53's four captions. 422/3 Left keeps
// caption 3 on panel 419. End from 1/12 gives 500/8, because panel 500 has 8 captions.
INSTANTIATE_TEST_SUITE_P(Table, KeySteps, ::testing::Values(
    // Start rule: nothing shown yet.
    KeyCase { { 0, 0 }, Qt::Key_Down, { 1, 1 } }, KeyCase { { 0, 0 }, Qt::Key_Up, { 1, 1 } },
    KeyCase { { 0, 0 }, Qt::Key_Right, { 1, 1 } }, KeyCase { { 0, 0 }, Qt::Key_Left, { 1, 1 } },
    KeyCase { { 0, 0 }, Qt::Key_PageUp, { 1, 1 } }, KeyCase { { 0, 0 }, Qt::Key_Home, { 1, 1 } },
    KeyCase { { 0, 0 }, Qt::Key_PageDown, { 1, 12 } }, KeyCase { { 0, 0 }, Qt::Key_End, { 500, 1 } },
    // Missing panels are skipped in the direction of travel.
    KeyCase { { 51, 9 }, Qt::Key_Down, { 53, 1 } }, KeyCase { { 419, 8 }, Qt::Key_Down, { 422, 1 } },
    KeyCase { { 53, 1 }, Qt::Key_Up, { 51, 9 } }, KeyCase { { 422, 1 }, Qt::Key_Up, { 419, 8 } },
    KeyCase { { 51, 7 }, Qt::Key_Right, { 53, 4 } }, KeyCase { { 422, 3 }, Qt::Key_Left, { 419, 3 } },
    // The ends of the archive stay put.
    KeyCase { { 500, 8 }, Qt::Key_Down, { 500, 8 } }, KeyCase { { 1, 1 }, Qt::Key_Up, { 1, 1 } },
    KeyCase { { 500, 5 }, Qt::Key_Right, { 500, 5 } }, KeyCase { { 1, 5 }, Qt::Key_Left, { 1, 5 } },
    // Home and End keep the caption number where the panel has it.
    KeyCase { { 300, 8 }, Qt::Key_Home, { 1, 8 } }, KeyCase { { 1, 12 }, Qt::Key_End, { 500, 8 } },
    KeyCase { { 12, 2 }, Qt::Key_PageDown, { 12, 3 } }, KeyCase { { 12, 2 }, Qt::Key_PageUp, { 12, 1 } }));

TEST_F(Steps, ButtonsFollowTheSameRulesAsTheirKeys)
{
    // With nothing shown this matches PageDown, giving 1/12.
    CapLastBut_MouseDown(*window, 0, 0);
    EXPECT_EQ(position(), (Position { 1, 12 }));
    // Clearing the position directly brings back the start rule, so the next button matches End
    // and gives 500/1.
    window->shown.position = { 0, 0 };
    PanLastBut_MouseDown(*window, 0, 0);
    EXPECT_EQ(position(), (Position { 500, 1 }));
    QTest::mouseClick(window->PanPrevBut, Qt::LeftButton);
    EXPECT_EQ(position(), (Position { 499, 1 }));
    QTest::mouseClick(window->CapNextBut, Qt::LeftButton);
    EXPECT_EQ(position(), (Position { 499, 2 }));
    EXPECT_TRUE(captionFieldFocusedAndSelected());
}

// Left in the panel field steps to panel 6, rewrites the field to "6" and moves the focus to the
// caption field.
TEST_F(Steps, ArrowInThePanelFieldStepsWithoutTouchingItsText)
{
    showAt(7, 3);
    window->PanelNoEF->setFocus();
    window->PanelNoEF->setText(QStringLiteral("7"));
    QTest::keyClick(window->PanelNoEF, Qt::Key_Left);
    EXPECT_EQ(position(), (Position { 6, 3 }));
    EXPECT_EQ(window->PanelNoEF->text(), QStringLiteral("6"));
    EXPECT_TRUE(captionFieldFocusedAndSelected());
    // Whatever Space does there, the caption field ends up showing the caption number now shown.
    QTest::keyClick(window->CaptNoEF, Qt::Key_Space);
    EXPECT_EQ(window->CaptNoEF->text(), QString::number(window->shown.position.caption));
}

// Digits, letters, tab and newline are refused (false), so they are left to the fields and nothing
// steps.
TEST_F(Steps, OtherKeysAreNotTaken)
{
    showAt(7, 3);
    for (const QString& key : { QStringLiteral("5"), QStringLiteral("a"), QStringLiteral("\t"), QStringLiteral("\n") })
        EXPECT_FALSE(window->globalKeyDown(key));
    EXPECT_FALSE(window->Event_KeyDown(QStringLiteral("x")));
    EXPECT_EQ(position(), (Position { 7, 3 }));
}

TEST_F(Steps, RandomPanelLeavesTheFocusWhereItWas)
{
    window->PanelNoEF->setFocus();
    // The focus stays in the panel field after the random step.
    platform.randoms = { 52.0 / 497.0 - 1e-9, 0.0 }; // draw 52 maps to panel 53
    QTest::mouseClick(window->PanRandBut, Qt::LeftButton);
    EXPECT_EQ(position(), (Position { 53, 1 }));
    EXPECT_EQ(window->focusWidget(), window->PanelNoEF);
    // The second value, 0.999, picks the last of panel 422's six captions.
    platform.randoms = { 419.0 / 497.0 - 1e-9, 0.999 };
    window->setFocus();
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(position(), (Position { 422, 6 }));
}

// A right click on the panel leaves the caption alone. A left click makes a random step.
TEST_F(Steps, RightClickOnThePanelIsNoRandomStep)
{
    showAt(7, 3);
    QTest::mouseClick(window->ZUBpanel, Qt::RightButton);
    EXPECT_EQ(position(), (Position { 7, 3 }));
    platform.randoms = { 0.5, 0.5 };
    QTest::mouseClick(window->ZUBpanel, Qt::LeftButton);
    EXPECT_NE(position(), (Position { 7, 3 }));
}

TEST_F(Steps, RandomCaptionWithNothingShownShowsPanelOneButNotCaptionOne)
{
    platform.randoms = { 0.0, 0.01, 0.5 }; // 1 and 1 are refused, then caption 6
    QTest::mouseClick(window->CaptCanv, Qt::LeftButton);
    EXPECT_EQ(window->shown.position.panel, 1);
    EXPECT_EQ(window->shown.position.caption, 6);
    // The panel picture is drawn at 275 by 275.
    EXPECT_EQ(window->ZUBpanel->backdrop()->size(), QSize(275, 275));
    EXPECT_TRUE(captionFieldFocusedAndSelected());
}

// The shuffler reverses the deal, so the captions come down from 8, skipping 3, the caption shown.
// After seven steps the deal is used up.
TEST_F(Steps, RandomCaptionsDealEveryOtherCaptionOnceThenRefill)
{
    platform.shuffler = [](QList<int>& list) { std::reverse(list.begin(), list.end()); };
    showAt(7, 3);
    QList<int> seen;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(window, Qt::Key_Backslash);
        seen.append(window->shown.position.caption);
    }
    EXPECT_EQ(seen, (QList<int> { 8, 7, 6, 5, 4, 2, 1 }));
    // Used up: the fresh deal holds every caption again.
    QTest::keyClick(window, Qt::Key_Backslash);
    EXPECT_EQ(window->shown.position.caption, 8);
    // After 8 is dealt from the fresh deal, 7 is the next one left.
    EXPECT_EQ(window->history.randomcycle.first(), 7);
}

// A panel with a single caption shows that caption again.
TEST_F(Steps, SingleCaptionPanelShowsItsCaptionAgain)
{
    showAt(10, 1);
    QTest::keyClick(window, Qt::Key_Backslash);
    EXPECT_EQ(position(), (Position { 10, 1 }));
    EXPECT_EQ(window->history.randomcycle, (QList<int> { 10, 1 }));
}

struct ButtonCase {
    Position at;
    bool panOne, panPrev, panNext, panLast, capOne, capPrev, capNext, capLast;
};

class ButtonRows : public Steps, public ::testing::WithParamInterface<ButtonCase> {};

// Each button's visibility must match its row. CaptTotal reads "of " followed by the panel's
// caption count.
TEST_P(ButtonRows, RefreshShowsTheButtonsThatLeadSomewhereElse)
{
    const ButtonCase c = GetParam();
    showAt(c.at.panel, c.at.caption);
    EXPECT_EQ(window->PanOneBut->isVisible(), c.panOne);
    EXPECT_EQ(window->PanPrevBut->isVisible(), c.panPrev);
    EXPECT_EQ(window->PanNextBut->isVisible(), c.panNext);
    EXPECT_EQ(window->PanLastBut->isVisible(), c.panLast);
    EXPECT_EQ(window->CapOneBut->isVisible(), c.capOne);
    EXPECT_EQ(window->CapPrevBut->isVisible(), c.capPrev);
    EXPECT_EQ(window->CapNextBut->isVisible(), c.capNext);
    EXPECT_EQ(window->CapLastBut->isVisible(), c.capLast);
    EXPECT_TRUE(window->favbutton->isVisible());
    EXPECT_EQ(window->CaptTotal->text(), QStringLiteral("of ") + QString::number(testCount(c.at.panel)));
}

INSTANTIATE_TEST_SUITE_P(Table, ButtonRows, ::testing::Values(
    ButtonCase { { 1, 1 }, false, false, true, true, false, false, true, true },
    ButtonCase { { 2, 8 }, false, true, true, true, true, true, true, false },
    ButtonCase { { 10, 1 }, true, true, true, true, false, true, true, true },
    ButtonCase { { 11, 2 }, true, true, true, true, false, true, true, true },
    ButtonCase { { 12, 2 }, true, true, true, true, false, true, true, true },
    ButtonCase { { 12, 3 }, true, true, true, true, true, true, true, false },
    ButtonCase { { 499, 4 }, true, true, true, false, true, true, true, true },
    ButtonCase { { 500, 8 }, true, true, false, false, true, true, false, false }));

// Fifteen Down steps from 1/1 pass 1/2 to 1/12 and then 2/1 to 2/4. The newest entry is 2004, and
// the oldest kept is 1002, since 1/1 dropped out.
TEST_F(Steps, HistoryKeepsTheFifteenNewestWithoutRepeats)
{
    showAt(1, 1);
    for (int i = 0; i < 15; ++i)
        QTest::keyClick(window, Qt::Key_Down);
    ASSERT_EQ(window->history.PrevNumb.size() - 1, 15);
    EXPECT_EQ(window->history.PrevNumb[1], 2004);
    EXPECT_EQ(window->history.PrevNumb[15], 1002);
    EXPECT_EQ(window->history.Prevcapt[1].left(8), QStringLiteral("002/004 "));
    // 1/5 is already in the history, so it is not added again and 2004 stays newest.
    showAt(1, 5);
    EXPECT_EQ(window->history.PrevNumb[1], 2004);
}

} // namespace
} // namespace zub::test
