// One real print: the layout on Qt's printer writing a PDF file, its first
// page rendered by pdftoppm and looked at.

#include "captions/CaptionLayout.h"
#include "platform/QtPrinting.h"
#include "printing/PrintLayout.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

namespace zub {
namespace {

// The fixed path of poppler's renderer; the test checks it is executable before running it.
const QString kPdfToPpm = QStringLiteral("/usr/bin/pdftoppm");

// Bounding box of the pixels added to it, inclusive on all sides. It starts inverted, so the first
// add sets all four edges; since any added x is at least 0, right stays negative only while
// nothing was added, which is what empty() tests.
struct Box {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
    void add(int x, int y)
    {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
};

// The rectangle is first clipped to the image, so pixel() is never asked for a point outside it; a
// region wholly outside leaves an empty box.
template <typename Test>
Box boxOf(const QImage& image, QRect within, Test test)
{
    Box box;
    within &= image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (test(image.pixel(x, y)))
                box.add(x, y);
    return box;
}

// Loose thresholds, so rendered pixels near these colours still count: strong red for the panel,
// and dark grey to black for text.
bool isRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; }
bool isInk(QRgb p) { return qRed(p) < 110 && qGreen(p) < 110 && qBlue(p) < 110; }

TEST(PrintToPdf, FirstPageShowsThePanelCentredAtTheTopAndTheCaptionUnderIt)
{
    ASSERT_TRUE(QFileInfo(kPdfToPpm).isExecutable())
        << "pdftoppm is missing: install the Debian package poppler-utils";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));

    QtPageSetup setup;
    QPrinter& printer = *setup.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    // The assertions below expect the surface then to report 400 dots per inch.
    setup.setMaximumResolution(kPrintResolution);
    {
        QtPrintSurface surface(setup.printer());
        ASSERT_EQ(surface.horizontalResolution(), 400);
        // Letter is 8.5 inches wide; 36-point margins take half an inch each side, leaving 7.5
        // inches, and 7.5 × 400 = 3000.
        ASSERT_EQ(surface.width(), 3000); // 7.5 inches
        QImage red(275, 275, QImage::Format_RGB32);
        red.fill(Qt::red);
        int size = 18;
        const CaptionDrawer draw = [&](int caption, int width, bool numbered) {
            return DoCaptionGfx(QStringLiteral("Wide black letters here<*>--A Reader"), caption, width, numbered,
                                QStringLiteral("Helvetica"), size, false, false)
                .picture;
        };
        // The caption size is passed by reference; it staying at 18 means the layout did not have
        // to change it.
        layOutPrint(surface, PrintJob { 12, 3, 3, kPrintEverything, 30, red }, size, draw);
        EXPECT_EQ(size, 18);
    }

    QProcess render;
    render.setProcessChannelMode(QProcess::MergedChannels);
    // At 72 dpi one pixel is one point, so letter renders as 612 × 792. Only page 1 is rendered,
    // written as the prefix plus "-1.png".
    render.start(kPdfToPpm, { QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QStringLiteral("1"),
                              QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), pdf,
                              dir.filePath(QStringLiteral("page")) });
    ASSERT_TRUE(render.waitForFinished(60000));
    // Output and errors are merged, so pdftoppm's messages appear in the failure.
    ASSERT_EQ(render.exitCode(), 0) << render.readAll().toStdString();
    const QImage page(dir.filePath(QStringLiteral("page-1.png")));
    ASSERT_FALSE(page.isNull());
    ASSERT_EQ(page.size(), QSize(612, 792));

    // The picture: 206.25 points square, centred on the page, at the top margin.
    const Box picture = boxOf(page, page.rect(), isRed);
    ASSERT_FALSE(picture.empty());
    // Width and height add one because the box edges are inclusive.
    EXPECT_NEAR(picture.right - picture.left + 1, 206, 2);
    EXPECT_NEAR(picture.bottom - picture.top + 1, 206, 2);
    // The panel's centre should be half the 612-point page width, 306.
    EXPECT_NEAR((picture.left + picture.right + 1) / 2.0, 306, 1.5);
    EXPECT_NEAR(picture.top, 36, 1);

    // The notice and the label in the margin left of the picture.
    const Box beside = boxOf(page, QRect(0, 36, picture.left - 1, picture.bottom - 35), isInk);
    ASSERT_FALSE(beside.empty());
    // The text must reach within 12 pixels of the panel, not sit at the far left.
    EXPECT_GT(beside.right, picture.left - 12);

    // The caption, centred under the picture, starting within a line of it.
    const Box caption = boxOf(page, QRect(0, picture.bottom + 1, 612, 60), isInk);
    ASSERT_FALSE(caption.empty());
    EXPECT_LT(caption.top, picture.bottom + 20);
    EXPECT_NEAR((caption.left + caption.right) / 2.0, 306, 12);
}

TEST(QtPageSetupText, RestoresPaperOrientationAndMargins)
{
    QtPageSetup chosen;
    chosen.printer()->setPageSize(QPageSize(QPageSize::A5));
    chosen.printer()->setPageOrientation(QPageLayout::Landscape);
    chosen.printer()->setPageMargins(QMarginsF(5, 6, 7, 8), QPageLayout::Millimeter);
    QtPageSetup custom;
    // A size given in points rather than a named paper, so it also exercises a custom size.
    custom.printer()->setPageSize(QPageSize(QSizeF(400, 500), QPageSize::Point));

    for (QtPageSetup* source : { &chosen, &custom }) {
        QtPageSetup restored;
        restored.setSettingsText(source->settingsText());
        const QPageLayout want = source->printer()->pageLayout();
        const QPageLayout got = restored.printer()->pageLayout();
        // isEquivalentTo compares dimensions, so a custom size restored under another id still
        // matches.
        EXPECT_TRUE(got.pageSize().isEquivalentTo(want.pageSize())) << source->settingsText().toStdString();
        EXPECT_EQ(got.orientation(), want.orientation());
        EXPECT_EQ(got.margins(QPageLayout::Millimeter), want.margins(QPageLayout::Millimeter));
        // The text also round-trips exactly, so saving a restored setup gives the same text.
        EXPECT_EQ(restored.settingsText(), source->settingsText());
    }

    // Not a settings text of ours: nothing changes.
    QtPageSetup untouched;
    const QString before = untouched.settingsText();
    untouched.setSettingsText(QStringLiteral("orientation=landscape"));
    EXPECT_EQ(untouched.settingsText(), before);
}

TEST(QtPageSetupText, PageWidthIsThePrintableWidthAtTheResolutionAskedFor)
{
    QtPageSetup setup;
    setup.printer()->setOutputFormat(QPrinter::PdfFormat);
    setup.printer()->setPageSize(QPageSize(QPageSize::Letter));
    setup.printer()->setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    setup.setMaximumResolution(72);
    // 612 points minus two 36-point margins leaves 540 points, one dot each at 72 dpi; at 400 dpi
    // the same 7.5 inches is 3000.
    EXPECT_EQ(setup.pageWidth(), 540);
    setup.setMaximumResolution(400);
    EXPECT_EQ(setup.pageWidth(), 3000);
}

} // namespace
} // namespace zub
