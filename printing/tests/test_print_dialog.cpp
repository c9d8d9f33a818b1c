// The print options sheet: its controls, the presets from the remembered
// choices, the range fields' corrections, and what Print and cancel store.

#include "ScriptedPlatform.h"
#include "printing/PrintDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <ostream>

// Lets GoogleTest show QString values as quoted text in failure messages.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace zub {
namespace {

class PrintSheet : public ::testing::Test {
protected:
    // Panel 12 with 30 captions, caption 4 shown, unless changed first.
    PrintDialog& open(int panel = 12, int caption = 4, int count = 30)
    {
        count_ = count;
        // Replaces any earlier sheet; the sheet works on the fixture's state, which the tests read
        // afterwards to see what it stored.
        sheet = std::make_unique<PrintDialog>(state, panel, caption, count);
        return *sheet;
    }

    // Shown and active, so the focus moves as a user moves it.
    PrintDialog& openShown(int panel = 12, int caption = 4, int count = 30)
    {
        open(panel, caption, count);
        // Focus moves and focus-out corrections need a shown, active window; a timed-out
        // activation fails the test.
        sheet->show();
        sheet->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        return *sheet;
    }

    // Types as a user does: focus, select all and delete, then key in the text, so an empty text
    // just clears the field.
    void type(QLineEdit* field, const QString& text)
    {
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    QString chosenRadio() const
    {
        // The objectName of the checked range radio, or an empty string when none is checked.
        for (QRadioButton* r : { sheet->radAll, sheet->radOne, sheet->radRange })
            if (r->isChecked())
                return r->objectName();
        return {};
    }

    test::ScriptedPlatform platform;
    PrintState state;
    std::unique_ptr<PrintDialog> sheet;
    int count_ = 30;
};

TEST_F(PrintSheet, ControlsTextsPlacesAndTabOrder)
{
    PrintDialog& d = open();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Print"));
    // Equal minimum and maximum sizes keep the sheet from being resized.
    EXPECT_EQ(d.size(), QSize(300, 277));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_EQ(d.windowModality(), Qt::WindowModal);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);

    struct Control { QWidget* widget; const char* name; QRect place; QString text; };
    const Control controls[] = {
        { d.StaticText1, "StaticText1", { 143, 153, 100, 20 }, d.StaticText1->text() },
        { d.rangestart, "rangestart", { 76, 151, 55, 22 }, {} },
        { d.rangeend, "rangeend", { 172, 151, 55, 22 }, {} },
        { d.GroupBox1, "GroupBox1", { 12, 75, 268, 106 }, d.GroupBox1->title() },
        { d.radAll, "radAll", { 20, 81, 180, 20 }, {} },
        { d.radOne, "radOne", { 20, 104, 223, 20 }, {} },
        { d.radRange, "radRange", { 20, 128, 213, 20 }, d.radRange->text() },
        { d.chkPanel, "chkPanel", { 20, 14, 223, 20 }, d.chkPanel->text() },
        { d.chkPNum, "chkPNum", { 44, 37, 156, 20 }, d.chkPNum->text() },
        { d.chkCNum, "chkCNum", { 44, 188, 206, 20 }, d.chkCNum->text() },
        { d.PrintButton, "PrintButton", { 150, 220, 130, 37 }, d.PrintButton->text() },
        { d.cancelButton, "cancelButton", { 52, 228, 80, 20 }, d.cancelButton->text() },
    };
    for (const Control& c : controls) {
        EXPECT_EQ(c.widget->objectName(), QString::fromLatin1(c.name));
        // Places are in the sheet's coordinates, so radios inside the group box are compared where
        // they appear.
        EXPECT_EQ(QRect(c.widget->mapTo(&d, QPoint(0, 0)), c.widget->size()), c.place) << c.name;
    }
    EXPECT_EQ(d.StaticText1->text(), QStringLiteral("to"));
    EXPECT_TRUE(d.GroupBox1->title().isEmpty());
    EXPECT_EQ(d.radAll->parentWidget(), d.GroupBox1);
    EXPECT_EQ(d.radRange->text(), QStringLiteral("Print Range:"));
    EXPECT_EQ(d.chkPanel->text(), QStringLiteral("Print Panel"));
    EXPECT_EQ(d.chkPNum->text(), QStringLiteral("Panel Number"));
    EXPECT_EQ(d.chkCNum->text(), QStringLiteral("Caption numbers"));
    EXPECT_EQ(d.PrintButton->text(), QStringLiteral("Print"));
    EXPECT_TRUE(d.PrintButton->isDefault());
    EXPECT_EQ(d.cancelButton->text(), QStringLiteral("cancel"));
    EXPECT_EQ(d.rangestart->maxLength(), 3);

    // The fields lie over the group box and take clicks.
    EXPECT_EQ(d.childAt(d.rangestart->geometry().center()), d.rangestart);
    EXPECT_EQ(d.childAt(d.rangeend->geometry().center()), d.rangeend);

    QStringList chain;
    QWidget* w = d.rangestart;
    // Walks the whole focus chain from the first field back round to it, keeping only widgets that
    // take Tab focus, so the label and group box drop out.
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            chain.append(w->objectName());
        w = w->nextInFocusChain();
    } while (w != d.rangestart);
    EXPECT_EQ(chain, (QStringList { "rangestart", "rangeend", "radAll", "radOne", "radRange", "chkPanel",
                                    "chkPNum", "chkCNum", "PrintButton", "cancelButton" }));
}

TEST_F(PrintSheet, OpensWithTheRememberedChoices)
{
    struct Case {
        const char* why;
        PrintState remembered;
        int panel, caption;
        const char* start; const char* end; const char* radio;
        bool panelBox, numberBox, captionBox;
    };
    // States are given in field order: printSU, printPan, PrintStart, printEnd, printPrefs,
    // printGo, PrintRangeOption. A remembered range is used only for the same panel and a non-zero
    // end; otherwise the fields show 1 to 30 with All chosen. The boxes follow prefs bits 1, 2 and
    // 4: prefs 5 checks the panel and caption-number boxes but not the panel number. A remembered
    // one-caption choice shows the caption now on screen, 9, not the stored 4.
    const Case cases[] = {
        { "first of the run", {}, 12, 4, "1", "30", "radAll", true, true, true },
        { "range of this panel", { {}, 12, 3, 7, 7, false, 2 }, 12, 4, "3", "7", "radRange", true, true, true },
        { "range of another panel", { {}, 12, 3, 7, 7, false, 2 }, 13, 4, "1", "30", "radAll", true, true, true },
        { "one caption, now caption 9", { {}, 12, 4, 4, 2, false, 1 }, 12, 9, "9", "30", "radOne", false, true, false },
        { "all captions", { {}, 12, 1, 30, 5, false, 0 }, 12, 4, "1", "30", "radAll", true, false, true },
        { "no boxes", { {}, 12, 1, 30, 0, false, 0 }, 12, 4, "1", "30", "radAll", false, false, false },
        { "range with an empty end", { {}, 12, 3, 0, 7, false, 2 }, 12, 4, "1", "30", "radAll", true, true, true },
    };
    for (const Case& c : cases) {
        state = c.remembered;
        PrintDialog& d = open(c.panel, c.caption);
        EXPECT_EQ(d.radAll->text(), QStringLiteral("Print All 30 Captions")) << c.why;
        EXPECT_EQ(d.radOne->text(), QStringLiteral("Just Caption #%1").arg(c.caption)) << c.why;
        EXPECT_EQ(d.rangestart->text(), QString::fromLatin1(c.start)) << c.why;
        EXPECT_EQ(d.rangeend->text(), QString::fromLatin1(c.end)) << c.why;
        EXPECT_EQ(chosenRadio(), QString::fromLatin1(c.radio)) << c.why;
        EXPECT_EQ(d.chkPanel->isChecked(), c.panelBox) << c.why;
        EXPECT_EQ(d.chkPNum->isChecked(), c.numberBox) << c.why;
        EXPECT_EQ(d.chkCNum->isChecked(), c.captionBox) << c.why;
    }
}

TEST_F(PrintSheet, LeavingARangeFieldCorrectsItAndChoosesTheRange)
{
    struct Case { const char* typed; bool inStart; const char* after; int beeps; };
    // 99 in the end field is clamped to the 30 captions, and an empty or zero start becomes 1,
    // each with one beep; values in range stay and make no beep.
    const Case cases[] = {
        { "99", false, "30", 1 },
        { "", true, "1", 1 },
        { "0", true, "1", 1 },
        { "12", true, "12", 0 },
        { "30", false, "30", 0 },
    };
    for (const Case& c : cases) {
        PrintDialog& d = openShown();
        platform.beeps = 0;
        QLineEdit* field = c.inStart ? d.rangestart : d.rangeend;
        type(field, QString::fromLatin1(c.typed));
        // Beeps made while typing are dropped, so only the correction on leaving the field is
        // counted.
        platform.beeps = 0;
        // All is checked first to show that leaving the field is what chooses the range.
        d.radAll->setChecked(true);
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), field);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.after)) << c.typed;
        EXPECT_EQ(platform.beeps, c.beeps) << c.typed;
        EXPECT_EQ(chosenRadio(), QStringLiteral("radRange")) << c.typed;
    }
}

TEST_F(PrintSheet, ClickingAllResetsTheFieldsWithoutABeep)
{
    state = { {}, 12, 3, 7, 7, false, 2 };
    PrintDialog& d = openShown();
    type(d.rangeend, QStringLiteral("99"));
    // The click resets both fields to 1 and the count although the end field held 99, and that 99
    // draws no beep.
    QTest::mouseClick(d.radAll, Qt::LeftButton);
    EXPECT_EQ(chosenRadio(), QStringLiteral("radAll"));
    EXPECT_EQ(d.rangestart->text(), QStringLiteral("1"));
    EXPECT_EQ(d.rangeend->text(), QStringLiteral("30"));
    EXPECT_EQ(platform.beeps, 0);
}

TEST_F(PrintSheet, PrintStoresTheChoices)
{
    struct Case {
        const char* why;
        const char* radio;
        const char* start; const char* end;
        bool panelBox, numberBox, captionBox;
        int first, last, option, prefs;
    };
    // Print orders a reversed range (9, 3 becomes 3, 9) and clamps one past the ends (0, 99
    // becomes 1, 30). One stores the shown caption 4 twice and All stores 1 to 30, whatever the
    // fields hold. Prefs are the checked boxes' bits and the option is 2, 1 or 0.
    const Case cases[] = {
        { "reversed range", "radRange", "9", "3", true, true, true, 3, 9, 2, 7 },
        { "range past the ends", "radRange", "0", "99", true, false, false, 1, 30, 2, 1 },
        { "one caption", "radOne", "5", "6", false, true, false, 4, 4, 1, 2 },
        { "all, no boxes", "radAll", "5", "6", false, false, false, 1, 30, 0, 0 },
    };
    for (const Case& c : cases) {
        state = {};
        PrintDialog& d = open();
        d.findChild<QRadioButton*>(QString::fromLatin1(c.radio))->setChecked(true);
        // setText moves no focus, so these values reach Print without a field correction.
        d.rangestart->setText(QString::fromLatin1(c.start));
        d.rangeend->setText(QString::fromLatin1(c.end));
        d.chkPanel->setChecked(c.panelBox);
        d.chkPNum->setChecked(c.numberBox);
        d.chkCNum->setChecked(c.captionBox);
        d.PrintButton->click();
        EXPECT_EQ(d.result(), QDialog::Accepted) << c.why;
        EXPECT_TRUE(state.printGo) << c.why;
        EXPECT_EQ(state.printPan, 12) << c.why;
        EXPECT_EQ(state.PrintStart, c.first) << c.why;
        EXPECT_EQ(state.printEnd, c.last) << c.why;
        EXPECT_EQ(state.PrintRangeOption, c.option) << c.why;
        EXPECT_EQ(state.printPrefs, c.prefs) << c.why;
    }
}

TEST_F(PrintSheet, ReturnInAFieldPrintsWhatItHolds)
{
    PrintDialog& d = openShown();
    d.radRange->setChecked(true);
    type(d.rangestart, QStringLiteral("0"));
    // Return accepts with the typed 0 still in the field; the stored start is clamped to 1 without
    // a beep.
    QTest::keyClick(d.rangestart, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(state.PrintStart, 1);
    EXPECT_EQ(state.printEnd, 30);
    EXPECT_EQ(platform.beeps, 0) << "the field kept the focus; closing the sheet corrects nothing";
}

TEST_F(PrintSheet, ClickingPrintLeavesTheFocusAndTheRangeChoiceAlone)
{
    PrintDialog& d = openShown();
    ASSERT_EQ(QApplication::focusWidget(), d.rangestart) << "the sheet opens with the focus in the first field";
    type(d.rangestart, QStringLiteral("99"));
    // The test expects a click on Print not to take the focus from the field: no correction beep,
    // the range radio is not chosen, and the stored option stays 0 from the All preset.
    QTest::mouseClick(d.PrintButton, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(state.PrintRangeOption, 0);
    EXPECT_EQ(platform.beeps, 0);
}

TEST_F(PrintSheet, CancelStoresNothing)
{
    // A stored range 3 to 7 with prefs 5 and option 2; the sheet is then switched to All with the
    // panel box off, and both ways of cancelling must leave every stored value as it was.
    const PrintState before { QStringLiteral("page 540x720"), 12, 3, 7, 5, false, 2 };
    for (bool byEscape : { false, true }) {
        state = before;
        PrintDialog& d = openShown();
        d.radAll->setChecked(true);
        d.chkPanel->setChecked(false);
        if (byEscape)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            QTest::mouseClick(d.cancelButton, Qt::LeftButton);
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(state.printGo);
        EXPECT_EQ(state.printPrefs, 5);
        EXPECT_EQ(state.PrintStart, 3);
        EXPECT_EQ(state.printEnd, 7);
        EXPECT_EQ(state.PrintRangeOption, 2);
        EXPECT_EQ(state.printSU, before.printSU);
    }
}

} // namespace
} // namespace zub
