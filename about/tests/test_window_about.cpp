// The About command through the main window on the scripted platform: the
// clip first, the window as a sheet with its texts, the link hand-off and
// each way the window closes.

#include "WindowFixture.h"

#include "about/AboutTexts.h"
#include "about/AboutWin.h"
#include "prefs/PrefsState.h"
#include "sounds/SoundState.h"
#include "widgets/MenuBar1.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>

namespace zub::test {
namespace {

// Every test opens the main window on a freshly written archive before choosing About.
class AboutCommand : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        writeArchive();
        open();
    }
    // Chooses the About item; `drive` plays the user's part on the window,
    // which is on screen meanwhile.
    void chooseAbout(std::function<void(AboutWin&)> drive)
    {
        // The hook stands in for presenting the sheet. It records the current clip and whether it
        // is playing before the window appears, then shows the window, lets the test drive it,
        // records whether the drive closed it, and returns its result as the sheet's answer.
        platform.onSheet = [this, drive](QDialog& d) {
            auto& about = dynamic_cast<AboutWin&>(d);
            clipAtShowing = current();
            playingAtShowing = clipAtShowing && clipAtShowing->isPlaying();
            about.show();
            QApplication::processEvents();
            drive(about);
            closedByDrive = !about.isVisible();
            return about.result();
        };
        // The item is enabled first, because trigger() on a disabled QAction does nothing.
        QAction* item = single::MenuBar1()->action(QStringLiteral("AboutMenu"));
        item->setEnabled(true);
        item->trigger();
    }
    // The cast yields null when no clip is current.
    ScriptedSound* current() const { return dynamic_cast<ScriptedSound*>(window->sound.currentSound.get()); }

    ScriptedSound* clipAtShowing = nullptr;
    bool playingAtShowing = false;
    bool closedByDrive = false;
};

TEST_F(AboutCommand, AboutClipFirstThenTheWindowWithItsTexts)
{
    // The scripted random value decides which About clip is picked.
    platform.randoms = { 0.0 }; // about_bastards
    chooseAbout([](AboutWin& w) {
        EXPECT_EQ(w.windowTitle(), "Who's responsible for this Mess?");
        EXPECT_EQ(w.StaticText1->text(), "Tapvane Quorl 0.9.3");
        EXPECT_EQ(w.StaticText2->text(), about::credit());
        EXPECT_EQ(w.StaticText3->text(), about::archiveCredit());
        EXPECT_EQ(w.StaticText4->text(), about::disclaimer());
        EXPECT_EQ(w.EditField1->toPlainText(), about::versionNotes());
        // The handler is called directly, so the test does not depend on mouse delivery.
        w.EditField1_MouseUp(0, 0);
    });
    EXPECT_EQ(platform.sheetsShown, QStringList { "AboutWin" });
    ASSERT_NE(clipAtShowing, nullptr);
    EXPECT_TRUE(playingAtShowing) << "the clip starts before the window shows";
    EXPECT_TRUE(clipAtShowing->path.endsWith("about_bastards.aif"));
    // Closing the window does not stop the clip.
    EXPECT_TRUE(current()->isPlaying()) << "and plays on after it has closed";
    EXPECT_TRUE(platform.openedUrls.isEmpty());
}

struct CloseCase {
    const char* name;
    std::function<void(AboutWin&)> click;
    const char* address; // handed to the browser, "" for none
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class AboutCloses : public AboutCommand, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AboutCloses, OnTheFirstClick)
{
    chooseAbout(GetParam().click);
    EXPECT_TRUE(closedByDrive);
    const QString address = QString::fromUtf8(GetParam().address);
    // An empty address in a case means the browser must not be asked to open anything.
    EXPECT_EQ(platform.openedUrls, address.isEmpty() ? QStringList() : QStringList { address });
    EXPECT_EQ(platform.sheetsShown.size(), 1);
}

void clickAt(QWidget* widget, QPoint at = QPoint(5, 5))
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AboutCloses,
    ::testing::Values(
        CloseCase{"makerLink", [](AboutWin& w) { clickAt(w.linkQ7); }, "https://quorl.example.org/"},
        CloseCase{"archiveLink", [](AboutWin& w) { clickAt(w.LinkVb); }, "https://zub.example.org/"},
        CloseCase{"comicLink", [](AboutWin& w) { clickAt(w.LinkHk); }, "https://acres.example.org/"},
        CloseCase{"notes", [](AboutWin& w) { clickAt(w.EditField1->viewport(), QPoint(100, 50)); }, ""},
        CloseCase{"background", [](AboutWin& w) { clickAt(&w, QPoint(590, 120)); }, ""},
        CloseCase{"frontPicture", [](AboutWin& w) { clickAt(&w, QPoint(120, 120)); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutCommand, TwiceInARowPlaysAClipAndOpensANewWindowEachTime)
{
    // One random value for each About, so the two runs pick different clips.
    platform.randoms = { 0.0, 0.99 };
    QList<ScriptedSound*> clips;
    QList<bool> freshWindows;
    for (int i = 0; i < 2; ++i) {
        chooseAbout([&](AboutWin& w) {
            // A result of 0 shows that the window has not been accepted yet. A reused window would
            // still hold the Accepted result of the first run.
            freshWindows.append(w.isVisible() && w.result() == 0);
            clips.append(current());
            clickAt(&w, QPoint(590, 120));
        });
    }
    EXPECT_EQ(platform.sheetsShown, (QStringList { "AboutWin", "AboutWin" }));
    EXPECT_EQ(freshWindows, (QList<bool> { true, true }));
    ASSERT_EQ(clips.size(), 2);
    EXPECT_TRUE(clips[0]->path.endsWith("about_bastards.aif"));
    EXPECT_TRUE(clips[1]->path.endsWith("About_who_gives.aif"));
    // The first clip is stopped exactly once, by the second About.
    EXPECT_EQ(clips[0]->stops, 1) << "the second About cuts the first clip off";
    EXPECT_TRUE(clips[1]->isPlaying());
}

TEST_F(AboutCommand, SoundsOffStopsAPlayingClipAndStartsNone)
{
    // This clip is the one playing since the window opened.
    ScriptedSound* intro = current();
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(intro->isPlaying());
    window->prefs.prefSounds = false;
    // The count of opened sounds is taken before About, so any sound About opened would show up in
    // the comparison.
    const int opened = static_cast<int>(platform.openedSounds.size());
    chooseAbout([](AboutWin& w) { clickAt(&w, QPoint(590, 120)); });
    EXPECT_EQ(intro->stops, 1);
    EXPECT_FALSE(intro->isPlaying());
    EXPECT_EQ(current(), intro) << "no About clip";
    EXPECT_EQ(platform.openedSounds.size(), opened);
    EXPECT_EQ(platform.sheetsShown, QStringList { "AboutWin" });
}

} // namespace
} // namespace zub::test
