// The preferences file as the window reads and writes it.

#include "WindowFixture.h"

#include "shell/App.h"

#include <QFile>

namespace zub::test {
namespace {

class WindowPrefs : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // Each test starts from this archive, written before any window is opened.
        writeArchive([](int panel) { return panel == 9 ? 2 : 14; });
    }
};

TEST_F(WindowPrefs, WriteThenReadGivesTheSameSettings)
{
    ZUBwindow& w = open();
    w.prefSounds = false;
    w.prefShowURL = true;
    w.prefRemWinSize = true;
    w.prefRemcaption = true;
    w.RAMusage = 1;
    w.CurrentFont = QStringLiteral("DejaVu Sans");
    w.CurrentSize = 24;
    w.setWindowHeight(620);
    w.CurrentPanelNum = 7;
    w.CurrentCaptNum = 12;
    w.DoCurrentPanelCaption();
    w.FavNumb = { 0, 7012, 9002 };
    w.favDate = { 0, 123456789.0, 42.0 };
    w.FavCapt = { QString(), QStringLiteral("a"), QStringLiteral("b") };
    // Closing the window is what writes the file. The lambda closes it and then reads the lines
    // back.
    const QStringList written = [&] {
        w.close();
        return bundle->readPrefs();
    }();
    // The whole list is compared, so both the order and the zero padding are fixed. RAMusage 1 is
    // written as 001, and panel 7, caption 12 as 007012. A favourite joins its number in six
    // digits to its date in fifteen, so 123456789.0 becomes 000000123456789. The entries at index
    // 0 are not written.
    EXPECT_EQ(written, (QStringList { QStringLiteral("<RAM=001>"), QStringLiteral("<MusicNotes>"),
                                      QStringLiteral("<URLs>"), QStringLiteral("<winsize=620>"),
                                      QStringLiteral("<caption=007012>"), QStringLiteral("<font=DejaVu Sans>"),
                                      QStringLiteral("<fontsize=024>"),
                                      QStringLiteral("<fav=007012000000123456789>"),
                                      QStringLiteral("<fav=009002000000000000042>") }));
    // The second window must read the file the first one wrote, so the first one is destroyed
    // here.
    delete window;
    window = nullptr;
    resetQuitRequest();
    ZUBwindow& again = open();
    EXPECT_FALSE(again.prefSounds);
    EXPECT_TRUE(again.prefShowURL);
    EXPECT_TRUE(again.prefRemWinSize);
    EXPECT_TRUE(again.prefRemcaption);
    EXPECT_EQ(again.RAMusage, 1);
    EXPECT_EQ(again.CurrentFont, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(again.CurrentSize, 24);
    EXPECT_EQ(again.windowHeight(), 620);
    EXPECT_EQ(again.CurrentPanelNum, 7);
    EXPECT_EQ(again.CurrentCaptNum, 12);
    // The read-back lists start with the same 0 entry that was never written.
    EXPECT_EQ(again.FavNumb, (QList<int> { 0, 7012, 9002 }));
    EXPECT_EQ(again.favDate, (QList<double> { 0, 123456789.0, 42.0 }));
    ASSERT_EQ(again.FavCapt.size(), 3);
    // The captions "a" and "b" were not written. The caption text is rebuilt from the archive by
    // number.
    EXPECT_EQ(again.FavCapt[1], QStringLiteral("007/012 Panel 7 caption 12 says hello"));
}

TEST_F(WindowPrefs, DamagedAndForeignLinesAreIgnored)
{
    // The upper-case <SOUNDS> line and the space-led <URLs> line are ignored, so both settings
    // keep their defaults. Every line naming panel 52 is dropped. Favourite 9003 is dropped while
    // 9002 is kept, in line with the 2 that SetUp's archive gives panel 9. The unknown font falls
    // back to Helvetica, and the size ends at 18 although its line is well formed.
    bundle->writePrefs({ QStringLiteral("<SOUNDS>"), QStringLiteral(" <URLs>"), QStringLiteral("garbage"),
                         QStringLiteral("<caption=052001>"), QStringLiteral("<fav=052001000000000000001>"),
                         QStringLiteral("<fav=009003000000000000001>"), QStringLiteral("<fav=009002000000000000007>"),
                         QStringLiteral("<winsize=451>"), QStringLiteral("<font=NoSuchFont>"),
                         QStringLiteral("<fontsize=024>") });
    ZUBwindow& w = open();
    EXPECT_TRUE(w.prefSounds);
    EXPECT_FALSE(w.prefShowURL);
    EXPECT_FALSE(w.prefRemcaption);
    EXPECT_EQ(w.CurrentPanelNum, 0);
    EXPECT_EQ(w.FavNumb, (QList<int> { 0, 9002 }));
    EXPECT_EQ(w.windowHeight(), 451);
    EXPECT_EQ(w.CurrentFont, QStringLiteral("Helvetica"));
    EXPECT_EQ(w.CurrentSize, 18);
}

TEST_F(WindowPrefs, NoFileKeepsTheDefaults)
{
    ZUBwindow& w = open();
    EXPECT_TRUE(w.prefSounds);
    EXPECT_FALSE(w.prefShowURL);
    EXPECT_FALSE(w.prefRemcaption);
    EXPECT_FALSE(w.prefRemWinSize);
    EXPECT_EQ(w.windowHeight(), 450);
    EXPECT_TRUE(w.PrefReplaceMusicNote);
}

// The old file is moved to root/kept before the folder is removed, so removeRecursively cannot
// take it along. The rename's result is not checked.
TEST_F(WindowPrefs, AWriteThatCannotHappenKeepsThePreviousFile)
{
    bundle->writePrefs({ QStringLiteral("<sounds>"), QStringLiteral("<font=Helvetica>") });
    ZUBwindow& w = open();
    // The preferences folder becomes a file: nothing can be written there.
    const QString folder = bundle->prefsFolder();
    QFile::rename(bundle->prefsFile(), bundle->root() + QStringLiteral("/kept"));
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The checks after this call show that close() left the blocking file where the folder was and
    // did not touch the moved copy.
    w.close();
    EXPECT_TRUE(QFileInfo(folder).isFile());
    EXPECT_TRUE(QFile::exists(bundle->root() + QStringLiteral("/kept")));
}

} // namespace
} // namespace zub::test
