// The print dialog's page range and copies in real PDF output: which pages
// a job sends, in which order and how often, read back with poppler's
// pdfinfo, pdftotext and pdftoppm; and the same choices made in Qt's own
// print dialog reaching the printed file.

#include "platform/QtPlatform.h"
#include "platform/QtPrinting.h"
#include "printing/PrintLayout.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <ostream>

namespace zub {
namespace {

// Runs one of poppler's tools; its standard output, or nothing on failure.
std::optional<QString> poppler(const char* tool, const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/") + QLatin1String(tool), args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool popplerInstalled()
{
    for (const char* tool : { "pdfinfo", "pdftotext", "pdftoppm" })
        if (!QFileInfo(QStringLiteral("/usr/bin/") + QLatin1String(tool)).isExecutable())
            return false;
    return true;
}

int pageCount(const QString& pdf)
{
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    const std::optional<QString> info = poppler("pdfinfo", { pdf });
    const QRegularExpressionMatch m = pages.match(info.value_or(QString()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of each page, trimmed, in file order.
QStringList pageTexts(const QString& pdf)
{
    QStringList pages = poppler("pdftotext", { QStringLiteral("-layout"), pdf, QStringLiteral("-") })
                            .value_or(QString())
                            .split(u'\f');
    pages.removeLast(); // after the last page's form feed
    for (QString& page : pages)
        page = page.trimmed();
    return pages;
}

// A page setup printing to a PDF file, as "Print to File (PDF)" leaves it.
void printToPdf(QtPageSetup& setup, const QString& pdf)
{
    QPrinter& printer = *setup.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    setup.setMaximumResolution(72);
}

struct RangeCase {
    const char* name;
    const char* ranges; // as typed in the dialog's range, "" for all pages
    int copies;
    bool collate;
    const char* pages;  // the pages sent, in order, "" for none
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class PagesAndCopies : public ::testing::TestWithParam<RangeCase> {};

TEST_P(PagesAndCopies, SendTheChosenPagesAsOftenAsAsked)
{
    ASSERT_TRUE(popplerInstalled()) << "pdfinfo, pdftotext or pdftoppm is missing: install poppler-utils";
    const RangeCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    QtPageSetup setup;
    printToPdf(setup, pdf);
    setup.printer()->setPageRanges(QPageRanges::fromString(QString::fromLatin1(c.ranges)));
    setup.printer()->setCopyCount(c.copies);
    setup.printer()->setCollateCopies(c.collate);
    {
        QtPrintSurface surface(setup.printer());
        // A job of three pages, laid out as often as the surface asks.
        for (int copy = 1; copy <= surface.copiesToLayOut(); ++copy) {
            if (copy > 1)
                surface.startCopy();
            surface.setTextFont(QStringLiteral("Helvetica"), 24, false);
            for (int page = 1; page <= 3; ++page) {
                if (page > 1)
                    surface.nextPage();
                surface.drawString(QStringLiteral("PAGE%1").arg(page), 40, 100);
            }
        }
    }
    const QStringList want = QString::fromLatin1(c.pages).split(u' ', Qt::SkipEmptyParts);
    if (want.isEmpty()) {
        EXPECT_FALSE(QFileInfo::exists(pdf)) << "nothing sent, nothing printed";
        return;
    }
    EXPECT_EQ(pageCount(pdf), want.size());
    QStringList got = pageTexts(pdf);
    for (QString& page : got)
        page.remove(QStringLiteral("PAGE"));
    EXPECT_EQ(got, want);
}

INSTANTIATE_TEST_SUITE_P(Table, PagesAndCopies, ::testing::Values(
    RangeCase { "allPages", "", 1, true, "1 2 3" },
    RangeCase { "secondPageOnly", "2-2", 1, true, "2" },
    RangeCase { "lastTwo", "2-3", 1, true, "2 3" },
    RangeCase { "firstAndLast", "1,3", 1, true, "1 3" },
    RangeCase { "rangePastTheEnd", "3-9", 1, true, "3" },
    RangeCase { "rangeBeyondTheJob", "4-9", 1, true, "" },
    RangeCase { "twoCollated", "", 2, true, "1 2 3 1 2 3" },
    RangeCase { "twoUncollated", "", 2, false, "1 1 2 2 3 3" },
    RangeCase { "rangeCollated", "2-3", 2, true, "2 3 2 3" },
    RangeCase { "rangeUncollated", "2-3", 3, false, "2 2 2 3 3 3" }),
    [](const auto& info) { return std::string(info.param.name); });

// A panel whose five captions fill three pages: each caption a block of its
// own colour, three fifths as high as it is wide, so a page's look tells
// which captions it holds.
const PrintJob kThreePages { 12, 0, 0, kPrintEverything, 5, {} };

QImage captionBlock(int caption, int width)
{
    QImage block(width, width * 3 / 5, QImage::Format_RGB32);
    block.fill(QColor::fromHsv(caption * 60, 255, 200));
    return block;
}

QImage panelPicture()
{
    QImage red(275, 275, QImage::Format_RGB32);
    red.fill(Qt::red);
    return red;
}

// Renders every page of a PDF at 36 dpi.
QList<QImage> renderPages(const QString& pdf, const QString& into)
{
    const int pages = pageCount(pdf);
    QList<QImage> out;
    if (pages < 1 || !poppler("pdftoppm", { QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-png"), pdf, into }))
        return out;
    for (int i = 1; i <= pages; ++i) {
        const int digits = QString::number(pages).size();
        out.append(QImage(into + QStringLiteral("-%1.png").arg(i, digits, 10, QLatin1Char('0'))));
    }
    return out;
}

// What the user chooses in Qt's print dialog.
struct DialogChoice {
    int from = 0; // 0: all pages
    int to = 0;
    int copies = 1;
    bool collate = true;
};

// Answers the next print dialog as a user would: "Print to File (PDF)",
// the file, then the range and copies; reports whether "Reverse" showed.
void answerPrintDialog(const QString& pdf, const DialogChoice& choice, bool* reverseOffered)
{
    QTimer::singleShot(0, qApp, [=] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            answerPrintDialog(pdf, choice, reverseOffered);
            return;
        }
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        printers->setCurrentIndex(printers->count() - 1);
        dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
        if (choice.from > 0) {
            dialog->findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
            dialog->findChild<QSpinBox*>(QStringLiteral("from"))->setValue(choice.from);
            dialog->findChild<QSpinBox*>(QStringLiteral("to"))->setValue(choice.to);
        }
        dialog->findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(choice.copies);
        dialog->findChild<QCheckBox*>(QStringLiteral("collate"))->setChecked(choice.collate);
        auto* reverse = dialog->findChild<QCheckBox*>(QStringLiteral("reverse"));
        *reverseOffered = reverse && !reverse->isHidden();
        dialog->accept();
    });
}

class PrintDialogChoices : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(popplerInstalled()) << "pdfinfo, pdftotext or pdftoppm is missing: install poppler-utils";
        ASSERT_TRUE(dir.isValid());
        setPlatform(&desktop);
    }
    void TearDown() override { setPlatform(nullptr); }

    // The whole print of kThreePages with the choices made in the dialog.
    QString print(const char* name, const DialogChoice& choice, bool* reverseOffered)
    {
        const QString pdf = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".pdf"));
        answerPrintDialog(pdf, choice, reverseOffered);
        QString printSU;
        int size = 18;
        PrintJob job = kThreePages;
        job.panelPicture = panelPicture();
        printWithSetup(desktop, printSU, 275, job, size,
                       [](int caption, int width, bool) { return captionBlock(caption, width); });
        return pdf;
    }

    QtPlatform desktop;
    QTemporaryDir dir;
};

TEST_F(PrintDialogChoices, PagesTwoToTwoInTwoCopiesPrintTheSecondPageTwice)
{
    bool reverseOffered = true;
    const QString all = print("all", {}, &reverseOffered);
    const QList<QImage> allPages = renderPages(all, dir.filePath(QStringLiteral("all")));
    ASSERT_EQ(allPages.size(), 3) << "the job fills three pages";
    EXPECT_FALSE(reverseOffered) << "page order is not a choice the print can honour";

    const QString second = print("second", { 2, 2, 2, true }, &reverseOffered);
    const QList<QImage> secondPages = renderPages(second, dir.filePath(QStringLiteral("second")));
    ASSERT_EQ(secondPages.size(), 2);
    for (const QImage& page : secondPages)
        EXPECT_EQ(page, allPages[1]);

    const QString lastTwice = print("lastTwice", { 2, 3, 2, false }, &reverseOffered);
    const QList<QImage> lastTwicePages = renderPages(lastTwice, dir.filePath(QStringLiteral("lastTwice")));
    ASSERT_EQ(lastTwicePages.size(), 4);
    EXPECT_EQ(lastTwicePages, (QList<QImage> { allPages[1], allPages[1], allPages[2], allPages[2] }));

    const QString collated = print("collated", { 0, 0, 2, true }, &reverseOffered);
    const QList<QImage> collatedPages = renderPages(collated, dir.filePath(QStringLiteral("collated")));
    EXPECT_EQ(collatedPages, allPages + allPages);
}

} // namespace
} // namespace zub
