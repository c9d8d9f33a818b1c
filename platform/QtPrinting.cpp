/*
 * Keeps page settings in one QPrinter shared by a page setup and the surfaces printed through it,
 * and turns them into compact JSON and back. A print surface records each page's text and picture
 * calls as Drawing entries, skipping pages outside the chosen range. It replays a finished page
 * through a painter that begins only when the first page is sent. The constructor splits the copy
 * count: uncollated copies repeat each page in endPage, while the caller lays out collated ones
 * again, with startCopy restarting the page count.
 */
#include "platform/QtPrinting.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <climits>

namespace zub {

QtPageSetup::QtPageSetup()
    : printer_(std::make_shared<QPrinter>(QPrinter::HighResolution))
{
}

QtPageSetup::~QtPageSetup() = default;

void QtPageSetup::setMaximumResolution(int dotsPerInch)
{
    // Qt renders every job itself (as PDF for the print system), so the
    // resolution asked for is the one the job gets.
    printer_->setResolution(dotsPerInch);
}

// The printer name is kept only for native output, so a PDF-file job stores an empty name. Paper
// goes in points and margins in millimetres, the units setSettingsText reads them back in.
QString QtPageSetup::settingsText() const
{
    const QPageLayout layout = printer_->pageLayout();
    const QSizeF paper = layout.pageSize().size(QPageSize::Point);
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    QJsonObject o;
    o.insert(QStringLiteral("printer"),
             printer_->outputFormat() == QPrinter::NativeFormat ? printer_->printerName() : QString());
    o.insert(QStringLiteral("paperId"), static_cast<int>(layout.pageSize().id()));
    o.insert(QStringLiteral("paper"), QJsonArray { paper.width(), paper.height() });
    o.insert(QStringLiteral("orientation"), layout.orientation() == QPageLayout::Landscape
                                                ? QStringLiteral("landscape")
                                                : QStringLiteral("portrait"));
    o.insert(QStringLiteral("margins"),
             QJsonArray { margins.left(), margins.top(), margins.right(), margins.bottom() });
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

void QtPageSetup::setSettingsText(const QString& text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    // Text that is not a JSON object leaves every setting as it was; each key below is likewise
    // applied only when present and well formed.
    if (!doc.isObject())
        return;
    const QJsonObject o = doc.object();

    const QString name = o.value(QStringLiteral("printer")).toString();
    // A name is applied only if that printer is installed now, so settings saved with a printer
    // since removed keep the current one.
    if (!name.isEmpty() && !QPrinterInfo::printerInfo(name).isNull())
        printer_->setPrinterName(name);

    // A missing paperId reads as -1 and fails the range check, as does Custom; the size in points
    // is used then, and only if both sides are positive.
    const auto id = static_cast<QPageSize::PageSizeId>(o.value(QStringLiteral("paperId")).toInt(-1));
    const QJsonArray paper = o.value(QStringLiteral("paper")).toArray();
    if (id >= QPageSize::A4 && id < QPageSize::Custom)
        printer_->setPageSize(QPageSize(id));
    else if (paper.size() == 2 && paper[0].toDouble() > 0 && paper[1].toDouble() > 0)
        printer_->setPageSize(QPageSize(QSizeF(paper[0].toDouble(), paper[1].toDouble()), QPageSize::Point));

    const QString orientation = o.value(QStringLiteral("orientation")).toString();
    if (orientation == QLatin1String("landscape"))
        printer_->setPageOrientation(QPageLayout::Landscape);
    else if (orientation == QLatin1String("portrait"))
        printer_->setPageOrientation(QPageLayout::Portrait);

    const QJsonArray m = o.value(QStringLiteral("margins")).toArray();
    // Margins need all four values, read in millimetres as settingsText wrote them.
    if (m.size() == 4)
        printer_->setPageMargins(QMarginsF(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble()),
                                 QPageLayout::Millimeter);
}

int QtPageSetup::pageWidth() const
{
    // Device pixels at the printer's current resolution.
    return printer_->width();
}

QtPrintSurface::QtPrintSurface(std::shared_ptr<QPrinter> printer)
    : printer_(std::move(printer))
    , chosenPages_(printer_->pageRanges())
{
    // A print system that makes copies itself (CUPS) gets the count with the
    // job; a PDF file gets every copy drawn.
    const int copies = printer_->supportsMultipleCopies() ? 1 : std::max(1, printer_->copyCount());
    // Example: three copies on a printer without copy support. Collated gives jobCopies_ 3 and
    // pageCopies_ 1, so the caller lays the job out three times; uncollated gives pageCopies_ 3,
    // sending each page three times in a row. With copy support both stay 1.
    if (printer_->collateCopies())
        jobCopies_ = copies;
    else
        pageCopies_ = copies;
}

QtPrintSurface::~QtPrintSurface()
{
    // The page still being laid out is sent here; ending the painter, if it ever began, then
    // closes the job.
    endPage();
    if (painter_.isActive())
        painter_.end();
}

QPainter& QtPrintSurface::painter()
{
    // The painter begins on first use, which endPage makes only when a chosen page has drawings,
    // so a job with nothing chosen never opens the printer.
    if (!painter_.isActive()) {
        painter_.begin(printer_.get());
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
        painter_.setRenderHint(QPainter::TextAntialiasing);
    }
    return painter_;
}

int QtPrintSurface::width() const
{
    return printer_->width();
}

int QtPrintSurface::height() const
{
    return printer_->height();
}

int QtPrintSurface::horizontalResolution() const
{
    return printer_->logicalDpiX();
}

void QtPrintSurface::setTextFont(const QString& family, double size, bool bold)
{
    // Example: size 50 at 1200 dpi gives 50 × 72 / 1200 = 3 points, which the printer draws 50
    // pixels tall again.
    font_ = QFont(family);
    // Sizes come in device pixels; the printer turns points into pixels at its resolution.
    font_.setPointSizeF(size * 72.0 / printer_->logicalDpiY());
    font_.setBold(bold);
}

double QtPrintSurface::stringWidth(const QString& text)
{
    const QFontMetricsF metrics(font_, printer_.get());
    double widest = 0;
    // Multi-line text is as wide as its widest line, matching the line-by-line drawing in draw.
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

int QtPrintSurface::textAscent()
{
    return QFontMetrics(font_, printer_.get()).ascent();
}

int QtPrintSurface::textHeight(const QString& text, int wrapWidth)
{
    const QFontMetrics metrics(font_, printer_.get());
    // The wrap width is at least 1 and the rectangle tall enough that the measured height is never
    // cut off.
    return metrics.boundingRect(QRect(0, 0, std::max(wrapWidth, 1), INT_MAX / 4), Qt::TextWordWrap, text).height();
}

void QtPrintSurface::drawString(const QString& text, int x, int baseline)
{
    // Calls on a page outside the chosen range are dropped, but the page still counts in
    // pageNumber_, so later pages keep their numbers.
    if (pageChosen())
        page_.append({ font_, text, QPoint(x, baseline), {}, {} });
}

void QtPrintSurface::drawPicture(const QImage& picture, const QRect& target)
{
    if (!picture.isNull() && pageChosen())
        page_.append({ {}, {}, {}, picture, target });
}

void QtPrintSurface::nextPage()
{
    endPage();
    ++pageNumber_;
}

void QtPrintSurface::startCopy()
{
    endPage();
    // Each collated copy restarts at page 1 so the range is checked against the same numbers
    // again.
    pageNumber_ = 1;
}

bool QtPrintSurface::pageChosen() const
{
    // Example: range 2–3 records pages 2 and 3 of every copy and nothing of pages 1 or 4.
    return chosenPages_.isEmpty() || chosenPages_.contains(pageNumber_);
}

void QtPrintSurface::draw(const Drawing& drawing)
{
    // Pictures are scaled into their target rectangle; text is drawn one line per newline, each a
    // line spacing below the last, starting at the recorded baseline.
    QPainter& p = painter();
    if (!drawing.picture.isNull()) {
        p.drawImage(drawing.target, drawing.picture);
        return;
    }
    p.setFont(drawing.font);
    const int step = QFontMetrics(drawing.font, printer_.get()).lineSpacing();
    int y = drawing.at.y();
    for (const QString& line : drawing.text.split(QLatin1Char('\n'))) {
        p.drawText(QPoint(drawing.at.x(), y), line);
        y += step;
    }
}

void QtPrintSurface::endPage()
{
    if (!page_.isEmpty()) {
        for (int copy = 0; copy < pageCopies_; ++copy) {
            // The painter begins before the first page is drawn; pageSent_ then puts a new page
            // before every later send, including repeats of the same page.
            painter();
            if (pageSent_)
                printer_->newPage();
            for (const Drawing& drawing : page_)
                draw(drawing);
            pageSent_ = true;
        }
    }
    page_.clear();
}

} // namespace zub
