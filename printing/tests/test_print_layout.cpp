// The printed page as drawn on a recording surface, at three resolutions:
// the scale, the picture, the notice, both label forms, caption sizes,
// ranges, page breaks and shrinking, and the caption size afterwards.

#include "RecordingPrinter.h"
#include "ScriptedPlatform.h"
#include "printing/PrintLayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

// Lets GoogleTest show QString values as quoted text in failure messages.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace zub {
namespace {

using test::PrintRecord;
using test::RecordingSurface;

// The notice as the recording surface reports a drawn text: its lines joined by newlines.
const QString kNotice = kRightsNotice.join(QLatin1Char('\n'));

// A caption drawer that records what it was asked for and returns a blank
// picture of the width asked and a height from `height(caption, size)`.
struct FakeCaptions {
    // Points at the caption size the layout changes, so each recorded size is the one in force
    // when the caption is drawn.
    int* size = nullptr;
    // Three pixels per size: 30 at the 72-dpi print size 10, 135 at 45 and 177 at 59.
    std::function<int(int, int)> height = [](int, int sz) { return 30 * sz / 10; };
    QStringList asked; // "<caption> size <size> width <w> numbered|plain"

    CaptionDrawer drawer()
    {
        // Captures this, so the FakeCaptions must outlive every call of the drawer.
        return [this](int caption, int width, bool numbered) {
            asked.append(QStringLiteral("%1 size %2 width %3 %4")
                             .arg(caption).arg(*size).arg(width)
                             .arg(numbered ? QStringLiteral("numbered") : QStringLiteral("plain")));
            QImage picture(width, height(caption, *size), QImage::Format_RGB32);
            picture.fill(Qt::white);
            return picture;
        };
    }
};

QImage panelPicture(int w = 275, int h = 275)
{
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    return picture;
}

PrintJob job(int first, int last, int options, int count = 30)
{
    // Panel 12 with a gray 275-pixel square picture and no picture loader.
    return PrintJob { 12, first, last, options, count, panelPicture() };
}

struct Printed {
    QStringList calls;
    QStringList asked;
    int sizeAfter = 0;
};

Printed print(const PrintJob& j, int dpi, QSizeF page = { 540, 720 },
              std::function<int(int, int)> height = {})
{
    RecordingSurface surface(dpi, page);
    // Starts from caption size 18 so that sizeAfter shows whether it was restored.
    int size = 18;
    FakeCaptions captions;
    captions.size = &size;
    if (height)
        captions.height = std::move(height);
    layOutPrint(surface, j, size, captions.drawer());
    return { surface.record->calls, captions.asked, size };
}

TEST(PrintScale, IsAThirtyTwoBitFloatOfThreeQuartersOfTheResolutionInPoints)
{
    EXPECT_EQ(printScale(72), 0.75f);
    EXPECT_EQ(printScale(300), 3.125f);
    EXPECT_EQ(printScale(400), 4.1666665f);
    // The float result differs from the double computation, and layOutPrint uses the float value.
    EXPECT_NE(static_cast<double>(printScale(400)), 400 / 72.0 * 0.75);
}

TEST(PrintLabels, NameTheCaptionOnlyForOneCaptionWithCaptionNumbers)
{
    struct Case { int first, last, options; const char* beside; const char* centred; };
    // Options 6 and 7 include caption numbers, so a single caption is named. Options 3 lacks them,
    // and a range or a zero first names only the panel. The centred form drops the two trailing
    // spaces only when it names a caption.
    const Case cases[] = {
        { 3, 3, 7, "ZUB 12/3  ", "ZUB 12/3" },
        { 3, 3, 6, "ZUB 12/3  ", "ZUB 12/3" },
        { 3, 3, 3, "ZUB #12  ", "ZUB #12  " },
        { 1, 5, 7, "ZUB #12  ", "ZUB #12  " },
        { 0, 5, 7, "ZUB #12  ", "ZUB #12  " },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(besideLabel(12, c.first, c.last, c.options), QString::fromLatin1(c.beside)) << c.first << c.last << c.options;
        EXPECT_EQ(centredLabel(12, c.first, c.last, c.options), QString::fromLatin1(c.centred)) << c.first << c.last << c.options;
    }
}

// Options 7, caption 3 of panel 12 alone, on a 7.5 by 10 inch page.
TEST(PrintLayout, FirstPageAtEachResolution)
{
    struct Case {
        int dpi;
        QStringList calls;
        const char* asked;
    };
    // At 72 dpi the notice font is 8 × 0.75 = 6 and the picture is 206 wide at x 166. The label
    // font is 9, with its baseline at trunc(82.5) = 82. The caption is trunc(540 × 0.95) = 513
    // wide at x 13, with size trunc(18 × 0.75 × 0.8) = 10. At 400 dpi the page is 3000 wide and
    // the float scale gives size 59. Captions are plain because first equals last.
    const Case cases[] = {
        { 72,
          { "font Helvetica 6 plain", "picture 166,0 206x206", "text 82,180 " + kNotice,
            "font Helvetica 9 plain", "text 122,82 ZUB 12/3  ", "picture 13,206 513x30" },
          "3 size 10 width 513 plain" },
        { 300,
          { "font Helvetica 25 plain", "picture 695,0 859x859", "text 345,747 " + kNotice,
            "font Helvetica 37.5 plain", "text 509,343 ZUB 12/3  ", "picture 56,859 2137x135" },
          "3 size 45 width 2137 plain" },
        { 400,
          { "font Helvetica 33.3333 plain", "picture 927,0 1145x1145", "text 461,997 " + kNotice,
            "font Helvetica 50 plain", "text 679,458 ZUB 12/3  ", "picture 75,1145 2850x177" },
          "3 size 59 width 2850 plain" },
    };
    for (const Case& c : cases) {
        const Printed p = print(job(3, 3, 7), c.dpi);
        EXPECT_EQ(p.calls, c.calls) << c.dpi << " dpi";
        EXPECT_EQ(p.asked, QStringList { QString::fromLatin1(c.asked) }) << c.dpi << " dpi";
        EXPECT_EQ(p.sizeAfter, 18);
    }
}

TEST(PrintLayout, OptionsChooseThePictureTheLabelAndTheNumbers)
{
    struct Case {
        int first, last, options;
        QStringList drawn;
        QStringList asked;
    };
    const QString c1 = "picture 13,%1 513x30";
    // Captions at 72 dpi are 30 tall, so each next one is 32 lower. Without the picture the label
    // is drawn at the notice font; its height 7 puts the baseline at 7 and the first caption at 2
    // × 7 = 14.
    const Case cases[] = {
        // Range with everything: the label names the panel, captions numbered.
        { 1, 2, 7,
          { "picture 166,0 206x206", "text 82,180 " + kNotice, "text 127,82 ZUB #12  ",
            c1.arg(206), c1.arg(238) },
          { "1 size 10 width 513 numbered", "2 size 10 width 513 numbered" } },
        // Picture and notice only: captions right under the picture.
        { 4, 4, 1,
          { "picture 166,0 206x206", "text 82,180 " + kNotice, c1.arg(206) },
          { "4 size 10 width 513 plain" } },
        // No picture: the label centred at the top at the notice size.
        { 3, 3, 6, { "text 258,7 ZUB 12/3", c1.arg(14) }, { "3 size 10 width 513 plain" } },
        { 1, 2, 6, { "text 256,7 ZUB #12  ", c1.arg(14), c1.arg(46) },
          { "1 size 10 width 513 numbered", "2 size 10 width 513 numbered" } },
        // Captions alone, unnumbered, from the top.
        { 1, 2, 0, { c1.arg(0), c1.arg(32) }, { "1 size 10 width 513 plain", "2 size 10 width 513 plain" } },
    };
    for (const Case& c : cases) {
        RecordingSurface surface(72, { 540, 720 });
        int size = 18;
        FakeCaptions captions;
        captions.size = &size;
        layOutPrint(surface, job(c.first, c.last, c.options), size, captions.drawer());
        EXPECT_EQ(surface.record->drawn(), c.drawn) << "options " << c.options;
        EXPECT_EQ(captions.asked, c.asked) << "options " << c.options;
    }
}

TEST(PrintLayout, FirstOrLastOfZeroPrintsEveryCaption)
{
    // Any bound below 1 prints all four captions, in order, at the print size.
    for (const auto& [first, last] : { std::pair { 0, 0 }, std::pair { 0, 3 }, std::pair { 2, 0 } }) {
        const Printed p = print(job(first, last, 1, 4), 72);
        ASSERT_EQ(p.asked.size(), 4) << first << "," << last;
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(p.asked[i].startsWith(QString::number(i + 1) + " size 10")) << p.asked[i].toStdString();
    }
}

TEST(PrintLayout, NarrowPageMovesTheNoticeUnderThePictureAndTheLabelBesideOrUnder)
{
    // 340 points: the margin (66) is narrower than the notice's first line
    // (84), so the notice sits under the picture; the label still fits beside.
    Printed p = print(job(1, 2, 7), 72, { 340, 720 });
    // At 340 wide, x = trunc(66.875) = 66, below the notice's 84, so the notice goes under. The
    // label moves left by 39 to 27, still not negative, so it stays beside. Captions are
    // trunc(323) wide at trunc(8.5) = 8.
    EXPECT_EQ(p.calls.mid(1), (QStringList { "picture 66,0 206x206", "text 0,210 " + kNotice,
                                             "font Helvetica 9 plain", "text 27,82 ZUB #12  ",
                                             "picture 8,229 323x30", "picture 8,261 323x30" }));

    // 280 points: no room for the label either; it is centred under the
    // notice and the captions start a label height below it.
    p = print(job(1, 2, 7), 72, { 280, 720 });
    // At 280 wide, x is 36 and 36 - 39 = -3, so the label is centred in the font 9 already set.
    // The notice ends at 229, the label height 11 puts the baseline at 240, and captions start at
    // 229 + 22 = 251.
    EXPECT_EQ(p.calls.mid(1), (QStringList { "picture 36,0 206x206", "text 0,210 " + kNotice,
                                             "font Helvetica 9 plain", "text 119,240 ZUB #12  ",
                                             "picture 7,251 266x30", "picture 7,283 266x30" }));

}

TEST(PrintLayout, CaptionsThatDoNotFitStartANewPage)
{
    const auto tall = [](int, int) { return 300; };
    Printed p = print(job(1, 5, 7), 72, { 540, 720 }, tall);
    EXPECT_EQ(p.calls.filter(QStringLiteral("513x300")).size(), 5);
    QStringList captionsAndPages;
    for (const QString& call : p.calls)
        if (call == QLatin1String("page") || call.endsWith(QLatin1String("513x300")))
            captionsAndPages.append(call);
    // Each 300-tall caption takes 302. The second would end at 808, past 720, so it starts page
    // two at 0. The third fits at 302, and the fourth starts page three.
    EXPECT_EQ(captionsAndPages, (QStringList { "picture 13,206 513x300", "page", "picture 13,0 513x300",
                                               "picture 13,302 513x300", "page", "picture 13,0 513x300",
                                               "picture 13,302 513x300" }));

    // Without the picture too; the first caption of an empty page stays on it.
    p = print(job(1, 3, 0), 72, { 540, 720 }, tall);
    EXPECT_EQ(p.calls.mid(1), (QStringList { "picture 13,0 513x300", "picture 13,302 513x300", "page",
                                             "picture 13,0 513x300" }));
    EXPECT_EQ(p.sizeAfter, 18);
}

TEST(PrintLayout, CaptionTallerThanAPageIsShrunkOnItsOwnPage)
{
    // 80 pixels a point: 800 at the print size 10, fits the 720 page at 8.
    Printed p = print(job(1, 2, 7), 72, { 540, 720 }, [](int, int size) { return 80 * size; });
    // The first caption, under the picture, first moves to a new page. There 720 equals the room,
    // so size 9 shrinks again, to 8. The second caption starts over at size 10 and does the same.
    EXPECT_EQ(p.asked, (QStringList { "1 size 10 width 513 numbered", "1 size 9 width 513 numbered",
                                      "1 size 8 width 513 numbered", "2 size 10 width 513 numbered",
                                      "2 size 9 width 513 numbered", "2 size 8 width 513 numbered" }));
    EXPECT_EQ(p.calls.mid(p.calls.indexOf(QStringLiteral("page"))),
              (QStringList { "page", "picture 13,0 513x640", "page", "picture 13,0 513x640" }));
    EXPECT_EQ(p.sizeAfter, 18);

    // Never fits: shrunk down to size 1 and drawn as it is.
    p = print(job(2, 2, 0), 72, { 540, 720 }, [](int, int) { return 1000; });
    // Sizes 10 down to 1 are tried, ten draws; with nothing yet on the page no new page is
    // started.
    EXPECT_EQ(p.asked.size(), 10);
    EXPECT_EQ(p.asked.last(), QStringLiteral("2 size 1 width 513 plain"));
    EXPECT_EQ(p.calls.mid(1), QStringList { "picture 13,0 513x1000" });
    EXPECT_EQ(p.sizeAfter, 18);
}

TEST(PrintLayout, CaptionSizeIsRestoredWhenDrawingFails)
{
    RecordingSurface surface(400, { 540, 720 });
    int size = 24;
    int seen = 0;
    const CaptionDrawer failing = [&](int, int, bool) -> QImage {
        seen = size;
        throw std::runtime_error("no caption");
    };
    EXPECT_THROW(layOutPrint(surface, job(1, 1, 7), size, failing), std::runtime_error);
    // 79 is trunc(24 × 4.1666665 × 0.8); the throw unwinds through the guard, which puts 24 back.
    EXPECT_EQ(seen, 79);
    EXPECT_EQ(size, 24);
}

// ---- the whole print: page setup, print dialog, width tests ----

class PrintWithSetupTest : public ::testing::Test {
protected:
    void run(int first = 3, int last = 3, int options = 7)
    {
        FakeCaptions captions;
        captions.size = &size;
        // Records each size the drawer sees and returns a fixed 30-pixel height.
        captions.height = [this](int, int sz) {
            sizesSeen.append(sz);
            return 30;
        };
        // 275 is the narrowest page width accepted.
        printWithSetup(platform, printSU, 275, job(first, last, options), size, captions.drawer());
    }

    test::ScriptedPlatform platform;
    QString printSU;
    int size = 18;
    QList<int> sizesSeen;
};

TEST_F(PrintWithSetupTest, PrintsAtFourHundredDotsAndKeepsThePageSetup)
{
    // A 600-dpi printer is still asked for 400 at most, so the caption size is 59.
    platform.printerDpi = 600;
    run();
    ASSERT_EQ(platform.printJobs.size(), 1);
    EXPECT_EQ(platform.printJobs[0]->dotsPerInch, 400);
    EXPECT_EQ(sizesSeen, QList<int> { 59 });
    EXPECT_EQ(size, 18);
    EXPECT_EQ(printSU, QStringLiteral("page 540x720"));
    EXPECT_TRUE(platform.alerts.isEmpty());

    platform.printerDpi = 300;
    // The stored setup text is restored before the dialog, so this printable page does not change
    // the kept text.
    platform.printablePage = { 612, 792 };
    run();
    ASSERT_EQ(platform.printJobs.size(), 2);
    EXPECT_EQ(platform.printJobs[1]->dotsPerInch, 300);
    EXPECT_EQ(printSU, QStringLiteral("page 540x720")) << "the stored setup seeds the next print";
}

TEST_F(PrintWithSetupTest, CancelledPrintDialogPrintsNothingAndChangesNothing)
{
    printSU = QStringLiteral("page 500x700");
    // The scripted dialog answers cancel once.
    platform.printAnswers = { false };
    run();
    EXPECT_EQ(platform.printDialogs, 1);
    EXPECT_TRUE(platform.printJobs.isEmpty());
    EXPECT_TRUE(sizesSeen.isEmpty());
    EXPECT_EQ(size, 18);
    EXPECT_EQ(printSU, QStringLiteral("page 500x700"));
    EXPECT_TRUE(platform.alerts.isEmpty());
}

TEST_F(PrintWithSetupTest, StoredSetupNarrowerThanThePanelAlertsBeforeTheDialog)
{
    // Narrower than 275, so the alert comes before any dialog and the stored text stays.
    printSU = QStringLiteral("page 200x720");
    run();
    EXPECT_EQ(platform.printDialogs, 0);
    ASSERT_EQ(platform.alerts.size(), 1);
    EXPECT_EQ(platform.alerts[0].kind, QStringLiteral("plain"));
    EXPECT_EQ(platform.alerts[0].message, kPrinterWidthAlert);
    EXPECT_EQ(printSU, QStringLiteral("page 200x720"));
    EXPECT_EQ(size, 18);
}

TEST_F(PrintWithSetupTest, PageNarrowerThanThePanelAlertsAfterTheDialogAndDrawsNothing)
{
    platform.printablePage = { 270, 720 }; // 270 device pixels at 72 dpi
    run();
    EXPECT_EQ(platform.printDialogs, 1);
    ASSERT_EQ(platform.printJobs.size(), 1);
    // The dialog opened a job but nothing is drawn on it, and printSU stays empty because it is
    // set only after the width test.
    EXPECT_TRUE(platform.printJobs[0]->calls.isEmpty());
    ASSERT_EQ(platform.alerts.size(), 1);
    EXPECT_EQ(platform.alerts[0].message, kPrinterWidthAlert);
    EXPECT_TRUE(printSU.isEmpty());
    EXPECT_EQ(size, 18);

    // The same page at 400 dpi is 1500 device pixels: it prints.
    platform.alerts.clear();
    platform.printerDpi = 400;
    run();
    EXPECT_TRUE(platform.alerts.isEmpty());
    EXPECT_EQ(printSU, QStringLiteral("page 270x720"));
}

} // namespace
} // namespace zub
