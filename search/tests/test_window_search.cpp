// The search commands through the main window on the scripted platform:
// the sheet and its presets, the walk's endings, Search More, the menu
// items and the progress wheel.

#include "WindowFixture.h"

#include "captions/CaptionState.h"
#include "platform/QtPlatform.h"
#include "prefs/PrefsState.h"
#include "search/SearchCommands.h"
#include "search/SearchWin.h"
#include "widgets/MenuBar1.h"
#include "widgets/PictureCanvas.h"
#include "widgets/ProgressWheel.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zub::test {
namespace {

// Only panel 10 caption 2 and panel 200 caption 3 are given custom text; every other line comes
// from TestBundle::defaultLine. The tests expect "kitten" hits at 10/2 and 200/3, and "dog" only
// at 200/3.
QString lineFor(int panel, int caption)
{
    if (panel == 10 && caption == 2)
        return QStringLiteral("A kitten<*>--Zed");
    if (panel == 200 && caption == 3)
        return QStringLiteral("A kitten and a dog<*>--Zed");
    return TestBundle::defaultLine(panel, caption);
}

class WindowSearch : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The archive is written before open so the window reads these captions.
        writeArchive({}, lineFor);
        open();
    }
    // A File menu item as chosen by the user; its enabling belongs to the
    // menu-enabling step, so it is enabled here first.
    void choose(const char* item)
    {
        QAction* action = single::MenuBar1()->action(QLatin1String(item));
        // A disabled QAction ignores trigger, so it is enabled first.
        action->setEnabled(true);
        action->trigger();
    }
    Position at() const { return window->shown.position; }
    // The sheet, driven: terms typed, then Search.
    void answerSheetWith(const QString& terms, std::function<void(SearchWin&)> also = {})
    {
        // The platform calls this in place of showing the sheet and takes its return value as the
        // sheet's result. terms and also are captured by value because the hook outlives this
        // call.
        platform.onSheet = [terms, also](QDialog& d) {
            auto& sheet = dynamic_cast<SearchWin&>(d);
            sheet.searchField->setText(terms);
            if (also)
                also(sheet);
            sheet.goSearch->click();
            return sheet.result();
        };
    }
    // Sums the plays of every opened sound whose path ends with the file name, across however many
    // times it was opened.
    int plays(const QString& file) const
    {
        int n = 0;
        for (const auto& s : platform.openedSounds)
            if (s->path.endsWith(file))
                n += s->plays;
        return n;
    }
};

TEST_F(WindowSearch, SearchButtonShowsTheFirstCaptionThenTheSheetThenTheHit)
{
    // Panel 0 before the click; the sheet then sees 1/1, because the Search button shows the first
    // caption before the sheet appears.
    ASSERT_EQ(window->shown.position.panel, 0);
    Position whenSheetShown;
    QString panelText, captionText;
    platform.onSheet = [&](QDialog& d) {
        auto& sheet = dynamic_cast<SearchWin&>(d);
        whenSheetShown = at();
        panelText = sheet.StartPanel->text();
        captionText = sheet.startCurrent->text();
        sheet.searchField->setText(QStringLiteral("KITTEN"));
        sheet.goSearch->click();
        return sheet.result();
    };
    window->SearchButton->onMouseDown(3, 3);
    EXPECT_EQ(platform.sheetsShown, QStringList{ "SearchWin" });
    EXPECT_EQ(whenSheetShown, Position({ 1, 1 }));
    EXPECT_EQ(panelText, QStringLiteral("Start of current panel (1/001)"));
    EXPECT_EQ(captionText, QStringLiteral("current Caption (1/1)"));
    EXPECT_EQ(at(), Position({ 10, 2 }));
    EXPECT_TRUE(window->SearchMore->isVisible());
    EXPECT_TRUE(window->SearchMore->isEnabled());
    EXPECT_FALSE(window->ProgressWheel1->isVisible());
    // After a hit, searchGo is cleared and the sheet's default start, the beginning, is stored as
    // 0.
    EXPECT_FALSE(window->search.searchGo);
    EXPECT_EQ(window->search.searchStart, 0);
    EXPECT_EQ(platform.beeps, 0);
}

// The first SearchMore walks on from 10/2 to 200/3 with no second sheet and stores start 2,
// meaning from the current caption. The next finds nothing and ends with a beep, not the clip,
// because it did not start from the beginning. SearchMore is then hidden and disabled, and the
// start goes back to 0.
TEST_F(WindowSearch, SearchMoreContinuesAfterTheCaptionShownWithoutTheSheet)
{
    answerSheetWith(QStringLiteral("kitten"));
    window->SearchButton->onMouseDown(3, 3);
    ASSERT_EQ(at(), Position({ 10, 2 }));
    window->SearchMore->onMouseDown(3, 3);
    EXPECT_EQ(at(), Position({ 200, 3 }));
    EXPECT_EQ(window->search.searchStart, 2);
    EXPECT_EQ(window->search.searchTerms, QStringLiteral("kitten"));

    // Nothing after 200/3: a beep (never the clip after the current caption).
    window->SearchMore->onMouseDown(3, 3);
    EXPECT_EQ(at(), Position({ 200, 3 }));
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(plays(QStringLiteral("search_found.aif")), 0);
    EXPECT_FALSE(window->SearchMore->isVisible());
    EXPECT_FALSE(window->SearchMore->isEnabled());
    EXPECT_EQ(window->search.searchStart, 0);
    EXPECT_EQ(platform.sheetsShown.size(), 1);
}

// The walk resumes from wherever the window now is, 150/1, not from the last hit, and reaches
// 200/3.
TEST_F(WindowSearch, SearchMoreAfterMovingContinuesFromTheNewCaption)
{
    answerSheetWith(QStringLiteral("kitten"));
    window->SearchButton->onMouseDown(3, 3);
    showAt(150, 1);
    choose("FileSearchMore");
    EXPECT_EQ(at(), Position({ 200, 3 }));
    EXPECT_EQ(platform.sheetsShown.size(), 1);
}

TEST_F(WindowSearch, TheNoHitEndingIsTheClipOnlyFromTheBeginningWithSoundsOn)
{
    showAt(5, 1);
    const struct {
        int start;
        bool sounds;
        int clips;
        int beeps;
    } cases[] = { { 0, true, 1, 0 }, { 0, false, 0, 1 }, { 1, true, 0, 1 }, { 2, true, 0, 1 } };
    for (const auto& c : cases) {
        const int clipsBefore = plays(QStringLiteral("search_found.aif"));
        const int beepsBefore = platform.beeps;
        window->prefs.prefSounds = c.sounds;
        window->search.searchTerms = QStringLiteral("zebra");
        window->search.searchStart = c.start;
        window->search.searchGo = true;
        window->goSearch();
        EXPECT_EQ(plays(QStringLiteral("search_found.aif")) - clipsBefore, c.clips) << c.start << c.sounds;
        EXPECT_EQ(platform.beeps - beepsBefore, c.beeps) << c.start << c.sounds;
        EXPECT_EQ(at(), Position({ 5, 1 }));
        EXPECT_EQ(window->search.searchStart, 0);
        EXPECT_FALSE(window->search.searchGo);
    }
}

// The term is 200,006 characters and no caption holds it. The walk ends the no-hit way at 1/1, the
// caption shown before the sheet. The clip and beep counts are summed so that either ending counts
// as one.
TEST_F(WindowSearch, AVeryLongTermEndsTheWalkLikeAnyOther)
{
    // Typed whole into the sheet, then searched for in every caption.
    const QString term = QStringLiteral("kitten") + QString(200000, u'x');
    answerSheetWith(term);
    window->SearchButton->onMouseDown(3, 3);
    EXPECT_EQ(window->search.searchTerms, term);
    EXPECT_EQ(at(), Position({ 1, 1 }));
    EXPECT_FALSE(window->SearchMore->isVisible());
    EXPECT_FALSE(window->ProgressWheel1->isVisible());
    EXPECT_FALSE(window->search.searchGo);
    EXPECT_EQ(plays(QStringLiteral("search_found.aif")) + platform.beeps, 1) << "the no-hit ending";

    // And among short ones, each still found.
    answerSheetWith(term + QStringLiteral(",dog"), [](SearchWin& sheet) { sheet.anyTerms->setChecked(true); });
    window->SearchButton->onMouseDown(3, 3);
    EXPECT_EQ(at(), Position({ 200, 3 }));
}

// Kitten is at 10/2 and kitten with dog at 200/3, but cat is in neither, so All Terms never
// matches. The walk ends with the clip because it started from the beginning.
TEST_F(WindowSearch, AllTermsEndingOnAPartialMatchIsNoHit)
{
    answerSheetWith(QStringLiteral("kitten, dog, cat"));
    window->SearchButton->onMouseDown(3, 3);
    EXPECT_EQ(at(), Position({ 1, 1 }));
    EXPECT_FALSE(window->SearchMore->isVisible());
    EXPECT_EQ(plays(QStringLiteral("search_found.aif")), 1);
}

TEST_F(WindowSearch, ACaptionFileBeyondTheHitIsNeverMissed)
{
    // Panel 210 lies just past the hit: a walk that ends at 200 must not
    // end the program over it, whatever it read ahead.
    QFile::remove(bundle->captionFolder() + QStringLiteral("/210.txt"));
    showAt(150, 1);
    window->search.searchTerms = QStringLiteral("kitten");
    window->search.searchStart = 1;
    // Start 1 is the start of the current panel, so the walk runs from 150/1 and stops at 200/3
    // with no alert for the missing 210.txt.
    window->goSearch();
    EXPECT_EQ(at(), Position({ 200, 3 }));
    EXPECT_TRUE(platform.alerts.isEmpty());
}

TEST_F(WindowSearch, FromTheLastCaptionOfPanel500NothingIsExamined)
{
    showAt(500, 3);
    window->search.searchTerms = QStringLiteral("hello");
    // Nothing follows 500/3, so SearchMore beeps at once and stays put. No clip plays because the
    // start is not the beginning.
    window->SearchMore->onMouseDown(3, 3);
    EXPECT_EQ(at(), Position({ 500, 3 }));
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(plays(QStringLiteral("search_found.aif")), 0);
}

// Cancelling runs no search: the window stays at 7/2, the settings keep "old" with URLs off, and
// there is no beep.
TEST_F(WindowSearch, ACancelledSheetSearchesNothingAndKeepsTheSettings)
{
    showAt(7, 2);
    window->search.searchTerms = QStringLiteral("old");
    platform.onSheet = [](QDialog& d) {
        auto& sheet = dynamic_cast<SearchWin&>(d);
        sheet.searchField->setText(QStringLiteral("kitten"));
        sheet.CheckBoxURL->setChecked(true);
        sheet.cancelSearch->click();
        return sheet.result();
    };
    choose("FileSearch");
    EXPECT_EQ(platform.sheetsShown.size(), 1);
    EXPECT_EQ(at(), Position({ 7, 2 }));
    EXPECT_EQ(window->search.searchTerms, QStringLiteral("old"));
    EXPECT_FALSE(window->search.searchURLs);
    EXPECT_EQ(platform.beeps, 0);
}

TEST_F(WindowSearch, TheNextSheetOpensWithTheLastSearchsChoices)
{
    answerSheetWith(QStringLiteral("kitten"), [](SearchWin& s) {
        s.anyTerms->setChecked(true);
        s.CheckBoxCapt->setChecked(false);
        s.CheckBoxURL->setChecked(true);
        s.StartPanel->setChecked(true);
    });
    showAt(3, 1);
    // The searches in this file show a walk ending without a hit setting the stored start back to
    // 0, which is why the next sheet is expected to open on the beginning despite StartPanel being
    // chosen.
    window->SearchButton->onMouseDown(3, 3); // finds nothing in links: back to the beginning
    bool startBeginning = false, any = false, urls = false, captions = true;
    platform.onSheet = [&](QDialog& d) {
        auto& sheet = dynamic_cast<SearchWin&>(d);
        startBeginning = sheet.StartBeginning->isChecked();
        any = sheet.anyTerms->isChecked();
        urls = sheet.CheckBoxURL->isChecked();
        captions = sheet.CheckBoxCapt->isChecked();
        sheet.cancelSearch->click();
        return sheet.result();
    };
    window->SearchButton->onMouseDown(3, 3);
    EXPECT_TRUE(startBeginning);
    EXPECT_TRUE(any);
    EXPECT_TRUE(urls);
    EXPECT_FALSE(captions);
}

// With keepAliveMs at 0 the platform is asked to stay responsive after every panel. Walking from
// 3/1 to 200/3 passes about 197 panels, hence at least 190 turns. The wheel must be visible at
// each turn and hidden after the hit.
TEST_F(WindowSearch, TheWheelTurnsDuringTheWalkAndIsHiddenAfter)
{
    showAt(3, 1);
    window->search.keepAliveMs = 0; // a turn after every panel
    int turns = 0, visibleTurns = 0;
    platform.onKeepResponsive = [&] {
        ++turns;
        visibleTurns += window->ProgressWheel1->isVisible();
    };
    window->search.searchTerms = QStringLiteral("dog");
    window->goSearch();
    EXPECT_EQ(at(), Position({ 200, 3 }));
    EXPECT_GE(turns, 190);
    EXPECT_EQ(visibleTurns, turns);
    EXPECT_FALSE(window->ProgressWheel1->isVisible());
}

// The scripted platform with the desktop's own pauses, which keep the
// input made during a walk as the program runs them.
class RealPauses : public ScriptedPlatform {
public:
    void keepResponsive() override
    {
        // The scripted hook runs first so the tests' onKeepResponsive still fires, then the
        // desktop's pause handles the queued input.
        ScriptedPlatform::keepResponsive();
        desktop.keepResponsive();
    }
    void longWorkDone() override
    {
        ScriptedPlatform::longWorkDone();
        desktop.longWorkDone();
    }
    QtPlatform desktop;
};

// Installs the real pauses before writing and opening the archive. The window is left at 10/2 with
// SearchMore shown, start 2 and kitten as the term, so Ctrl+G or FileSearchMore walks the long way
// to 200/3. The caption number field holds focus so posted keys reach it.
class InputDuringTheWalk : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        bundle->install(pauses);
        writeArchive({}, lineFor);
        open();
        // After the hit at 10/2 the next one, 200/3, is a long walk away.
        showAt(10, 2);
        window->search.searchTerms = QStringLiteral("kitten");
        window->search.searchStart = 2;
        window->SearchMore->show();
        window->search.keepAliveMs = 0; // a pause after every panel
        window->CaptNoEF->setFocus();
    }
    // Something done once, at the walk's first pause.
    void duringTheWalk(std::function<void()> act)
    {
        // std::exchange returns the old flag and sets it to true, so act runs only at the first
        // pause. mutable keeps done between calls.
        pauses.onKeepResponsive = [act, done = false]() mutable {
            if (!std::exchange(done, true))
                act();
        };
    }
    Position at() const { return window->shown.position; }
    void choose(const char* item)
    {
        QAction* action = single::MenuBar1()->action(QLatin1String(item));
        action->setEnabled(true);
        action->trigger();
    }

    RealPauses pauses;
};

TEST_F(InputDuringTheWalk, ADownPressedAfterCtrlGStepsOnFromTheHit)
{
    duringTheWalk([this] {
        for (QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease })
            QApplication::postEvent(window->CaptNoEF, new QKeyEvent(type, Qt::Key_Down, Qt::NoModifier));
    });
    QTest::keyClick(window->CaptNoEF, Qt::Key_G, Qt::ControlModifier);
    // The Down key posted during the walk has not acted yet, so the walk still ends at the hit.
    EXPECT_EQ(at(), Position({ 200, 3 })) << "nothing acts inside the walk";
    QApplication::processEvents();
    // Only once events are processed does the queued Down step from the hit 200/3 to 201/1, with
    // focus kept on the field.
    EXPECT_EQ(at(), Position({ 201, 1 }));
    EXPECT_EQ(QApplication::focusWidget(), window->CaptNoEF);
}

TEST_F(InputDuringTheWalk, AClickOnAButtonActsAfterTheHit)
{
    duringTheWalk([this] {
        QApplication::postEvent(window->CapPrevBut, new QMouseEvent(QEvent::MouseButtonPress, QPointF(3, 3),
                                                                    QPointF(3, 3), Qt::LeftButton,
                                                                    Qt::LeftButton, Qt::NoModifier));
    });
    choose("FileSearchMore");
    QApplication::processEvents();
    // The queued click on the previous-caption button runs after the hit, moving from 200/3 back
    // to 200/2.
    EXPECT_EQ(at(), Position({ 200, 2 }));
}

TEST_F(InputDuringTheWalk, ACloseClosesOnceTheHitIsShown)
{
    window->prefs.prefRemcaption = true;
    // The close is queued by a zero-delay timer during the walk, so it cannot run until the walk
    // has returned.
    duringTheWalk([this] { QTimer::singleShot(0, window, [this] { window->close(); }); });
    choose("FileSearchMore");
    EXPECT_TRUE(window->isVisible());
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    // With prefRemcaption on, the saved prefs hold the hit as panel 200 and caption 3, written as
    // caption=200003.
    EXPECT_TRUE(bundle->readPrefs().contains(QStringLiteral("<caption=200003>"))) << bundle->readPrefs().join(u' ').toStdString();
}

} // namespace
} // namespace zub::test
