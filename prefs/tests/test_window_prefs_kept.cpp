// Nothing the user saved is lost at quit: a save that cannot be finished
// (full disk, file-size limit) leaves the previous preferences file whole;
// a file the program wrote is read back at any size; one it will not read
// is left as it is. Either way the user is told once.

#include "FileSizeLimit.h"
#include "WindowFixture.h"

#include "prefs/FavouritesState.h"
#include "prefs/PrefsFileBytes.h"
#include "prefs/PrefsState.h"
#include "shell/App.h"
#include "shell/AppForTests.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace zub::test {
namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class PrefsKept : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        writeArchive([this](int) { return captionsPerPanel; });
    }

    // The file the program writes for `favourites` favourites, the first
    // captions of each panel in turn.
    QStringList savedPrefsLines(int favourites) const
    {
        QStringList lines { QStringLiteral("<MusicNotes>"), QStringLiteral("<URLs>"),
                            QStringLiteral("<font=Helvetica>"), QStringLiteral("<fontsize=018>") };
        int panel = 1;
        int caption = 0;
        for (int i = 0; i < favourites; ++i) {
            if (++caption > captionsPerPanel) {
                caption = 1;
                do
                    ++panel;
                while (!panelExists(panel));
            }
            lines << QStringLiteral("<fav=%1%2%3>")
                         .arg(panel, 3, 10, QLatin1Char('0'))
                         .arg(caption, 3, 10, QLatin1Char('0'))
                         .arg(1600000000 + i, 15, 10, QLatin1Char('0'));
        }
        return lines;
    }
    void writeSavedPrefs(int favourites) { bundle->writePrefs(savedPrefsLines(favourites)); }

    int captionsPerPanel = 14;

    // Opens, changes a setting and quits.
    void runAndQuit(const std::function<void()>& whileQuitting = {})
    {
        ZUBwindow& w = open();
        w.prefs.prefShowURL = !w.prefs.prefShowURL;
        w.prefs.CurrentSize = 24;
        if (whileQuitting)
            whileQuitting();
        else
            w.close();
        delete window;
        window = nullptr;
        resetQuitRequest();
    }

    QStringList prefsFolderEntries() const
    {
        return QDir(bundle->prefsFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(PrefsKept, AFullDiskAtQuitKeepsThePreviousFileWholeAndSaysSoOnce)
{
    writeSavedPrefs(300); // about 8 KB of text
    const QByteArray before = bytesOf(bundle->prefsFile());
    ASSERT_GT(before.size(), 8000);

    // No room at all; room for a few lines; room for the first buffer's worth.
    for (const rlim_t room : { rlim_t(0), rlim_t(64), rlim_t(4096) }) {
        platform.alerts.clear();
        runAndQuit([&] {
            FileSizeLimit full(room);
            ASSERT_TRUE(full.ok());
            window->close();
        });
        EXPECT_EQ(bytesOf(bundle->prefsFile()), before) << "room for " << room << " bytes";
        EXPECT_EQ(prefsFolderEntries(), QStringList { QFileInfo(bundle->prefsFile()).fileName() })
            << "nothing is left behind";
        ASSERT_EQ(platform.alerts.size(), 1) << "room for " << room << " bytes";
        EXPECT_EQ(platform.alerts[0].kind, QStringLiteral("caution"));
        EXPECT_EQ(platform.alerts[0].title, QStringLiteral("This sucks"));
        EXPECT_TRUE(platform.alerts[0].message.startsWith(QStringLiteral("Couldn't save your preferences")))
            << platform.alerts[0].message.toStdString();
    }

    // With room again the save goes through, silently.
    platform.alerts.clear();
    runAndQuit();
    EXPECT_TRUE(platform.alerts.isEmpty());
    EXPECT_NE(bytesOf(bundle->prefsFile()), before);
    EXPECT_TRUE(bundle->readPrefs().contains(QStringLiteral("<fontsize=024>")));
}

class BigPrefs : public PrefsKept {
protected:
    void SetUp() override
    {
        captionsPerPanel = 310; // room for 154,070 favourites
        PrefsKept::SetUp();
    }
};

TEST_F(BigPrefs, AFileOfTheProgramsOwnIsReadAtAnySizeAndWrittenBackTheSame)
{
    // Past 4 MiB: 153,571 favourites.
    const QStringList lines = savedPrefsLines(153571);
    bundle->writePrefs(lines);
    const QByteArray before = bytesOf(bundle->prefsFile());
    ASSERT_GT(before.size(), 4 * 1024 * 1024);

    ZUBwindow& w = open();
    EXPECT_EQ(w.favs.FavNumb.size(), 153571 + 1);
    EXPECT_EQ(w.favs.FavCapt.size(), 153571 + 1);
    EXPECT_EQ(w.favs.FavNumb.last(), captionKey(499, 121));
    EXPECT_TRUE(w.prefs.prefShowURL);
    w.close();
    EXPECT_TRUE(platform.alerts.isEmpty());
    EXPECT_EQ(bytesOf(bundle->prefsFile()), before);
}

struct KeptCase {
    const char* name;
    // Puts something the program will not read at `path`.
    std::function<void(const QString& path)> make;
    const char* told; // the start of what the alert says
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class PrefsNotRead : public PrefsKept, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(PrefsNotRead, IsLeftAsItIsAtQuitAndTheUserToldOnce)
{
    const QString path = bundle->prefsFile();
    GetParam().make(path);
    struct stat before {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &before), 0);

    ZUBwindow& w = open();
    EXPECT_TRUE(w.prefs.prefSounds) << "the defaults stand";
    EXPECT_FALSE(w.prefs.prefShowURL);
    EXPECT_EQ(w.favs.FavNumb.size(), 1);
    EXPECT_TRUE(platform.alerts.isEmpty()) << "nothing is said before there is something to say";
    showAt(3, 2);
    w.close();

    struct stat after {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    ASSERT_EQ(platform.alerts.size(), 1);
    EXPECT_EQ(platform.alerts[0].kind, QStringLiteral("caution"));
    EXPECT_TRUE(platform.alerts[0].message.startsWith(QString::fromUtf8(GetParam().told)))
        << platform.alerts[0].message.toStdString();
    EXPECT_TRUE(platform.alerts[0].message.contains(path)) << "the user can find it";
}

INSTANTIATE_TEST_SUITE_P(Table, PrefsNotRead, ::testing::Values(
    KeptCase{"tooLarge", [](const QString& path) {
                 QFile f(path);
                 ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                 f.write("<URLs>\n<font=Helvetica>\n");
                 ASSERT_TRUE(f.resize(kMaxPrefsFileBytes + 1)); // sparse: quick to make
             }, "Your preferences file is far too big"},
    KeptCase{"fifo", [](const QString& path) {
                 ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
             }, "Where your preferences file goes there is something that is not a file"},
    KeptCase{"folder", [](const QString& path) {
                 ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
             }, "Where your preferences file goes there is something that is not a file"},
    KeptCase{"readFails", [](const QString& path) {
                 // A regular file whose reading fails, root or not.
                 ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path));
             }, "Your preferences file could not be read"}),
    [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zub::test
