// The main window as it opens: state record, controls, sizes, accessor, closing.

#include "WindowFixture.h"

#include "captions/ArchiveState.h"
#include "captions/CaptionState.h"
#include "captions/HistoryState.h"
#include "navigation/LinkState.h"
#include "prefs/FavouritesState.h"
#include "prefs/PrefsState.h"
#include "printing/PrintState.h"
#include "resources/Media.h"
#include "search/SearchState.h"
#include "shell/App.h"
#include "widgets/MenuBar1.h"
#include "widgets/PictureCanvas.h"
#include "widgets/ProgressWheel.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace zub::test {
namespace {

// Writes the archive before each test.
class WindowState : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        writeArchive();
    }
};

// Defaults with no preferences file. The size() - 1 checks give the last valid index: 0 means only
// the placeholder, -1 means empty, and 500 means indices 0 through 500.
TEST_F(WindowState, DefaultsAfterStartWithoutPreferences)
{
    ZUBwindow& w = open();
    EXPECT_EQ(w.shown.position.panel, 0);
    EXPECT_EQ(w.shown.position.caption, 0);
    EXPECT_EQ(w.prefs.CurrentFont, QStringLiteral("Helvetica"));
    EXPECT_EQ(w.prefs.CurrentSize, 18);
    EXPECT_TRUE(w.prefs.prefSounds);
    EXPECT_TRUE(w.search.SearchAnd);
    EXPECT_TRUE(w.search.SearchCapts);
    EXPECT_FALSE(w.search.searchAuths);
    EXPECT_FALSE(w.search.searchURLs);
    EXPECT_EQ(w.print.printPrefs, 7);
    EXPECT_EQ(w.print.PrintRangeOption, -1);
    EXPECT_EQ(w.favs.PrefsFavCaptLength, 60);
    EXPECT_EQ(w.history.PrefPrevMax, 15);
    EXPECT_EQ(w.archive.RAMusage, 0);
    // Lists with a placeholder hold only element 0; the others start empty.
    EXPECT_EQ(w.favs.FavNumb.size() - 1, 0);
    EXPECT_EQ(w.favs.FavCapt.size() - 1, 0);
    EXPECT_EQ(w.favs.favDate.size() - 1, 0);
    EXPECT_EQ(w.history.PrevNumb.size() - 1, 0);
    EXPECT_EQ(w.history.Prevcapt.size() - 1, 0);
    EXPECT_EQ(w.favs.FavmenuItem.size() - 1, 0);
    EXPECT_EQ(w.history.prevMenuItem.size() - 1, 0);
    EXPECT_EQ(w.history.randomcycle, QList<int> { 0 });
    EXPECT_EQ(w.archive.NumberOfCaptionsArray.size() - 1, 500);
    EXPECT_EQ(w.archive.CaptionFile.size() - 1, 500);
    EXPECT_EQ(w.shown.wordPosX.size() - 1, -1);
    EXPECT_EQ(w.shown.WordPosY.size() - 1, -1);
    EXPECT_EQ(w.shown.wordPosW.size() - 1, -1);
    EXPECT_EQ(w.archive.prevcaptFilesLoaded.size() - 1, -1);
    EXPECT_FALSE(w.search.searchGo);
    EXPECT_FALSE(w.print.printGo);
    EXPECT_FALSE(w.links.WebLinkNag);
    EXPECT_FALSE(w.links.EmailNag);
}

// Controls as built: titles, texts, which controls are visible, the navigation buttons taking no
// focus, the scroll bar range and steps, and the layout geometry.
TEST_F(WindowState, ControlsStartAsMade)
{
    ZUBwindow& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tapvane Quorl"));
    ASSERT_TRUE(w.ZUBpanel->backdrop());
    EXPECT_EQ(w.ZUBpanel->backdrop(), media::zubfront());
    EXPECT_EQ(w.ZUBpanel->geometry(), QRect(151, 14, 275, 275));
    EXPECT_TRUE(w.PanelNoEF->text().isEmpty());
    EXPECT_TRUE(w.CaptNoEF->text().isEmpty());
    EXPECT_EQ(w.CaptTotal->text(), QStringLiteral("of 000"));
    EXPECT_EQ(w.ZUBNo->text(), QStringLiteral("ZUB #"));
    EXPECT_EQ(w.CaptNo->text(), QStringLiteral("Caption #:"));
    EXPECT_TRUE(w.URLButton->isVisible());
    EXPECT_FALSE(w.URLButton->backdrop());
    EXPECT_FALSE(w.SearchMore->isVisible());
    EXPECT_FALSE(w.favbutton->isVisible());
    EXPECT_FALSE(w.favbutton->isEnabled());
    EXPECT_FALSE(w.ProgressWheel1->isVisible());
    for (QWidget* b : { static_cast<QWidget*>(w.CapLastBut), static_cast<QWidget*>(w.CapNextBut),
                        static_cast<QWidget*>(w.CapPrevBut), static_cast<QWidget*>(w.CapOneBut),
                        static_cast<QWidget*>(w.CapRandBut), static_cast<QWidget*>(w.PanLastBut),
                        static_cast<QWidget*>(w.PanNextBut), static_cast<QWidget*>(w.PanPrevBut),
                        static_cast<QWidget*>(w.PanOneBut), static_cast<QWidget*>(w.PanRandBut) }) {
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
    }
    EXPECT_EQ(w.CapNextBut->toolTip(), QStringLiteral("Next Caption:Down arrow key"));
    EXPECT_EQ(w.CapRandBut->toolTip(), QStringLiteral("Random Caption of Current Panel: Backslash "));
    EXPECT_EQ(w.ScrollBar1->minimum(), 0);
    EXPECT_EQ(w.ScrollBar1->maximum(), 100);
    EXPECT_EQ(w.ScrollBar1->value(), 0);
    EXPECT_EQ(w.ScrollBar1->singleStep(), 10);
    EXPECT_EQ(w.ScrollBar1->pageStep(), 40);
    EXPECT_TRUE(w.ScrollBar1->isVisible());
    EXPECT_EQ(w.CaptCanv->geometry(), QRect(9, 299, 572, 138));
    EXPECT_EQ(w.ScrollBar1->geometry(), QRect(583, 299, 16, 131));
    // A height of 450 fits the layout: the canvas ends at 299 + 138 = 437 and the scroll bar at
    // 299 + 131 = 430.
    EXPECT_EQ(w.windowHeight(), 450);
}

// A requested window height together with the caption area and scroll bar heights expected for it.
struct HeightCase { int height; int captionArea; int scrollBar; };

class WindowHeights : public WindowState, public ::testing::WithParamInterface<HeightCase> {};

// The height is clamped to 400..900. The canvas height is the height minus 312, and the scroll bar
// height is the height minus 319. Example: 1200 is clamped to 900, giving 588 and 581; 100 is
// raised to 400, giving 88 and 81.
TEST_P(WindowHeights, CaptionAreaAndScrollBarFollowTheHeight)
{
    ZUBwindow& w = open();
    const QRect panelBefore = w.ZUBpanel->geometry();
    w.setWindowHeight(GetParam().height);
    // Lets the pending layout work run before the sizes are read.
    QApplication::processEvents();
    EXPECT_EQ(w.windowHeight(), std::clamp(GetParam().height, 400, 900));
    EXPECT_EQ(w.CaptCanv->height(), GetParam().captionArea);
    EXPECT_EQ(w.ScrollBar1->height(), GetParam().scrollBar);
    EXPECT_EQ(w.CaptCanv->width(), 572);
    EXPECT_EQ(w.ZUBpanel->geometry(), panelBefore);
}

INSTANTIATE_TEST_SUITE_P(Table, WindowHeights, ::testing::Values(
    HeightCase { 900, 588, 581 }, HeightCase { 400, 88, 81 }, HeightCase { 450, 138, 131 },
    HeightCase { 1200, 588, 581 }, HeightCase { 100, 88, 81 }));

// The window and its central widget are held at 600 wide, so a resize to 800 leaves the width at
// 600.
TEST_F(WindowState, WidthIsFixed)
{
    ZUBwindow& w = open();
    EXPECT_EQ(w.centralWidget()->minimumWidth(), 600);
    EXPECT_EQ(w.centralWidget()->maximumWidth(), 600);
    EXPECT_EQ(w.minimumWidth(), 600);
    EXPECT_EQ(w.maximumWidth(), 600);
    w.resize(800, w.height());
    EXPECT_EQ(w.width(), 600);
}

// The keys typed into a field and the text the field should keep.
struct FieldCase { const char* typed; const char* kept; };

class NumberFieldMask : public WindowState, public ::testing::WithParamInterface<FieldCase> {};

// Each number field keeps digits only, and at most three: "1234" keeps "123", "4a5" keeps "45",
// "-7" keeps "7".
TEST_P(NumberFieldMask, TakesAtMostThreeDigits)
{
    ZUBwindow& w = open();
    for (QLineEdit* field : { w.PanelNoEF, w.CaptNoEF }) {
        field->clear();
        field->setFocus();
        QTest::keyClicks(field, QString::fromLatin1(GetParam().typed));
        EXPECT_EQ(field->text(), QString::fromLatin1(GetParam().kept)) << field->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NumberFieldMask, ::testing::Values(
    FieldCase { "123", "123" }, FieldCase { "1234", "123" }, FieldCase { "4a5", "45" },
    FieldCase { "x", "" }, FieldCase { "-7", "7" }));

// Repeated calls return the same window, and that window's menu bar is the shared MenuBar1.
TEST_F(WindowState, AccessorReturnsTheOneWindow)
{
    ZUBwindow& w = open();
    EXPECT_EQ(single::ZUBwindow(), &w);
    EXPECT_EQ(single::ZUBwindow(), &w);
    EXPECT_EQ(w.menuBar(), single::MenuBar1());
}

// Closing requests quit, hides the window and writes the preferences. Deleting the file and
// closing again shows the closing steps do not run a second time.
TEST_F(WindowState, ClosingTheWindowIsAQuitRequestAndClosesOnce)
{
    ZUBwindow& w = open();
    EXPECT_FALSE(quitRequested());
    w.close();
    EXPECT_TRUE(quitRequested());
    EXPECT_FALSE(w.isVisible());
    // The preferences were written once by the closing steps.
    EXPECT_FALSE(bundle->readPrefs().isEmpty());
    QFile::remove(bundle->prefsFile());
    w.close();
    EXPECT_FALSE(QFile::exists(bundle->prefsFile()));
}

// Quitting from the menu item closes the window and writes the preferences, reaching the action
// through item() rather than action().
TEST_F(WindowState, QuitItemClosesTheWindowWithoutASecondRequest)
{
    ZUBwindow& w = open();
    single::MenuBar1()->item(QStringLiteral("FileQuit"))->action->trigger();
    EXPECT_TRUE(quitRequested());
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(bundle->readPrefs().isEmpty());
}

} // namespace
} // namespace zub::test
