/*
 * Records print jobs as text. RecordingSurface turns a page size given in points into dots at its
 * resolution, keeps the font size set by setTextFont, and measures text with fixed metrics taken
 * from that size alone. It appends each drawing call as a line to a PrintRecord, which may be
 * shared. ScriptedPageSetup holds the printable page in points and round-trips it through "page
 * WxH" text. Its resolution is the owning platform's printer resolution, capped by any maximum
 * asked for. ScriptedPlatform::printDialog builds a surface from such a setup and keeps its
 * record.
 */
#include "RecordingPrinter.h"

#include "ScriptedPlatform.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace zub::test {

QStringList PrintRecord::drawn() const
{
    QStringList out;
    for (const QString& call : calls)
        if (!call.startsWith(QLatin1String("font ")))
            out.append(call);
    return out;
}

// With no record passed in, a fresh one is made. A 612x792-point page at 300 dpi gives 612*300/72
// = 2550 by 3300 dots, with each product truncated.
RecordingSurface::RecordingSurface(int dotsPerInch, QSizeF pagePoints, std::shared_ptr<PrintRecord> r)
    : record(r ? std::move(r) : std::make_shared<PrintRecord>())
    , width_(static_cast<int>(pagePoints.width() * dotsPerInch / 72.0))
    , height_(static_cast<int>(pagePoints.height() * dotsPerInch / 72.0))
{
    record->dotsPerInch = dotsPerInch;
}

int RecordingSurface::lineHeight(double size)
{
    return static_cast<int>(size * 1.25);
}

int RecordingSurface::ascent(double size)
{
    return static_cast<int>(size * 0.75);
}

void RecordingSurface::setTextFont(const QString& family, double newSize, bool bold)
{
    size = newSize;
    record->calls.append(QStringLiteral("font %1 %2 %3")
                             .arg(family, QString::number(newSize), bold ? QStringLiteral("bold") : QStringLiteral("plain")));
}

// Only the widest line counts. At size 12, "ab\ncde" measures 3 * 6 = 18.
double RecordingSurface::stringWidth(const QString& text)
{
    qsizetype widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, line.size());
    return static_cast<double>(widest) * advance(size);
}

int RecordingSurface::textAscent()
{
    return ascent(size);
}

// A line takes ceil(width / wrapWidth) rows, and at least one, so an empty line still counts. At
// size 12 a ten-character line is 60 wide. With wrapWidth 25 it takes 3 rows, giving 3 * 15 = 45.
// A wrapWidth of 0 or less means no wrapping.
int RecordingSurface::textHeight(const QString& text, int wrapWidth)
{
    int lines = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const double w = static_cast<double>(line.size()) * advance(size);
        lines += wrapWidth > 0 ? std::max(1, static_cast<int>(std::ceil(w / wrapWidth))) : 1;
    }
    return lines * lineHeight(size);
}

void RecordingSurface::drawString(const QString& text, int x, int baseline)
{
    record->calls.append(QStringLiteral("text %1,%2 %3").arg(x).arg(baseline).arg(text));
}

void RecordingSurface::drawPicture(const QImage& picture, const QRect& target)
{
    record->calls.append(QStringLiteral("picture %1,%2 %3x%4")
                             .arg(target.x()).arg(target.y()).arg(target.width()).arg(target.height()));
    record->pictures.append(picture);
}

void RecordingSurface::nextPage()
{
    record->calls.append(QStringLiteral("page"));
}

ScriptedPageSetup::ScriptedPageSetup(const ScriptedPlatform& owner, QSizeF pagePoints)
    : page(pagePoints)
    , owner_(owner)
{
}

QString ScriptedPageSetup::settingsText() const
{
    return QStringLiteral("page %1x%2").arg(page.width()).arg(page.height());
}

void ScriptedPageSetup::setSettingsText(const QString& text)
{
    // Only digits and dots are accepted. Text that does not match leaves the page unchanged.
    static const QRegularExpression form(QStringLiteral("^page ([0-9.]+)x([0-9.]+)$"));
    const QRegularExpressionMatch m = form.match(text);
    if (m.hasMatch())
        page = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
}

int ScriptedPageSetup::resolution() const
{
    // A maximum of 0 means no cap. With printerDpi 600 and a maximum of 300, the result is 300.
    return maximum > 0 ? std::min(maximum, owner_.printerDpi) : owner_.printerDpi;
}

int ScriptedPageSetup::pageWidth() const
{
    // At 300 dpi a 612-point page is 2550 dots wide.
    return static_cast<int>(page.width() * resolution() / 72.0);
}

} // namespace zub::test
