// The print and save commands through the main window on the scripted
// platform: the sheet and what it stores, the printed job, the start at
// panel 1 caption 1, Print Setup, and Save as PICT on the desktop.

#include "WindowFixture.h"

#include "captions/CaptionState.h"
#include "captions/CaptionView.h"
#include "platform/PictCodec.h"
#include "prefs/PrefsState.h"
#include "printing/PrintCommands.h"
#include "printing/PrintDialog.h"
#include "printing/PrintLayout.h"
#include "widgets/MenuBar1.h"
#include "widgets/PictureCanvas.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>
#include <cstdlib>

namespace zub::test {
namespace {

class WindowPrint : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        writeArchive([](int panel) { return panel == 12 ? 30 : 3; });
        open();
    }

    // A File menu item as the user chooses it (its enabling is the menu hook's).
    void choose(const char* item)
    {
        QAction* action = single::MenuBar1()->action(QLatin1String(item));
        action->setEnabled(true);
        action->trigger();
    }

    // The captions a print job drew: its pictures after the panel picture.
    static int captionPictures(const PrintRecord& job, int options)
    {
        return static_cast<int>(job.pictures.size()) - ((options & kPrintPanelPicture) ? 1 : 0);
    }

    // The sheet answered by `answer`, which returns the button to press.
    void answerSheet(std::function<QPushButton*(PrintDialog&)> answer)
    {
        platform.onSheet = [answer](QDialog& d) {
            auto& sheet = dynamic_cast<PrintDialog&>(d);
            answer(sheet)->click();
            return sheet.result();
        };
    }
};

TEST_F(WindowPrint, PrintThisCaptionPrintsEverythingWhateverTheRememberedOptions)
{
    showAt(12, 3);
    window->print.printPrefs = 0;
    choose("FilePrintthisPanelCaption");
    ASSERT_EQ(platform.printJobs.size(), 1);
    const PrintRecord& job = *platform.printJobs[0];
    EXPECT_TRUE(job.calls.contains(QStringLiteral("text 122,82 ZUB 12/3  "))) << job.calls.join('\n').toStdString();
    EXPECT_EQ(captionPictures(job, kPrintEverything), 1);
    EXPECT_EQ(window->print.printPrefs, 0);
    EXPECT_EQ(window->print.printSU, QStringLiteral("page 540x720"));
    EXPECT_EQ(window->prefs.CurrentSize, 18);
    EXPECT_TRUE(platform.sheetsShown.isEmpty());
}

TEST_F(WindowPrint, PrintCommandsStartAtTheFirstCaptionWhenNothingIsShown)
{
    ASSERT_EQ(window->shown.position.panel, 0);
    choose("FilePrintthisPanelCaption");
    EXPECT_EQ(window->shown.position.panel, 1);
    EXPECT_EQ(window->shown.position.caption, 1);
    ASSERT_EQ(platform.printJobs.size(), 1);
    EXPECT_TRUE(platform.printJobs[0]->calls.contains(QStringLiteral("text 127,82 ZUB 1/1  ")));

    delete window;
    window = nullptr;
    open();
    ASSERT_EQ(window->shown.position.panel, 0);
    QString oneCaption;
    answerSheet([&](PrintDialog& sheet) {
        oneCaption = sheet.radOne->text();
        return sheet.cancelButton;
    });
    choose("FilePrintwithOptions");
    EXPECT_EQ(oneCaption, QStringLiteral("Just Caption #1"));
    EXPECT_EQ(window->shown.position.panel, 1);
    EXPECT_EQ(window->shown.position.caption, 1);
}

TEST_F(WindowPrint, PrintWithOptionsPrintsTheRangeAndRemembersIt)
{
    showAt(12, 4);
    QStringList presets;
    answerSheet([&](PrintDialog& sheet) {
        presets = { sheet.radAll->text(), sheet.rangestart->text(), sheet.rangeend->text() };
        sheet.radRange->setChecked(true);
        sheet.rangestart->setText(QStringLiteral("9"));
        sheet.rangeend->setText(QStringLiteral("3"));
        return sheet.PrintButton;
    });
    choose("FilePrintwithOptions");
    EXPECT_EQ(platform.sheetsShown, QStringList { "PrintDialog" });
    EXPECT_EQ(presets, (QStringList { "Print All 30 Captions", "1", "30" }));
    ASSERT_EQ(platform.printJobs.size(), 1);
    const PrintRecord& job = *platform.printJobs[0];
    EXPECT_TRUE(job.calls.contains(QStringLiteral("text 127,82 ZUB #12  ")));
    EXPECT_EQ(captionPictures(job, kPrintEverything), 7);
    EXPECT_EQ(window->print.printPan, 12);
    EXPECT_EQ(window->print.PrintStart, 3);
    EXPECT_EQ(window->print.printEnd, 9);
    EXPECT_EQ(window->print.PrintRangeOption, 2);
    EXPECT_FALSE(window->print.printGo);
    EXPECT_EQ(window->prefs.CurrentSize, 18);
    // The caption parts describe the last caption printed, numbered.
    EXPECT_TRUE(window->shown.currentCaption.startsWith(QStringLiteral("9.  "))) << window->shown.currentCaption.toStdString();

    // Reopened on the same panel: the range as printed.
    answerSheet([&](PrintDialog& sheet) {
        presets = { sheet.rangestart->text(), sheet.rangeend->text(), sheet.radRange->isChecked() ? "range" : "" };
        return sheet.cancelButton;
    });
    choose("FilePrintwithOptions");
    EXPECT_EQ(presets, (QStringList { "3", "9", "range" }));
    EXPECT_EQ(platform.printJobs.size(), 1) << "cancel prints nothing";
    EXPECT_EQ(window->print.PrintStart, 3);
    EXPECT_FALSE(window->print.printGo);
}

TEST_F(WindowPrint, CancelledPrintDialogLeavesTheSizeAndSetup)
{
    showAt(12, 4);
    platform.printAnswers = { false };
    answerSheet([](PrintDialog& sheet) { return sheet.PrintButton; });
    choose("FilePrintwithOptions");
    EXPECT_EQ(platform.printDialogs, 1);
    EXPECT_TRUE(platform.printJobs.isEmpty());
    EXPECT_TRUE(window->print.printSU.isEmpty());
    EXPECT_EQ(window->prefs.CurrentSize, 18);
    EXPECT_FALSE(window->print.printGo);
}

// The panel picture is fetched only once a print goes ahead: with its GIF
// gone, a print stopped before that leaves the program running; only the
// print that goes ahead ends it, with the archive alert.
TEST_F(WindowPrint, AMissingPanelPictureEndsOnlyAPrintThatGoesAhead)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    showAt(12, 3);
    ASSERT_TRUE(QFile::remove(bundle->gifFolder() + QStringLiteral("/panel012.gif")));
    EXPECT_EXIT(
        {
            platform.printAnswers = { false };
            choose("FilePrintthisPanelCaption"); // print dialog cancelled
            window->print.printSU = QStringLiteral("page 200x720");
            choose("FilePrintthisPanelCaption"); // stored page too narrow: no dialog
            window->print.printSU.clear();
            platform.printablePage = QSizeF(200, 720);
            choose("FilePrintthisPanelCaption"); // printed page too narrow
            std::fprintf(stderr, "dialogs %d alerts %d jobs %d\n", platform.printDialogs,
                         static_cast<int>(platform.alerts.size()), static_cast<int>(platform.printJobs.size()));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "dialogs 2 alerts 2 jobs 1");
    EXPECT_EXIT(
        {
            choose("FilePrintthisPanelCaption");
            std::exit(0);
        },
        ::testing::ExitedWithCode(3), "The GIF file for #12 cannot be found. ZUB will now quit.");
}

TEST_F(WindowPrint, PrintSetupKeepsItsChoiceAndWarnsOfANarrowPage)
{
    platform.pageSetupAnswers = { std::nullopt };
    choose("FilePrintSetup");
    EXPECT_TRUE(window->print.printSU.isEmpty());
    EXPECT_TRUE(platform.alerts.isEmpty());

    platform.pageSetupAnswers = { QSizeF(200, 720) };
    choose("FilePrintSetup");
    EXPECT_EQ(window->print.printSU, QStringLiteral("page 200x720"));
    ASSERT_EQ(platform.alerts.size(), 1);
    EXPECT_EQ(platform.alerts[0].message, kPrinterWidthAlert);

    // The stored narrow setup stops the next print before its dialog.
    showAt(12, 4);
    choose("FilePrintthisPanelCaption");
    EXPECT_EQ(platform.printDialogs, 0);
    EXPECT_EQ(platform.alerts.size(), 2);

    // A wide page again: printed on it.
    platform.pageSetupAnswers = { QSizeF(612, 792) };
    choose("FilePrintSetup");
    EXPECT_EQ(window->print.printSU, QStringLiteral("page 612x792"));
    choose("FilePrintthisPanelCaption");
    ASSERT_EQ(platform.printJobs.size(), 1);
    EXPECT_TRUE(platform.printJobs[0]->calls.contains(QStringLiteral("picture 202,0 206x206")));
}

TEST_F(WindowPrint, SaveAsPictWritesTheShownCaptionToTheDesktop)
{
    showAt(12, 3);
    const int captionHeight = window->captionView->picture()->height();
    choose("FileSaveGfx");
    EXPECT_TRUE(platform.alerts.isEmpty());
    QFile file(QDir(bundle->desktopFolder()).filePath(QStringLiteral("ZUB_012-003.pct")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QImage saved = pict::read(file.readAll());
    ASSERT_EQ(saved.size(), QSize(600, captionHeight + 290));
    EXPECT_EQ(window->shown.position.panel, 12);
    EXPECT_EQ(window->shown.position.caption, 3);

    // An unwritable desktop: the alert, and the program goes on.
    platform.desktop = QDir(bundle->desktopFolder()).filePath(QStringLiteral("ZUB_012-003.pct"));
    choose("FileSaveGfx");
    ASSERT_EQ(platform.alerts.size(), 1);
    EXPECT_EQ(platform.alerts[0].title, QStringLiteral("This sucks"));
    EXPECT_EQ(platform.alerts[0].message, QStringLiteral("Couldn't save the file"));
}

TEST_F(WindowPrint, SaveAsPictWithNothingShownDoesNothing)
{
    ASSERT_EQ(window->shown.position.panel, 0);
    choose("FileSaveGfx");
    EXPECT_TRUE(platform.alerts.isEmpty());
    EXPECT_TRUE(QDir(bundle->desktopFolder()).entryList(QDir::Files).isEmpty());
}

} // namespace
} // namespace zub::test
