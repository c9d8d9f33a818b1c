// The search dialog on its own: its controls as laid out, the presets from
// the search settings, the two refusals with their beeps and alerts, what
// Search and cancel store, Return and Escape, and the music-note item.

#include "ScriptedPlatform.h"
#include "captions/CaptionText.h"
#include "search/SearchWin.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace zub;
using zub::test::ScriptedPlatform;

// Each test gets a fresh platform, default settings and the current position 7/12. The dialog
// writes confirmed choices back into settings itself, so tests read settings after Search or
// cancel instead of asking the dialog.
class SearchDialog : public ::testing::Test {
protected:
    // Records the alerts and beeps the dialog raises instead of showing or sounding them; the
    // refusal test counts both through platform.alerts and platform.beeps.
    ScriptedPlatform platform;
    SearchState settings;
    // Panel 7, caption 12: the start buttons' labels are built from it, giving "current Caption
    // (7/12)" and "Start of current panel (7/001)", where the panel's start pads the caption to
    // three digits.
    Position current{ 7, 12 };

    // The presets are read when the dialog is built, so a test sets settings before calling make.
    // replaceMusicNote picks what the context-menu item inserts: kNoteChar when true, the "o/`"
    // form when false.
    std::unique_ptr<SearchWin> make(bool replaceMusicNote = false)
    {
        return std::make_unique<SearchWin>(settings, current, replaceMusicNote);
    }
};

TEST_F(SearchDialog, HasItsSixteenControlsWhereTheyBelong)
{
    auto w = make();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Searchy Searchy"));
    EXPECT_EQ(w->size(), QSize(464, 280));
    // Equal minimum and maximum sizes keep the dialog at its fixed 464 by 280.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);

    const struct {
        const char* name;
        QRect rect; // in window coordinates
        QString text;
    } controls[] = {
        { "GroupBoxStart", { 179, 94, 265, 92 }, "Start search at:" },
        { "StartBeginning", { 184, 113, 204, 20 }, "001/001" },
        { "startCurrent", { 184, 158, 252, 20 }, "current Caption (7/12)" },
        { "StartPanel", { 184, 135, 252, 20 }, "Start of current panel (7/001)" },
        { "GroupBoxParts", { 20, 167, 152, 93 }, "Parts:" },
        { "CheckBoxCapt", { 23, 190, 100, 20 }, "Captions" },
        { "CheckBoxAuth", { 23, 211, 100, 20 }, "Authors" },
        { "CheckBoxURL", { 23, 232, 100, 20 }, "URLs" },
        { "GroupBoxTerms", { 20, 94, 127, 68 }, "And/Or" },
        { "AllTerms", { 23, 113, 100, 20 }, "All Terms" },
        { "anyTerms", { 23, 137, 100, 20 }, "Any Terms" },
        { "searchField", { 20, 48, 424, 42 }, "" },
        { "goSearch", { 317, 211, 127, 49 }, "Search" },
        { "cancelSearch", { 218, 225, 84, 20 }, "cancel" },
        { "StaticText1", { 20, 25, 355, 20 }, "Separate search terms with commas" },
        { "StaticText2", { 20, 8, 299, 20 }, "Caption Search" },
    };
    // Controls are found by object name, so renaming one fails here with that name. Geometry is
    // compared in window coordinates by mapping each control's origin up through whatever parent
    // holds it, so a button inside a group box is still checked against one absolute rectangle.
    for (const auto& c : controls) {
        auto* widget = w->findChild<QWidget*>(QLatin1String(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        const QRect inWindow(widget->mapTo(w.get(), QPoint(0, 0)), widget->size());
        EXPECT_EQ(inWindow, c.rect) << c.name;
        QString text;
        // The text is read by the widget's kind: a button's text, a group box's title, a label's
        // text, or a line edit's contents. The search field is expected empty.
        if (auto* b = qobject_cast<QAbstractButton*>(widget))
            text = b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(widget))
            text = g->title();
        else if (auto* l = qobject_cast<QLabel*>(widget))
            text = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(widget))
            text = e->text();
        EXPECT_EQ(text, c.text) << c.name;
    }
    EXPECT_TRUE(w->StaticText2->font().bold());
    EXPECT_FALSE(w->StaticText1->font().bold());
    // goSearch being the default button is what lets Return in the field act as Search in the
    // later tests.
    EXPECT_TRUE(w->goSearch->isDefault());
    EXPECT_FALSE(w->cancelSearch->isDefault());
    EXPECT_EQ(w->searchField->toolTip(), QStringLiteral("o/` can be used to represent music notes"));

    // Tab order: the boxes' buttons, the field, Search, cancel.
    const QList<QWidget*> order{ w->StartBeginning, w->startCurrent, w->StartPanel, w->CheckBoxCapt,
                                 w->CheckBoxAuth,   w->CheckBoxURL,   w->AllTerms,   w->anyTerms,
                                 w->searchField,    w->goSearch,      w->cancelSearch };
    // Walks the focus chain and skips widgets without Tab focus, such as labels and group boxes,
    // so only real tab stops are compared.
    const auto nextTabStop = [](QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    };
    // Starts at 1 so each adjacent pair is checked: 11 widgets give 10 comparisons.
    for (qsizetype i = 1; i < order.size(); ++i)
        EXPECT_EQ(nextTabStop(order.at(i - 1)), order.at(i)) << i;
}

TEST_F(SearchDialog, OpensWithTheLayoutDefaultsAndTheFocusInTheTerms)
{
    auto w = make();
    EXPECT_TRUE(w->StartBeginning->isChecked());
    EXPECT_TRUE(w->CheckBoxCapt->isChecked());
    EXPECT_FALSE(w->CheckBoxAuth->isChecked());
    EXPECT_FALSE(w->CheckBoxURL->isChecked());
    EXPECT_TRUE(w->AllTerms->isChecked());
    EXPECT_TRUE(w->searchField->text().isEmpty());
    // Initial focus is only checked once the window is shown, exposed and active, and pending
    // events are processed.
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(w->focusWidget(), w->searchField);
}

TEST_F(SearchDialog, PresetsFromTheLastConfirmedSettings)
{
    // A member pointer lets one loop name the radio button each searchStart value should select: 0
    // the beginning, 1 the panel, 2 the current caption. The out-of-range 9 also selects the
    // current caption.
    const struct {
        int start;
        QRadioButton* SearchWin::*selected;
    } starts[] = { { 0, &SearchWin::StartBeginning }, { 1, &SearchWin::StartPanel },
                   { 2, &SearchWin::startCurrent },   { 9, &SearchWin::startCurrent } };
    for (const auto& s : starts) {
        // Reset each round so one round's values cannot leak into the next dialog.
        settings = SearchState();
        settings.searchTerms = QStringLiteral("dog, cat ");
        settings.SearchAnd = false;
        settings.SearchCapts = false;
        settings.searchURLs = true;
        settings.searchStart = s.start;
        auto w = make();
        EXPECT_TRUE((w.get()->*s.selected)->isChecked()) << s.start;
        EXPECT_TRUE(w->anyTerms->isChecked());
        EXPECT_FALSE(w->AllTerms->isChecked());
        EXPECT_FALSE(w->CheckBoxCapt->isChecked());
        EXPECT_FALSE(w->CheckBoxAuth->isChecked());
        EXPECT_TRUE(w->CheckBoxURL->isChecked());
        EXPECT_EQ(w->searchField->text(), QStringLiteral("dog, cat "));
        // The preset terms come back whole, trailing blank included, and fully selected, so typing
        // replaces them.
        EXPECT_EQ(w->searchField->selectedText(), QStringLiteral("dog, cat "));
    }
}

// With no part ticked and an empty field, only the parts alert appears: one alert, one beep.
// Ticking Authors then leaves only the missing-terms refusal, giving a second alert and beep.
TEST_F(SearchDialog, RefusesMissingPartsBeforeMissingTerms)
{
    settings.searchTerms = QStringLiteral("keep");
    settings.searchStart = 1;
    const SearchState before = settings;
    auto w = make();
    w->CheckBoxCapt->setChecked(false);
    w->searchField->clear();
    // Calls the Search handler directly rather than clicking, so no window needs to be shown.
    w->goSearch_Action();
    ASSERT_EQ(platform.alerts.size(), 1);
    EXPECT_EQ(platform.alerts[0].kind, QStringLiteral("question"));
    EXPECT_EQ(platform.alerts[0].title, QStringLiteral("Damn."));
    EXPECT_EQ(platform.alerts[0].message,
              QStringLiteral("You need to select which parts (captions, authors, and/or URLs) to search."));
    EXPECT_EQ(platform.beeps, 1);

    w->CheckBoxAuth->setChecked(true);
    w->goSearch_Action();
    ASSERT_EQ(platform.alerts.size(), 2);
    EXPECT_EQ(platform.alerts[1].title, QStringLiteral("Piss shit nimbus!"));
    EXPECT_EQ(platform.alerts[1].message, QStringLiteral("You need to provide at least one search term."));
    EXPECT_EQ(platform.beeps, 2);

    // Nothing stored, the choices left as they were, the dialog still open.
    EXPECT_EQ(settings.searchTerms, before.searchTerms);
    EXPECT_EQ(settings.SearchCapts, before.SearchCapts);
    EXPECT_EQ(settings.searchAuths, before.searchAuths);
    EXPECT_FALSE(settings.searchGo);
    EXPECT_TRUE(w->CheckBoxAuth->isChecked());
    // A result of 0 means the dialog was neither accepted nor rejected, so it is still open.
    EXPECT_EQ(w->result(), 0);
}

TEST_F(SearchDialog, ReturnStoresTheChoicesAsTypedAndSetsTheGoFlag)
{
    auto w = make();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->CheckBoxAuth->setChecked(true);
    w->anyTerms->setChecked(true);
    w->StartPanel->setChecked(true);
    // Typed into the visible field. Blanks and commas alone are not refused, since the refusal is
    // only for an empty field.
    QTest::keyClicks(w->searchField, QStringLiteral(" , ,"));
    // Return reaches goSearch because it is the default button.
    QTest::keyClick(w->searchField, Qt::Key_Return);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(platform.alerts.isEmpty());
    EXPECT_EQ(settings.searchTerms, QStringLiteral(" , ,")); // blanks and commas pass; not trimmed
    EXPECT_TRUE(settings.SearchCapts);
    EXPECT_TRUE(settings.searchAuths);
    EXPECT_FALSE(settings.searchURLs);
    EXPECT_FALSE(settings.SearchAnd);
    EXPECT_EQ(settings.searchStart, kStartPanel);
    EXPECT_TRUE(settings.searchGo);
}

TEST_F(SearchDialog, TermsHaveNoLengthLimit)
{
    // Well past a line edit's default limit of 32,767 characters.
    QString terms;
    // Appends "term0,", "term1,", and so on until the text reaches at least 40,000 characters.
    for (int i = 0; terms.size() < 40000; ++i)
        terms += QStringLiteral("term%1,").arg(i);
    auto w = make();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QApplication::clipboard()->setText(terms);
    // A paste puts the whole text in at once. The four typed letters then show the field still
    // takes input past that length, giving terms.size() + 4.
    QTest::keyClick(w->searchField, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(w->searchField, QStringLiteral("last"));
    EXPECT_EQ(w->searchField->text().size(), terms.size() + 4);
    QTest::keyClick(w->searchField, Qt::Key_Return);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(settings.searchTerms, terms + QStringLiteral("last"));

    // Presets of that length come back whole.
    auto again = make();
    EXPECT_EQ(again->searchField->text(), settings.searchTerms);
}

TEST_F(SearchDialog, CancelAndEscapeChangeNothingButTheGoFlag)
{
    // The same checks run for the cancel button and for Escape. searchGo starts true, so the test
    // shows that dismissing clears it.
    for (bool escape : { false, true }) {
        settings = SearchState();
        settings.searchTerms = QStringLiteral("old");
        settings.searchGo = true;
        settings.searchStart = 2;
        auto w = make();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        // The edits made in the open dialog must not reach settings once it is dismissed.
        w->CheckBoxURL->setChecked(true);
        w->searchField->setText(QStringLiteral("new"));
        w->StartBeginning->setChecked(true);
        if (escape)
            QTest::keyClick(w->searchField, Qt::Key_Escape);
        else
            w->cancelSearch->click();
        EXPECT_EQ(w->result(), QDialog::Rejected) << escape;
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(settings.searchTerms, QStringLiteral("old"));
        EXPECT_FALSE(settings.searchURLs);
        EXPECT_EQ(settings.searchStart, 2);
        EXPECT_FALSE(settings.searchGo);
    }
}

TEST_F(SearchDialog, TheContextMenuAddsANoteAtTheEnd)
{
    // An empty field gets the note alone. A non-empty field gets a comma and then the note, with
    // nothing trimmed. For example, "la " becomes "la ," followed by kNoteChar when replace is
    // true.
    const struct {
        bool replace;
        QString before;
        QString after;
    } cases[] = {
        { false, QString(), QStringLiteral("o/`") },
        { true, QString(), QString(kNoteChar) },
        { false, QStringLiteral("dog, cat"), QStringLiteral("dog, cat,o/`") },
        { true, QStringLiteral("la "), QStringLiteral("la ,") + kNoteChar },
    };
    for (const auto& c : cases) {
        auto w = make(c.replace);
        w->searchField->setText(c.before);
        // The cursor is put at 0 to show the note is appended at the end whatever the cursor
        // position.
        w->searchField->setCursorPosition(0); // the note still goes to the end
        QMenu menu;
        // Building the menu returns true and adds exactly one item; handling that item returns
        // false.
        EXPECT_TRUE(w->searchField_ConstructContextualMenu(&menu, 3, 4));
        ASSERT_EQ(menu.actions().size(), 1);
        EXPECT_EQ(menu.actions().first()->text(), QStringLiteral("add Music Note to terms"));
        EXPECT_FALSE(w->searchField_ContextualMenuAction(menu.actions().first()));
        EXPECT_EQ(w->searchField->text(), c.after);
    }
    // Another item's text does nothing; the item's text is compared in any case.
    auto w = make();
    // An item with other text leaves the field alone.
    QAction other(QStringLiteral("Paste"));
    w->searchField_ContextualMenuAction(&other);
    EXPECT_TRUE(w->searchField->text().isEmpty());
    // The upper-case text still adds the note, so the item's text is matched regardless of case.
    QAction shouting(QStringLiteral("ADD MUSIC NOTE TO TERMS"));
    w->searchField_ContextualMenuAction(&shouting);
    EXPECT_EQ(w->searchField->text(), QStringLiteral("o/`"));
}

} // namespace
