#pragma once
// Putting a panel on paper: the page setup and print dialog, then the panel
// picture with the rights notice and the panel label beside it, and the
// chosen captions under it, all scaled from screen pixels to the printer's
// resolution by one print scale.

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

namespace zub {

class Platform;
class PrintSurface;

// The finest resolution a print asks for, in dots per inch.
inline constexpr int kPrintResolution = 400;

// Option bits of a print (and of the remembered print choices).
enum PrintOption : int {
    kPrintPanelPicture = 1, // the panel picture and the rights notice
    kPrintPanelLabel = 2,   // the panel label
    kPrintCaptionNumbers = 4, // numbered captions, or the caption in a one-caption label
    kPrintEverything = 7,
};

inline const QString kPrinterWidthAlert = QStringLiteral(
    "Either your printer is too narrow or you have the Enlarge feature (in Print Setup) set too high. I can't print!");

// The rights notice beside the panel picture, one line each.
inline const QStringList kRightsNotice {
    QStringLiteral("Panel art \u00A9 Quorlhouse Press"),
    QStringLiteral("Distributed by"),
    QStringLiteral("Tapvane Features Syndicate"),
};

// Screen pixels to device pixels at `dotsPerInch`, printing at 0.75 of the
// screen size; kept as a 32-bit float, as every size derived from it is.
float printScale(int dotsPerInch);

// The panel label beside the picture and centred on the page. `first` and
// `last` as the print was asked for.
QString besideLabel(int panel, int first, int last, int options);
QString centredLabel(int panel, int first, int last, int options);

struct PrintJob {
    int panel = 0;   // named in the label
    int first = 0;   // first and last caption; all of them when either is below 1
    int last = 0;
    int options = 0; // PrintOption bits
    int captionCount = 0; // captions of the panel
    QImage panelPicture;
    // Fetches the panel picture when the print gets past the print dialog
    // and the width test, if the picture is printed: a picture that cannot
    // be loaded ends the program, which a cancelled print must not do.
    std::function<QImage()> loadPanelPicture {};
};

// Draws caption `caption` of the panel `width` device pixels wide at the
// caption size in force (DoCaptionGfx).
using CaptionDrawer = std::function<QImage(int caption, int width, bool numbered)>;

// Lays the job out on `surface`. `CurrentSize` is the caption size the
// drawer uses: it is lowered to the print size (and below, for a caption
// taller than a page) while captions are drawn, and restored on every way out.
void layOutPrint(PrintSurface& surface, const PrintJob& job, int& CurrentSize, const CaptionDrawer& drawCaption);

// The whole print: a page setup restored from `printSU` at kPrintResolution,
// the print dialog, the width tests against `narrowestWidth` (the printer-width
// alert), `printSU` updated from the confirmed job, the panel picture
// fetched, then the layout, once for each copy the surface asks it to draw.
void printWithSetup(Platform& platform, QString& printSU, int narrowestWidth, const PrintJob& job,
                  int& CurrentSize, const CaptionDrawer& drawCaption);

// The printer-width alert, as the page setup command shows it too.
void printerWidthAlert(Platform& platform);

} // namespace zub
