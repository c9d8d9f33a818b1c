/*
 * Drives the preferences sheet directly: each test builds a PrefsWin over the fixture's
 * PrefsState, acts on its controls and then checks what the sheet left in that state. The redraw
 * callback counts calls and keeps a copy of the settings at each call. This lets a test see the
 * value a live change wrote even after later changes overwrite it. The tests expect font, size and
 * the URL box to write at once and redraw. The other check boxes act only on OK, and Cancel puts
 * back just the previewed values. Escape and close requests are expected to do nothing.
 */
#include "prefs/PrefsWin.h"

#include "ScriptedPlatform.h"
#include "widgets/PictureCanvas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <ostream>

// Lets googletest print QString values as quoted text in failure messages instead of raw bytes.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace zub;

namespace {

class PrefsWinTest : public ::testing::Test {
protected:
    // Replaces any earlier sheet, so a test may call it again to start over, which also
    // invalidates references to the old sheet; the sheet edits `settings` in place, which is why
    // every test reads its results there.
    PrefsWin& open()
    {
        sheet = std::make_unique<PrefsWin>(settings, [this] {
            ++redraws;
            seenAtRedraw.append(settings);
        });
        return *sheet;
    }
    // Shows the sheet on screen with the focus on `focus`, for the keys.
    void showWithFocus(QWidget* focus)
    {
        sheet->show();
        sheet->activateWindow();
        // Events are processed between showing and focusing so that activation has taken effect
        // before setFocus, and again afterwards so the focus change is delivered before keys are
        // sent.
        QApplication::processEvents();
        focus->setFocus();
        QApplication::processEvents();
    }

    test::ScriptedPlatform platform;
    // The presets mix true and false so each box's initial check state is told apart; the font and
    // size are picked to be entries in the menus so they can be selected.
    PrefsState settings = [] {
        PrefsState s;
        s.prefRemcaption = true;
        s.prefRemWinSize = false;
        s.prefSounds = true;
        s.prefShowURL = false;
        s.CurrentFont = QStringLiteral("DejaVu Sans");
        s.CurrentSize = 24;
        return s;
    }();
    std::unique_ptr<PrefsWin> sheet;
    int redraws = 0;
    // One copy per redraw, in order, so index 0 is the state at the first redraw.
    QList<PrefsState> seenAtRedraw;
};

TEST_F(PrefsWinTest, WindowAndControlsStandWhereTheyShould)
{
    PrefsWin& w = open();
    EXPECT_EQ(w.windowTitle(), "Preferences");
    // A fixed size with equal minimum and maximum means the sheet cannot be resized.
    EXPECT_EQ(w.size(), QSize(542, 160));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinMaxButtonsHint);

    struct Place {
        QWidget* control;
        QRect rect; // window coordinates
        bool shown;
    };
    // Expected geometry in window coordinates; only ButNotes and Canvas2 are hidden, and they are
    // also the only disabled ones.
    const QList<Place> places {
        { w.ButNotes, { 9, 110, 139, 20 }, false },    { w.ButRemCaption, { 9, 14, 196, 20 }, true },
        { w.ButWinSize, { 9, 38, 196, 20 }, true },    { w.ButSounds, { 9, 62, 196, 20 }, true },
        { w.txtFont, { 225, 25, 54, 20 }, true },      { w.txtSize, { 225, 56, 54, 20 }, true },
        { w.PBok, { 402, 99, 120, 43 }, true },        { w.PBcancel, { 258, 110, 120, 20 }, true },
        { w.butURL, { 9, 86, 196, 20 }, true },        { w.Canvas2, { 146, 110, 30, 30 }, false },
        { w.GroupBox2, { 217, 13, 305, 75 }, true },   { w.FontMenu, { 291, 25, 214, 29 }, true },
        { w.sizemenu, { 342, 57, 163, 20 }, true },
    };
    // Guards against a row being dropped from the table without notice.
    ASSERT_EQ(places.size(), 13);
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        // Mapping to the window gives window coordinates even for FontMenu and sizemenu, which sit
        // inside GroupBox2.
        const QPoint topLeft = p.control->mapTo(&w, QPoint(0, 0));
        EXPECT_EQ(QRect(topLeft, p.control->size()), p.rect);
        EXPECT_EQ(p.control->isHidden(), !p.shown);
        EXPECT_EQ(p.control->isEnabled(), p.shown);
    }
    EXPECT_EQ(w.FontMenu->parentWidget(), w.GroupBox2);
    EXPECT_EQ(w.sizemenu->parentWidget(), w.GroupBox2);
    EXPECT_TRUE(w.GroupBox2->title().isEmpty());
    EXPECT_TRUE(w.txtFont->font().bold());
    EXPECT_EQ(w.PBcancel->text(), "cancel");
    EXPECT_TRUE(w.PBok->isDefault());
    EXPECT_EQ(w.ButSounds->toolTip(), "Wheep wheep boop!");
    EXPECT_EQ(w.butURL->toolTip(), "Not recommended-- very few of these are still valid after 6+ years.");

    // Tab order: the controls that take the focus, in chain order.
    QList<QWidget*> tabbed;
    // Walks the focus chain from ButRemCaption and keeps only tab-focusable, enabled, visible
    // widgets; eight is the number of such controls, so one round of the chain is collected.
    for (QWidget* at = w.ButRemCaption; tabbed.size() < 8; at = at->nextInFocusChain()) {
        if ((at->focusPolicy() & Qt::TabFocus) && at->isEnabled() && !at->isHidden())
            tabbed.append(at);
    }
    EXPECT_EQ(tabbed, (QList<QWidget*> { w.ButRemCaption, w.ButWinSize, w.ButSounds, w.PBok, w.PBcancel,
                                         w.butURL, w.FontMenu, w.sizemenu }));
}

TEST_F(PrefsWinTest, OpensWithTheSettingsAsTheyStand)
{
    PrefsWin& w = open();
    EXPECT_TRUE(w.ButRemCaption->isChecked());
    EXPECT_FALSE(w.ButWinSize->isChecked());
    EXPECT_TRUE(w.ButSounds->isChecked());
    EXPECT_FALSE(w.butURL->isChecked());
    QStringList rows;
    for (int i = 0; i < w.FontMenu->count(); ++i)
        rows.append(w.FontMenu->itemText(i));
    EXPECT_EQ(rows, platform.fonts);
    EXPECT_EQ(w.FontMenu->currentText(), "DejaVu Sans");
    // Twelve sizes running from 10 to 32, with the preset 24 selected.
    EXPECT_EQ(w.sizemenu->count(), 12);
    EXPECT_EQ(w.sizemenu->itemText(0), "10");
    EXPECT_EQ(w.sizemenu->itemText(11), "32");
    EXPECT_EQ(w.sizemenu->currentText(), "24");
    EXPECT_EQ(w.SavedFont, "DejaVu Sans");
    EXPECT_EQ(w.savedSize, 24);
    EXPECT_FALSE(w.savedURL);
    // Setting the controls from the settings must not fire the redraw callback.
    EXPECT_EQ(redraws, 0) << "presetting previews nothing";
}

struct FontCase {
    const char* name;
    QStringList installed;
    const char* current;
    // The other cases show that the match ignores case, and that an empty name or an empty font
    // list selects no row.
    int row; // -1: none selected
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

class FontPreset : public PrefsWinTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(FontPreset, SelectsTheCurrentFontWhereverItStands)
{
    // Set before open, because the menu is filled and preset when the sheet is built.
    platform.fonts = GetParam().installed;
    settings.CurrentFont = QString::fromUtf8(GetParam().current);
    PrefsWin& w = open();
    EXPECT_EQ(w.FontMenu->count(), GetParam().installed.size());
    EXPECT_EQ(w.FontMenu->currentIndex(), GetParam().row);
}

// Deliberately unsorted, so the rows must follow the platform's order and the match must find any
// position.
const QStringList kFonts { "Zapfino Q", "Alpha Sans", "helvetica", "Mono Beta" };

INSTANTIATE_TEST_SUITE_P(
    Rows, FontPreset,
    ::testing::Values(FontCase{"first", kFonts, "Zapfino Q", 0}, FontCase{"last", kFonts, "Mono Beta", 3},
                      FontCase{"middleAnyCase", kFonts, "HELVETICA", 2},
                      FontCase{"notInstalled", kFonts, "Nowhere Serif", -1},
                      FontCase{"emptyName", kFonts, "", -1}, FontCase{"noFonts", {}, "Helvetica", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsWinTest, SizeOutsideTheListShows16)
{
    // 15 is not in the size list, so the menu falls back to 16, and OK stores that shown value.
    settings.CurrentSize = 15;
    PrefsWin& w = open();
    EXPECT_EQ(w.sizemenu->currentText(), "16");
    w.PBok->click();
    EXPECT_EQ(settings.CurrentSize, 16);

    // With Cancel and no size preview, the out-of-list 99 stays as it was.
    settings.CurrentSize = 99;
    PrefsWin& again = open();
    again.PBcancel->click();
    EXPECT_EQ(settings.CurrentSize, 99);
}

TEST_F(PrefsWinTest, LiveChangesSetOneValueAndRedrawEach)
{
    PrefsWin& w = open();
    // Row 2 of the fixture platform's default list is expected to be "DejaVu Sans Mono"; the
    // snapshot shows the size untouched, so each change writes only its own value.
    w.FontMenu->setCurrentIndex(2);
    ASSERT_EQ(redraws, 1);
    EXPECT_EQ(seenAtRedraw[0].CurrentFont, "DejaVu Sans Mono");
    EXPECT_EQ(seenAtRedraw[0].CurrentSize, 24);

    w.sizemenu->setCurrentIndex(0);
    ASSERT_EQ(redraws, 2);
    EXPECT_EQ(seenAtRedraw[1].CurrentSize, 10);

    w.butURL->click();
    ASSERT_EQ(redraws, 3);
    EXPECT_TRUE(seenAtRedraw[2].prefShowURL);
    // The second click undoes the first: a fourth redraw, and prefShowURL back to false.
    w.butURL->click();
    EXPECT_EQ(redraws, 4);
    EXPECT_FALSE(settings.prefShowURL);

    // The other boxes act only on OK.
    w.ButSounds->click();
    w.ButRemCaption->click();
    w.ButWinSize->click();
    EXPECT_EQ(redraws, 4);
    EXPECT_TRUE(settings.prefSounds);
    EXPECT_TRUE(settings.prefRemcaption);
    EXPECT_FALSE(settings.prefRemWinSize);
}

TEST_F(PrefsWinTest, OkStoresEveryChoice)
{
    PrefsWin& w = open();
    w.ButSounds->click();
    w.ButRemCaption->click();
    w.ButWinSize->click();
    w.butURL->click();
    // Row 0 is Helvetica and row 11 is the last size, 32.
    w.FontMenu->setCurrentIndex(0);
    w.sizemenu->setCurrentIndex(11);
    w.PBok->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(settings.prefSounds);
    EXPECT_FALSE(settings.prefRemcaption);
    EXPECT_TRUE(settings.prefRemWinSize);
    EXPECT_TRUE(settings.prefShowURL);
    EXPECT_EQ(settings.CurrentFont, "Helvetica");
    EXPECT_EQ(settings.CurrentSize, 32);
}

TEST_F(PrefsWinTest, OkWithAnUninstalledFontStoresAnEmptyName)
{
    settings.CurrentFont = QStringLiteral("Nowhere Serif");
    PrefsWin& w = open();
    // No row matches the uninstalled font, so OK stores an empty name while the size keeps its
    // preset.
    w.PBok->click();
    EXPECT_EQ(settings.CurrentFont, QString());
    EXPECT_EQ(settings.CurrentSize, 24);
}

TEST_F(PrefsWinTest, CancelRestoresThePreviewedValuesOnly)
{
    PrefsWin& w = open();
    w.FontMenu->setCurrentIndex(0);
    w.sizemenu->setCurrentIndex(0);
    w.butURL->click();
    w.ButSounds->click();
    w.ButRemCaption->click();
    w.ButWinSize->click();
    // Confirms that the preview really wrote the font before Cancel is tested.
    ASSERT_EQ(settings.CurrentFont, "Helvetica");
    w.PBcancel->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(settings.CurrentFont, "DejaVu Sans");
    EXPECT_EQ(settings.CurrentSize, 24);
    EXPECT_FALSE(settings.prefShowURL);
    EXPECT_TRUE(settings.prefSounds);
    EXPECT_TRUE(settings.prefRemcaption);
    EXPECT_FALSE(settings.prefRemWinSize);
    // The three redraws come from the font, size and URL previews.
    EXPECT_EQ(redraws, 3) << "cancel itself does not redraw; the command does";
}

TEST_F(PrefsWinTest, ReturnIsOkWhereverTheFocusIs)
{
    for (int focus = 0; focus < 4; ++focus) {
        SCOPED_TRACE(focus);
        // Reset each round because the previous round's OK stored 12.
        settings.CurrentSize = 24;
        PrefsWin& w = open();
        QWidget* target = QList<QWidget*> { w.PBcancel, w.ButSounds, w.FontMenu, w.sizemenu }[focus];
        showWithFocus(target);
        // Row 1 of the size list is 12.
        w.sizemenu->setCurrentIndex(1);
        // Falls back to the target when no widget has the application focus, for example on a
        // headless platform.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : target, Qt::Key_Return);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.result(), QDialog::Accepted);
        EXPECT_EQ(settings.CurrentSize, 12);
    }
}

TEST_F(PrefsWinTest, EscapeAndCloseRequestsDoNothing)
{
    PrefsWin& w = open();
    showWithFocus(w.PBcancel);
    w.sizemenu->setCurrentIndex(0);
    // Escape and close() both leave the sheet open and the previewed 10 in place; only Cancel
    // restores 24.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(settings.CurrentSize, 10) << "nothing was taken back";
    w.PBcancel->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(settings.CurrentSize, 24);
}

} // namespace
