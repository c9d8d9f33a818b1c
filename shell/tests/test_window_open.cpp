// What the main window does when it opens: debug log, start position,
// disclaimer, intro clip.

#include "WindowFixture.h"

#include "captions/CaptionState.h"
#include "captions/CaptionView.h"
#include "prefs/PrefsState.h"
#include "resources/Media.h"
#include "sounds/SoundState.h"
#include "widgets/PictureCanvas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace zub::test {
namespace {

// Writes the archive before each test. logPath is the log file inside the app folder's debug
// subfolder.
class Opening : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        writeArchive();
    }
    QString logPath() const { return bundle->appFolder() + QStringLiteral("/debug/ZUB_log.txt"); }
};

// An old three-line log is replaced rather than added to: after opening, it holds only one line
// with the start time.
TEST_F(Opening, DebugLogHoldsExactlyTheStartTime)
{
    QDir().mkpath(bundle->appFolder() + QStringLiteral("/debug"));
    QFile old(logPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("one\ntwo\nthree\n");
    old.close();
    open();
    QFile log(logPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), QByteArray("2026-12-14 09:30:05\n"));
}

// With no debug folder, no log is written and no folder is made for it.
TEST_F(Opening, NoDebugFolderNoLog)
{
    open();
    EXPECT_FALSE(QFile::exists(logPath()));
    EXPECT_FALSE(QFileInfo::exists(bundle->appFolder() + QStringLiteral("/debug"))) << "no folder made for it";
}

// A directory sitting at the log path makes creating the file fail, yet the window must still open
// and show.
TEST_F(Opening, UnwritableLogDoesNotStopTheStart)
{
    // A folder where the log file should be: it cannot be created.
    QDir().mkpath(logPath());
    ZUBwindow& w = open();
    EXPECT_TRUE(QFileInfo(logPath()).isDir()) << "the folder in its place is left as it is";
    EXPECT_TRUE(w.isVisible());
}

// With the log path as a symlink to another file, opening must neither write through the link nor
// replace the link.
TEST_F(Opening, DebugLogThatIsALinkLeavesItsTargetAlone)
{
    QDir().mkpath(bundle->appFolder() + QStringLiteral("/debug"));
    const QString target = bundle->root() + QStringLiteral("/precious");
    QFile precious(target);
    ASSERT_TRUE(precious.open(QIODevice::WriteOnly));
    precious.write("keep me\n");
    precious.close();
    ASSERT_TRUE(QFile::link(target, logPath()));
    ZUBwindow& w = open();
    ASSERT_TRUE(precious.open(QIODevice::ReadOnly));
    EXPECT_EQ(precious.readAll(), QByteArray("keep me\n"));
    EXPECT_TRUE(QFileInfo(logPath()).isSymLink()) << "the link is left as it is";
    EXPECT_TRUE(w.isVisible());
}

// The caption picture matches the canvas size, the disclaimer is drawn centred at y = 2, and the
// scroll bar keeps its range.
TEST_F(Opening, DisclaimerCentredAtTheTopAndTheBarUntouched)
{
    ZUBwindow& w = open();
    ASSERT_TRUE(w.captionView->picture());
    EXPECT_EQ(w.captionView->picture()->size(), w.CaptCanv->size());
    EXPECT_TRUE(w.ScrollBar1->isVisible());
    EXPECT_EQ(w.ScrollBar1->maximum(), 100);
    const Picture disclaimer = media::disclaimer();
    ASSERT_TRUE(disclaimer);
    // Integer halving of the spare width: a 572-wide canvas and a 400-wide image give left = 86.
    const int left = (w.CaptCanv->width() - disclaimer->width()) / 2;
    // The disclaimer is drawn unchanged at (left, 2).
    const QImage& shown = *w.captionView->picture();
    // Rows are clipped to the canvas height minus 2 because the picture can be shorter than the
    // disclaimer. Both images are converted to RGB32 so a difference in pixel format alone cannot
    // fail the match.
    EXPECT_EQ(shown.copy(left, 2, disclaimer->width(), std::min(disclaimer->height(), shown.height() - 2))
                  .convertToFormat(QImage::Format_RGB32),
              disclaimer->copy(0, 0, disclaimer->width(), std::min(disclaimer->height(), shown.height() - 2))
                  .convertToFormat(QImage::Format_RGB32));
}

// With a bundle that lacks the disclaimer, the area stays white and the Down key still moves to
// panel 1.
TEST_F(Opening, MissingDisclaimerLeavesTheAreaBlankAndUsable)
{
    bundle = std::make_unique<TestBundle>(false);
    bundle->install(platform);
    writeArchive();
    ZUBwindow& w = open();
    ASSERT_TRUE(w.captionView->picture());
    EXPECT_EQ(w.captionView->picture()->pixel(10, 10), qRgb(255, 255, 255));
    QTest::keyClick(&w, Qt::Key_Down);
    EXPECT_EQ(w.shown.position.panel, 1);
}

TEST_F(Opening, IntroClipIsStartedLastWhenSoundsAreOn)
{
    // A first draw of 0 lands on the first intro clip, just as clipIndex maps r = 0 to 1.
    platform.randoms = { 0.0 };
    ZUBwindow& w = open();
    ASSERT_TRUE(w.sound.currentSound);
    auto* sound = dynamic_cast<ScriptedSound*>(w.sound.currentSound.get());
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->path.endsWith(QStringLiteral("intro_bizarre.aif")));
    EXPECT_EQ(sound->plays, 1);
}

// A preferences file without the sounds tag leaves sounds off. SoundsLastTime is still set to the
// current time even though no clip starts.
TEST_F(Opening, NoIntroWithSoundsOff)
{
    bundle->writePrefs({ QStringLiteral("<font=Helvetica>") });
    ZUBwindow& w = open();
    EXPECT_FALSE(w.prefs.prefSounds);
    EXPECT_FALSE(w.sound.currentSound);
    EXPECT_EQ(w.sound.SoundsLastTime, platform.now);
}

// A remembered panel 7, caption 2 is shown at start, and focus goes to the caption number field
// with its "2" selected.
TEST_F(Opening, RememberedCaptionIsShownWithItsNumberSelected)
{
    bundle->writePrefs({ QStringLiteral("<caption=007002>"), QStringLiteral("<font=Helvetica>") });
    ZUBwindow& w = open();
    EXPECT_EQ(w.shown.position.panel, 7);
    EXPECT_EQ(w.shown.position.caption, 2);
    EXPECT_TRUE(w.prefs.prefRemcaption);
    EXPECT_EQ(w.focusWidget(), w.CaptNoEF);
    EXPECT_EQ(w.CaptNoEF->selectedText(), QStringLiteral("2"));
    EXPECT_TRUE(w.shown.currentCaptPlain.startsWith(QStringLiteral("Panel 7 caption 2")));
}

} // namespace
} // namespace zub::test
