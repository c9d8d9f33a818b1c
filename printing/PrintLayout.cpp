/*
 * Lays a panel print out on a print surface. The panel picture goes centred at the top. The rights
 * notice and panel label go beside it where they fit and under it where they don't, and each
 * chosen caption is centred below, starting a new page when one does not fit. Every size comes
 * from one scale, printScale of the surface's horizontal resolution. printWithSetup runs the page
 * setup and print dialog and checks the page width; only then does it fetch the picture and call
 * layOutPrint once per copy. layOutPrint lowers the shared caption size while captions are drawn,
 * and a guard puts it back on return or throw.
 */
#include "printing/PrintLayout.h"

#include "platform/Platform.h"

#include <algorithm>
#include <cmath>

namespace zub {

namespace {

// Truncates toward zero rather than down, so -3.5 gives -3.
int trunc(double v)
{
    return static_cast<int>(std::trunc(v));
}

const QString kLabelFont = QStringLiteral("Helvetica");

// True only with caption numbers on and a single caption asked for; then both label forms name
// that caption.
bool namesOneCaption(int first, int last, int options)
{
    return (options & kPrintCaptionNumbers) && first == last;
}

// Puts the caption size back however the layout is left.
class CaptionSizeKeeper {
public:
    // Saves the referenced size now and writes it back in the destructor, so a throwing caption
    // drawer still leaves the caller's size as it was.
    explicit CaptionSizeKeeper(int& size) : size_(size), saved_(size) {}
    ~CaptionSizeKeeper() { size_ = saved_; }
    CaptionSizeKeeper(const CaptionSizeKeeper&) = delete;
    CaptionSizeKeeper& operator=(const CaptionSizeKeeper&) = delete;

private:
    int& size_;
    int saved_;
};

} // namespace

// 72 dpi gives 0.75 and 400 gives 4.1666665f; the float rounding carries into sizes, e.g. caption
// size 18 becomes 59, not 60, at 400 dpi.
float printScale(int dotsPerInch)
{
    return static_cast<float>(dotsPerInch / 72.0 * 0.75);
}

QString besideLabel(int panel, int first, int last, int options)
{
    if (namesOneCaption(first, last, options))
        return QStringLiteral("ZUB %1/%2  ").arg(panel).arg(first);
    return QStringLiteral("ZUB #%1  ").arg(panel);
}

QString centredLabel(int panel, int first, int last, int options)
{
    if (namesOneCaption(first, last, options))
        return QStringLiteral("ZUB %1/%2").arg(panel).arg(first);
    // Without a named caption the centred form is the beside form, trailing spaces included.
    return besideLabel(panel, first, last, options);
}

void layOutPrint(PrintSurface& surface, const PrintJob& job, int& CurrentSize, const CaptionDrawer& drawCaption)
{
    const double s = printScale(surface.horizontalResolution());
    const int W = surface.width();
    const int H = surface.height();
    int x = 0;
    int y = 0;

    // The notice size, 8 scaled: 6 at 72 dpi. A label printed without the picture keeps this size.
    surface.setTextFont(kLabelFont, 8 * s, false);
    bool labelPending = job.options & kPrintPanelLabel;

    if (job.options & kPrintPanelPicture) {
        const int pw = job.panelPicture.width();
        const int ph = job.panelPicture.height();
        // At 72 dpi on a 540-wide page the 275 picture scales to 206.25, so x is trunc(166.875) =
        // 166 and y ends at 206.
        x = trunc((W - pw * s) / 2);
        surface.drawPicture(job.panelPicture, QRect(x, 0, trunc(pw * s), trunc(ph * s)));
        y = trunc(ph * s);

        const QString notice = kRightsNotice.join(QLatin1Char('\n'));
        const int nw = trunc(surface.stringWidth(kRightsNotice.first()));
        const int nh = surface.textHeight(notice, 2 * nw);
        // The notice ends at the picture's left edge, so it fits beside only when the margin x is
        // at least its first line's width.
        if (x < nw) {
            // No room beside the picture: the notice goes under it, its first
            // line below the picture's bottom edge rather than across it.
            surface.drawString(notice, 0, y + surface.textAscent());
            y = trunc(y + 1.1 * nh);
        } else {
            surface.drawString(notice, x - nw, trunc(y - 1.2 * nh));
        }

        surface.setTextFont(kLabelFont, 12 * s, false);
        if (labelPending) {
            const QString label = besideLabel(job.panel, job.first, job.last, job.options);
            // Moves x left by the label width less one; a negative x means no room, and the label
            // falls through to the centred form below.
            x -= trunc(surface.stringWidth(label) - 1);
            if (x >= 0) {
                // Baseline at 0.4 of the unrounded scaled picture height: trunc(82.5) = 82 at 72
                // dpi.
                surface.drawString(label, x, trunc(ph * s * 0.4));
                labelPending = false;
            }
        }
    }

    if (labelPending) {
        // Centred at the top of the page, or under the picture (and under a
        // notice printed there) with a label height of room after it.
        const QString label = centredLabel(job.panel, job.first, job.last, job.options);
        const int left = trunc((W - surface.stringWidth(label)) / 2);
        const int lh = surface.textHeight(label, W);
        surface.drawString(label, left, y + lh);
        y += 2 * lh;
    }

    int from = job.first;
    int to = job.last;
    if (from < 1 || to < 1) {
        from = 1;
        to = job.captionCount;
    }

    const CaptionSizeKeeper keeper(CurrentSize);
    // 18 at 72 dpi gives trunc(18 × 0.75 × 0.8) = 10.
    const int printSize = trunc(CurrentSize * s * 0.8);
    CurrentSize = printSize;
    const int width = trunc(W * 0.95);
    // Taken from the asked bounds, not from and to, so a 0..0 job that prints every caption still
    // draws them plain.
    const bool numbered = (job.options & kPrintCaptionNumbers) && job.first != job.last;

    for (int i = from; i <= to; ++i) {
        QImage picture = drawCaption(i, width, numbered);
        int h = picture.height();
        if (y + h > H) {
            // A caption that does not fit starts a new page, unless the page
            // holds nothing yet; only one taller than the page is shrunk.
            if (y > 0) {
                surface.nextPage();
                y = 0;
            }
            // Shrinks one size at a time until the caption is shorter than the room, stopping at
            // size 1 even if it still overflows; a height equal to the room also shrinks.
            while (h >= H - y && CurrentSize >= 2) {
                --CurrentSize;
                picture = drawCaption(i, width, numbered);
                h = picture.height();
            }
            // Each later caption starts again at the print size.
            CurrentSize = printSize;
        }
        surface.drawPicture(picture, QRect(trunc((W - picture.width()) / 2.0), y, picture.width(), h));
        y = y + h + 2;
    }
}

void printerWidthAlert(Platform& platform)
{
    platform.plainAlert(QString(), kPrinterWidthAlert);
}

void printWithSetup(Platform& platform, QString& printSU, int narrowestWidth, const PrintJob& job,
                  int& CurrentSize, const CaptionDrawer& drawCaption)
{
    const std::unique_ptr<PageSetup> setup = platform.newPageSetup();
    setup->setMaximumResolution(kPrintResolution);
    // A remembered setup is width-tested before the dialog, so a too-narrow stored page alerts
    // without showing it.
    if (!printSU.isEmpty()) {
        setup->setSettingsText(printSU);
        if (setup->pageWidth() < narrowestWidth) {
            printerWidthAlert(platform);
            return;
        }
    }

    const std::unique_ptr<PrintSurface> surface = platform.printDialog(*setup);
    // A null surface means the dialog was cancelled: nothing is drawn and printSU is left as it
    // was.
    if (!surface)
        return;
    // Compared in device pixels: a 270-point page fails a 275 minimum at 72 dpi but passes at 400
    // dpi, where it is 1500.
    if (surface->width() < narrowestWidth) {
        printerWidthAlert(platform);
        return;
    }
    // Stored only after the width test passes.
    printSU = setup->settingsText();

    PrintJob confirmed = job;
    // Loaded only now, past every way of abandoning the print.
    if ((job.options & kPrintPanelPicture) && job.loadPanelPicture)
        confirmed.panelPicture = job.loadPanelPicture();
    // At least one copy is laid out even when the surface reports none; each later copy is
    // preceded by startCopy.
    const int copies = std::max(1, surface->copiesToLayOut());
    for (int copy = 1; copy <= copies; ++copy) {
        if (copy > 1)
            surface->startCopy();
        // Each call restores CurrentSize, so every copy starts from the same caption size.
        layOutPrint(*surface, confirmed, CurrentSize, drawCaption);
    }
}

} // namespace zub
