// Archive failures end the program at once, after a caution alert titled
// "This sucks", and nothing further runs: no preferences are written.

#include "WindowFixture.h"

#include "captions/CaptionState.h"
#include "prefs/PrefsState.h"
#include "resources/Media.h"
#include "search/SearchState.h"
#include "resources/MediaForTests.h"

#include <QDir>
#include <QFile>

namespace zub::test {
namespace {

// One row of the fatal table: damage breaks the bundle before the window opens, then, when set,
// drives the window to the damaged file, and expected is a regular expression.
struct FatalCase {
    const char* name;
    std::function<void(TestBundle&)> damage;
    std::function<void(ZUBwindow&)> then;
    const char* expected; // matched against the fatal line on stderr
};

// Lets gtest name each parameter by its case name.
void PrintTo(const FatalCase& c, std::ostream* os) { *os << c.name; }

class ArchiveFatal : public WindowFixture, public ::testing::WithParamInterface<FatalCase> {
protected:
    void SetUp() override
    {
        // The threadsafe style runs the death-test child by starting the test binary again rather
        // than forking the current process.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        WindowFixture::SetUp();
        writeArchive();
        // Known preferences, so the parent can check afterwards that the dying child wrote none.
        bundle->writePrefs({ QStringLiteral("<sounds>"), QStringLiteral("<font=Helvetica>"),
                             QStringLiteral("<fontsize=012>") });
    }
};

TEST_P(ArchiveFatal, ShowsTheAlertAndEndsWithoutSaving)
{
    const FatalCase& c = GetParam();
    c.damage(*bundle);
    // A clean close exits 0, so the case passes only when the archive failure ends the child first
    // with code 3 and a matching stderr line.
    EXPECT_EXIT(
        {
            ZUBwindow& w = open();
            if (c.then)
                c.then(w);
            w.close();
            std::exit(0);
        },
        ::testing::ExitedWithCode(3), c.expected);
    // The preferences file is as it was.
    EXPECT_EQ(bundle->readPrefs(), (QStringList { QStringLiteral("<sounds>"), QStringLiteral("<font=Helvetica>"),
                                                  QStringLiteral("<fontsize=012>") }));
}

QByteArray counts(int length)
{
    // Every character is '5', so a 1500-long list reads 555 captions for each panel; 1499
    // characters fail the length rule.
    return QByteArray(length, '5');
}

void showPanel(ZUBwindow& w, int panel)
{
    w.shown.position = { panel, 1 };
    w.DoCurrentPanelCaption();
}

// A search from the beginning for a term that is nowhere: the walk reaches
// every panel.
void searchEverything(ZUBwindow& w)
{
    showPanel(w, 1);
    // A term no caption holds, so no match stops the walk before panel 300.
    w.search.searchTerms = QStringLiteral("zebra");
    w.search.searchStart = 0;
    w.goSearch();
}

// Cases without a then step need nothing beyond opening the window to fail; the others fail once a
// step reaches the damaged file. Only the first pattern also checks the alert's "[caution] This
// sucks" prefix.
INSTANTIATE_TEST_SUITE_P(Table, ArchiveFatal, ::testing::Values(
    FatalCase { "CountListTooShort", [](TestBundle& b) { b.writeCountList(counts(1499)); }, {},
                "\\[caution\\] This sucks: The caption file for #52 in invalid. ZUB will now quit." },
    FatalCase { "CountListWithLineEnd", [](TestBundle& b) { b.writeCountList(counts(1500) + '\n'); }, {},
                "The caption file for #52 in invalid. ZUB will now quit." },
    FatalCase { "CountListMissing", [](TestBundle& b) { QFile::remove(b.captionFolder() + QStringLiteral("/052.txt")); }, {},
                "The caption file for #52 cannot be found. ZUB will now quit." },
    FatalCase { "CaptionFolderMissing", [](TestBundle& b) { QDir(b.captionFolder()).removeRecursively(); }, {},
                "The 'ZUB_Captions' folder cannot be found. ZUB will now quit." },
    FatalCase { "CaptionFileMissing", [](TestBundle& b) { QFile::remove(b.captionFolder() + QStringLiteral("/007.txt")); },
                [](ZUBwindow& w) { showPanel(w, 7); }, "The caption file for #7 cannot be found. ZUB will now quit." },
    FatalCase { "CaptionFileEmpty", [](TestBundle& b) { QFile(b.captionFolder() + QStringLiteral("/007.txt")).resize(0); },
                [](ZUBwindow& w) { showPanel(w, 7); }, "The caption file for #7 cannot be read. ZUB will now quit." },
    FatalCase { "SearchReachesAMissingCaptionFile",
                [](TestBundle& b) { QFile::remove(b.captionFolder() + QStringLiteral("/300.txt")); }, searchEverything,
                "The caption file for #300 cannot be found. ZUB will now quit." },
    FatalCase { "SearchReachesAnEmptyCaptionFile",
                [](TestBundle& b) { QFile(b.captionFolder() + QStringLiteral("/300.txt")).resize(0); }, searchEverything,
                "The caption file for #300 cannot be read. ZUB will now quit." },
    FatalCase { "GifFolderMissing", [](TestBundle& b) { QDir(b.gifFolder()).removeRecursively(); },
                [](ZUBwindow& w) { showPanel(w, 7); },
                "The 'ZUB_GIFs' folder cannot be found. ZUB will now quit. \\(beeps 0; played .*err_" },
    FatalCase { "GifMissing", [](TestBundle& b) { QFile::remove(b.gifFolder() + QStringLiteral("/panel123.gif")); },
                [](ZUBwindow& w) { showPanel(w, 123); }, "The GIF file for #123 cannot be found. ZUB will now quit." },
    FatalCase { "GifUnreadable",
                [](TestBundle& b) {
                    // A GIF header with no image after it: the file is found but cannot be read.
                    QFile f(b.gifFolder() + QStringLiteral("/panel009.gif"));
                    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
                    f.write("GIF89a not really");
                },
                [](ZUBwindow& w) {
                    // Sounds off: the pattern expects one beep, where the sounds-on GIF folder
                    // case expects none and an err_ sound played.
                    w.prefs.prefSounds = false;
                    showPanel(w, 9);
                },
                "The GIF file for #9 cannot be read. ZUB will now quit. \\(beeps 1;" }));

TEST(CountListOfLetters, EveryPanelHasNoCaptionsAndNothingHangs)
{
    ScriptedPlatform platform;
    TestBundle bundle;
    bundle.install(platform);
    bundle.writeArchive([](int) { return 1; });
    // 1500 letters pass the length check, yet every panel reads as 0 captions.
    bundle.writeCountList(QByteArray(1500, 'x'));
    media::resetForTest();
    ZUBwindow* w = new ZUBwindow();
    EXPECT_EQ(w->numberOfCaptions(7), 0);
    // Each key is sent once; the test only requires that every handler returns and the panel stays
    // at 1 or above.
    for (const QString& key : { QStringLiteral("\x1f"), QStringLiteral("\x1e"), QStringLiteral(" "), QStringLiteral("\\"),
                               QStringLiteral("\x0c"), QStringLiteral("\x04"), QStringLiteral("\x1d") })
        w->globalKeyDown(key);
    EXPECT_GE(w->shown.position.panel, 1);
    delete w;
    // Media state is reset on both sides so this test neither sees nor leaves media from other
    // tests.
    media::resetForTest();
}

} // namespace
} // namespace zub::test
