// The "Fonts and Prefs" command through the main window on the scripted
// platform: the sheet's presets, the caption redrawn behind it, OK and
// cancel, and the redraw after it has closed.

#include "WindowFixture.h"

#include "captions/CaptionState.h"
#include "captions/CaptionView.h"
#include "prefs/PrefsWin.h"
#include "widgets/MenuBar1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <functional>

namespace zub::test {
namespace {

// Panel 1 caption 1 has a web link, so the link display shows in the table.
QString lineFor(int panel, int caption)
{
    // Only panel 1 caption 1 gets the linked line; every other caption keeps the bundle's default
    // line, so tests shown elsewhere see no link.
    if (panel == 1 && caption == 1)
        return QStringLiteral("Up the creek<*><=\"http://example.org/pat\">Pat");
    return TestBundle::defaultLine(panel, caption);
}

// Each test starts with the window open, the three fonts installed on the scripted platform, and
// Helvetica at 18. The presets and cancel restores are compared against these values.
class PrefsSheet : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // This order fixes the rows of the sheet's font menu: row 2 is "DejaVu Sans Mono", which
        // the tests pick by index.
        platform.fonts = { QStringLiteral("DejaVu Sans"), QStringLiteral("Helvetica"),
                           QStringLiteral("DejaVu Sans Mono") };
        writeArchive({}, lineFor);
        open();
        // These are set after open(), so they replace whatever the opened window loaded.
        window->prefs.CurrentFont = QStringLiteral("Helvetica");
        window->prefs.CurrentSize = 18;
    }
    // Chooses "Fonts and Prefs"; `drive` plays the user's part on the sheet.
    void choosePrefs(std::function<void(PrefsWin&)> drive)
    {
        // The scripted platform calls this when the sheet is shown. `drive` is expected to end by
        // clicking OK or cancel, which sets the dialog result that is returned here.
        platform.onSheet = [drive](QDialog& d) {
            auto& sheet = dynamic_cast<PrefsWin&>(d);
            drive(sheet);
            return sheet.result();
        };
        // A disabled QAction ignores trigger(), so the item is enabled first and the test does not
        // depend on the menu's own enabling.
        QAction* item = single::MenuBar1()->action(QStringLiteral("FileFontsandPrefs"));
        item->setEnabled(true);
        item->trigger();
    }
    Position at() const { return window->shown.position; }
    // QList::value returns an empty string for index -1, so an empty table gives "" rather than
    // failing.
    QString lastEntry() const { return window->shown.wordPosW.value(window->shown.wordPosW.size() - 1); }
    int captionHeight() const
    {
        // A height of zero stands for "no caption drawn", so comparisons still work before
        // anything is shown.
        const Picture& caption = window->captionView->picture();
        return caption ? caption->height() : 0;
    }
};

TEST_F(PrefsSheet, OpensPresetFromTheWindowsSettings)
{
    // Every setting is moved away from the fixture's values, so each box is seen taking the
    // window's value. The lowercased font name checks that the menu matches it regardless of
    // letter case.
    window->prefs.prefRemcaption = true;
    window->prefs.prefRemWinSize = false;
    window->prefs.prefSounds = false;
    window->prefs.prefShowURL = true;
    window->prefs.CurrentFont = QStringLiteral("dejavu sans mono");
    window->prefs.CurrentSize = 28;
    choosePrefs([](PrefsWin& s) {
        EXPECT_TRUE(s.ButRemCaption->isChecked());
        EXPECT_FALSE(s.ButWinSize->isChecked());
        EXPECT_FALSE(s.ButSounds->isChecked());
        EXPECT_TRUE(s.butURL->isChecked());
        EXPECT_EQ(s.FontMenu->currentIndex(), 2) << "the last row, letter case aside";
        EXPECT_EQ(s.sizemenu->currentText(), "28");
        s.PBcancel->click();
    });
    // sheetsShown records each sheet by name; one choice of the command shows exactly one
    // PrefsWin.
    EXPECT_EQ(platform.sheetsShown, QStringList { "PrefsWin" });
}

TEST_F(PrefsSheet, LiveChangesRedrawBehindTheSheetStartingAtPanelOne)
{
    // Position {0, 0} means nothing is shown. The first live change must bring up panel 1 caption
    // 1 so that there is something to redraw.
    ASSERT_EQ(at(), (Position { 0, 0 }));
    choosePrefs([this](PrefsWin& s) {
        s.sizemenu->setCurrentIndex(s.sizemenu->findText("10"));
        EXPECT_EQ(at(), (Position { 1, 1 })) << "panel 1 caption 1 appears behind the sheet";
        EXPECT_EQ(window->prefs.CurrentSize, 10);
        // The height at size 10 is kept so the test can check that size 32 draws a taller caption.
        const int small = captionHeight();
        s.sizemenu->setCurrentIndex(s.sizemenu->findText("32"));
        EXPECT_EQ(window->prefs.CurrentSize, 32);
        EXPECT_GT(captionHeight(), small);
        // Until the link box is ticked, the last table entry is "noURL", even though this caption
        // has a link.
        EXPECT_EQ(lastEntry(), "noURL");

        s.butURL->click();
        EXPECT_TRUE(window->prefs.prefShowURL);
        EXPECT_EQ(lastEntry(), "http://example.org/pat") << "the link line is drawn at once";

        // The pixels are copied here, not the handle, so the comparison still sees the Helvetica
        // drawing after the font change redraws.
        const QImage inHelvetica = *window->captionView->picture();
        s.FontMenu->setCurrentIndex(2);
        EXPECT_EQ(window->prefs.CurrentFont, "DejaVu Sans Mono");
        EXPECT_NE(*window->captionView->picture(), inHelvetica);
        s.PBok->click();
    });
    EXPECT_EQ(window->prefs.CurrentFont, "DejaVu Sans Mono");
    EXPECT_EQ(window->prefs.CurrentSize, 32);
    EXPECT_TRUE(window->prefs.prefShowURL);
    EXPECT_EQ(lastEntry(), "http://example.org/pat");
}

TEST_F(PrefsSheet, OkStoresTheBoxesThatDoNotPreview)
{
    // Sounds, remembering the caption and remembering the window size take effect only on OK.
    // Font, size and link preview live instead.
    showAt(3, 2);
    choosePrefs([this](PrefsWin& s) {
        s.ButSounds->click();
        s.ButRemCaption->click();
        s.ButWinSize->click();
        EXPECT_TRUE(window->prefs.prefSounds) << "not before OK";
        s.PBok->click();
    });
    EXPECT_FALSE(window->prefs.prefSounds);
    EXPECT_TRUE(window->prefs.prefRemcaption);
    EXPECT_TRUE(window->prefs.prefRemWinSize);
    // OK leaves the shown caption where it was rather than going back to panel 1.
    EXPECT_EQ(at(), (Position { 3, 2 }));
}

TEST_F(PrefsSheet, CancelRestoresAndTheCaptionIsDrawnInTheOldValues)
{
    showAt(1, 1);
    // This is taken before the sheet opens; cancel must redraw to exactly this picture.
    const QImage before = *window->captionView->picture();
    choosePrefs([this, &before](PrefsWin& s) {
        s.FontMenu->setCurrentIndex(2);
        s.sizemenu->setCurrentIndex(0);
        s.butURL->click();
        s.ButSounds->click();
        // This shows that the preview really changed the picture, so the equality after cancel is
        // a real restore.
        EXPECT_NE(*window->captionView->picture(), before);
        s.PBcancel->click();
    });
    EXPECT_EQ(window->prefs.CurrentFont, "Helvetica");
    EXPECT_EQ(window->prefs.CurrentSize, 18);
    EXPECT_FALSE(window->prefs.prefShowURL);
    EXPECT_TRUE(window->prefs.prefSounds);
    EXPECT_EQ(*window->captionView->picture(), before) << "redrawn after the sheet closed";
    EXPECT_EQ(lastEntry(), "noURL");
}

TEST_F(PrefsSheet, CancellingWithNothingShownLeavesPanelOneCaptionOne)
{
    // Opening the sheet with nothing shown brings up panel 1 caption 1, and cancel does not take
    // it down again.
    choosePrefs([](PrefsWin& s) { s.PBcancel->click(); });
    EXPECT_EQ(at(), (Position { 1, 1 }));
    EXPECT_TRUE(window->captionView->picture());
}

TEST_F(PrefsSheet, AnUninstalledFontSelectsNoRowAndOkStoresNoName)
{
    // The name matches no installed font, so the menu starts with no row (-1) and OK stores an
    // empty name.
    window->prefs.CurrentFont = QStringLiteral("Nowhere Serif");
    showAt(2, 1);
    choosePrefs([](PrefsWin& s) {
        EXPECT_EQ(s.FontMenu->currentIndex(), -1);
        s.PBok->click();
    });
    EXPECT_EQ(window->prefs.CurrentFont, QString());
    EXPECT_TRUE(window->captionView->picture()) << "the caption is still drawn";
}

TEST_F(PrefsSheet, ASizeOutsideTheListShows16)
{
    // 15 is not in the size menu, so the menu shows 16. Cancel keeps 15, while OK stores the 16
    // that was shown.
    window->prefs.CurrentSize = 15;
    choosePrefs([](PrefsWin& s) {
        EXPECT_EQ(s.sizemenu->currentText(), "16");
        s.PBcancel->click();
    });
    EXPECT_EQ(window->prefs.CurrentSize, 15);
    choosePrefs([](PrefsWin& s) { s.PBok->click(); });
    EXPECT_EQ(window->prefs.CurrentSize, 16);
}

} // namespace
} // namespace zub::test
