// The preferences file as the window reads and writes it.

#include "WindowFixture.h"

#include "captions/ArchiveState.h"
#include "captions/CaptionState.h"
#include "prefs/FavouritesState.h"
#include "prefs/PrefsFileBytes.h"
#include "prefs/PrefsState.h"
#include "shell/App.h"
#include "shell/AppForTests.h"

#include <QFile>

namespace zub::test {
namespace {

class WindowPrefs : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // Panel 9 gets 2 and every other panel 14, so 9/3 does not exist but 9/2 does.
        writeArchive([](int panel) { return panel == 9 ? 2 : 14; });
    }
};

TEST_F(WindowPrefs, WriteThenReadGivesTheSameSettings)
{
    ZUBwindow& w = open();
    w.prefs.prefSounds = false;
    w.prefs.prefShowURL = true;
    w.prefs.prefRemWinSize = true;
    w.prefs.prefRemcaption = true;
    w.archive.RAMusage = 1;
    w.prefs.CurrentFont = QStringLiteral("DejaVu Sans");
    w.prefs.CurrentSize = 24;
    w.setWindowHeight(620);
    w.shown.position = { 7, 12 };
    w.DoCurrentPanelCaption();
    w.favs.FavNumb = { 0, 7012, 9002 };
    w.favs.favDate = { 0, 123456789.0, 42.0 };
    w.favs.FavCapt = { QString(), QStringLiteral("a"), QStringLiteral("b") };
    // Closing the window writes the preferences file, which is then read back line by line.
    const QStringList written = [&] {
        w.close();
        return bundle->readPrefs();
    }();
    // Numbers are zero-padded: three digits each for RAM, size and the panel and caption parts,
    // and each fav is the six-digit number followed by a fifteen-digit date, so 7012 with
    // 123456789 gives 007012000000123456789.
    EXPECT_EQ(written, (QStringList { QStringLiteral("<RAM=001>"), QStringLiteral("<MusicNotes>"),
                                      QStringLiteral("<URLs>"), QStringLiteral("<winsize=620>"),
                                      QStringLiteral("<caption=007012>"), QStringLiteral("<font=DejaVu Sans>"),
                                      QStringLiteral("<fontsize=024>"),
                                      QStringLiteral("<fav=007012000000123456789>"),
                                      QStringLiteral("<fav=009002000000000000042>") }));
    // The window is destroyed and the quit request cleared so the second open reads the file
    // afresh.
    delete window;
    window = nullptr;
    resetQuitRequest();
    ZUBwindow& again = open();
    EXPECT_FALSE(again.prefs.prefSounds);
    EXPECT_TRUE(again.prefs.prefShowURL);
    EXPECT_TRUE(again.prefs.prefRemWinSize);
    EXPECT_TRUE(again.prefs.prefRemcaption);
    EXPECT_EQ(again.archive.RAMusage, 1);
    EXPECT_EQ(again.prefs.CurrentFont, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(again.prefs.CurrentSize, 24);
    EXPECT_EQ(again.windowHeight(), 620);
    EXPECT_EQ(again.shown.position.panel, 7);
    EXPECT_EQ(again.shown.position.caption, 12);
    EXPECT_EQ(again.favs.FavNumb, (QList<int> { 0, 7012, 9002 }));
    EXPECT_EQ(again.favs.favDate, (QList<double> { 0, 123456789.0, 42.0 }));
    ASSERT_EQ(again.favs.FavCapt.size(), 3);
    // Caption texts are not stored in the file; they are rebuilt from the archive on reading.
    EXPECT_EQ(again.favs.FavCapt[1], QStringLiteral("007/012 Panel 7 caption 12 says hello"));
}

TEST_F(WindowPrefs, DamagedAndForeignLinesAreIgnored)
{
    bundle->writePrefs({ QStringLiteral("<SOUNDS>"), QStringLiteral(" <URLs>"), QStringLiteral("garbage"),
                         QStringLiteral("<caption=052001>"), QStringLiteral("<fav=052001000000000000001>"),
                         QStringLiteral("<fav=009003000000000000001>"), QStringLiteral("<fav=009002000000000000007>"),
                         QStringLiteral("<winsize=451>"), QStringLiteral("<font=NoSuchFont>"),
                         QStringLiteral("<fontsize=024>") });
    ZUBwindow& w = open();
    EXPECT_TRUE(w.prefs.prefSounds);
    EXPECT_FALSE(w.prefs.prefShowURL);
    EXPECT_FALSE(w.prefs.prefRemcaption);
    EXPECT_EQ(w.shown.position.panel, 0);
    // 052001 and 009003 name captions absent from this archive, so only 9002 survives; the
    // rejected caption line also leaves prefRemcaption off.
    EXPECT_EQ(w.favs.FavNumb, (QList<int> { 0, 9002 }));
    EXPECT_EQ(w.windowHeight(), 451);
    EXPECT_EQ(w.prefs.CurrentFont, QStringLiteral("Helvetica"));
    EXPECT_EQ(w.prefs.CurrentSize, 18);
}

TEST_F(WindowPrefs, OversizedFileIsReadAsNoFile)
{
    bundle->writePrefs({ QStringLiteral("<URLs>"), QStringLiteral("<font=Helvetica>") });
    // Past the limit; sparse, so it is quick to make and as large to read.
    QFile file(bundle->prefsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // One byte past kMaxPrefsFileBytes, which makes the whole file read as absent, so the defaults
    // stay.
    ASSERT_TRUE(file.resize(zub::kMaxPrefsFileBytes + 1));
    file.close();
    ZUBwindow& w = open();
    EXPECT_FALSE(w.prefs.prefShowURL);
    EXPECT_TRUE(w.prefs.prefSounds);
}

TEST_F(WindowPrefs, DamagedArchiveRunKeepsFavouritesAndCaptionForTheRepairedOne)
{
    const QStringList saved { QStringLiteral("<caption=007012>"), QStringLiteral("<font=Helvetica>"),
                              QStringLiteral("<fav=007012000000123456789>"),
                              QStringLiteral("<fav=009002000000000000042>") };
    bundle->writePrefs(saved);
    // A count list of 1500 'x' bytes makes this run's archive damaged.
    bundle->writeCountList(QByteArray(1500, 'x'));
    {
        ZUBwindow& damaged = open();
        EXPECT_EQ(damaged.favs.FavNumb, (QList<int> { 0 }));
        EXPECT_FALSE(damaged.prefs.prefRemcaption);
        damaged.close();
    }
    // The favourites and caption that were not loaded are written back unchanged, along with
    // MusicNotes and size 18.
    EXPECT_EQ(bundle->readPrefs(), (QStringList { QStringLiteral("<MusicNotes>"), saved[0], saved[1],
                                                  QStringLiteral("<fontsize=018>"), saved[2], saved[3] }));
    delete window;
    window = nullptr;
    resetQuitRequest();
    // Writes a sound archive again, so the next open loads what the damaged run kept.
    writeArchive([](int panel) { return panel == 9 ? 2 : 14; });
    ZUBwindow& repaired = open();
    EXPECT_EQ(repaired.favs.FavNumb, (QList<int> { 0, 7012, 9002 }));
    EXPECT_TRUE(repaired.prefs.prefRemcaption);
    EXPECT_EQ(repaired.shown.position.panel, 7);
    EXPECT_EQ(repaired.shown.position.caption, 12);
}

TEST_F(WindowPrefs, NoFileKeepsTheDefaults)
{
    ZUBwindow& w = open();
    EXPECT_TRUE(w.prefs.prefSounds);
    EXPECT_FALSE(w.prefs.prefShowURL);
    EXPECT_FALSE(w.prefs.prefRemcaption);
    EXPECT_FALSE(w.prefs.prefRemWinSize);
    EXPECT_EQ(w.windowHeight(), 450);
    EXPECT_TRUE(w.prefs.PrefReplaceMusicNote);
}

TEST_F(WindowPrefs, AWriteThatCannotHappenKeepsThePreviousFile)
{
    bundle->writePrefs({ QStringLiteral("<sounds>"), QStringLiteral("<font=Helvetica>") });
    ZUBwindow& w = open();
    // The preferences folder becomes a file: nothing can be written there.
    const QString folder = bundle->prefsFolder();
    // The file is moved aside and the folder replaced by a plain file of the same name, so the
    // write on close cannot happen.
    QFile::rename(bundle->prefsFile(), bundle->root() + QStringLiteral("/kept"));
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    w.close();
    EXPECT_TRUE(QFileInfo(folder).isFile());
    EXPECT_TRUE(QFile::exists(bundle->root() + QStringLiteral("/kept")));
}

} // namespace
} // namespace zub::test
