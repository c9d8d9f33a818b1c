// The print and save commands as the window runs them.

#include "printing/PrintCommands.h"

#include "captions/CaptionState.h"
#include "captions/DisplayRefresh.h"
#include "platform/Platform.h"
#include "prefs/PrefsState.h"
#include "printing/PrintDialog.h"
#include "printing/PrintLayout.h"
#include "printing/SavedPicture.h"
#include "resources/Media.h"
#include "shell/ZUBwindow.h"
#include "widgets/MenuBar1.h"
#include "widgets/PictureCanvas.h"

#include <QAction>

namespace zub {

namespace {

// The narrowest page that prints: the panel picture's area.
int narrowestPage(const ZUBwindow& w)
{
    // In print setup, a page narrower than this width triggers the printer width alert.
    return w.ZUBpanel->width();
}

} // namespace

void PrintSpecial(ZUBwindow& w, int panel, int first, int last, int options)
{
    // Captions and the picture always come from the panel shown; `panel` only labels the job.
    const int shownPanel = w.shown.position.panel;
    PrintJob job { panel, first, last, options, w.numberOfCaptions(shownPanel), {}, {} };
    // The loader and the drawer let printWithSetup fetch pictures on demand. They capture the
    // window by reference, which holds because printing finishes inside this call.
    job.loadPanelPicture = [&w, shownPanel] {
        const Picture picture = w.getPanelPict(shownPanel);
        // A null panel picture becomes an empty QImage.
        return picture ? *picture : QImage();
    };
    const CaptionDrawer draw = [&w, shownPanel](int caption, int width, bool numbered) {
        return *w.DoCaptionGfx(shownPanel, caption, width, numbered);
    };
    printWithSetup(platform(), w.print.printSU, narrowestPage(w), job, w.prefs.CurrentSize, draw);
}

void SaveGraphicsFile(ZUBwindow& w)
{
    // With nothing shown there is nothing to save (and no caption file to read).
    if (w.shown.position.nothingShown())
        return;
    // The caption is drawn at the caption canvas's width and without a number.
    const Picture caption = w.DoCaptionGfx(w.shown.position.panel, w.shown.position.caption, w.CaptCanv->width(), false);
    const Picture panel = w.getPanelPict(w.shown.position.panel);
    const Picture rights = media::Copywrongwhite();
    SavedPictureParts parts;
    parts.panel = w.shown.position.panel;
    parts.caption = w.shown.position.caption;
    parts.panelPicture = panel ? *panel : QImage();
    parts.captionPicture = caption ? *caption : QImage();
    parts.rightsPicture = rights ? *rights : QImage();
    // The rights notice goes 30 pixels above the top-left corner of the copywrong widget.
    parts.rightsAt = w.copywrong->geometry().topLeft() - QPoint(0, 30);
    savePictureToDesktop(platform(), parts);
}

bool _FilePrintSetup_Action(ZUBwindow& w)
{
    const std::unique_ptr<PageSetup> setup = platform().newPageSetup();
    // The stored settings text seeds the dialog so earlier choices reappear. When it is empty, the
    // page setup keeps its initial settings.
    if (!w.print.printSU.isEmpty())
        setup->setSettingsText(w.print.printSU);
    // When the dialog is cancelled, the old settings text stays.
    if (!platform().pageSetupDialog(*setup))
        return false;
    w.print.printSU = setup->settingsText();
    // The narrow settings are still kept; the alert only warns.
    if (setup->pageWidth() < narrowestPage(w))
        printerWidthAlert(platform());
    return false;
}

bool _FilePrintwithOptions_Action(ZUBwindow& w)
{
    // showStartCaption runs before the position is read, so the sheet and the print both see the
    // caption it leaves shown.
    showStartCaption(w);
    {
        PrintDialog sheet(w.print, w.shown.position.panel, w.shown.position.caption,
                          w.numberOfCaptions(w.shown.position.panel), &w);
        platform().showSheet(sheet);
    }
    if (w.print.printGo)
        PrintSpecial(w, w.print.printPan, w.print.PrintStart, w.print.printEnd, w.print.printPrefs);
    // This is reset so that a later cancelled sheet cannot print with the old choices.
    w.print.printGo = false;
    return false;
}

bool _FilePrintthisPanelCaption_Action(ZUBwindow& w)
{
    showStartCaption(w);
    // Only the shown caption is printed, with every option bit set.
    PrintSpecial(w, w.shown.position.panel, w.shown.position.caption, w.shown.position.caption, kPrintEverything);
    return false;
}

bool _FileSaveGfx_Action(ZUBwindow& w)
{
    w.SaveGraphicsFile();
    return false;
}

void wirePrinting(ZUBwindow& w, MenuBar1& bar)
{
    // Each handler's bool result is discarded. Because &w is the connection context, the
    // connections end when the window is destroyed.
    const std::pair<const char*, bool (*)(ZUBwindow&)> items[] = {
        { "FilePrintSetup", &_FilePrintSetup_Action },
        { "FilePrintwithOptions", &_FilePrintwithOptions_Action },
        { "FilePrintthisPanelCaption", &_FilePrintthisPanelCaption_Action },
        { "FileSaveGfx", &_FileSaveGfx_Action },
    };
    for (const auto& item : items)
        QObject::connect(bar.action(QLatin1String(item.first)), &QAction::triggered, &w,
                         [&w, handler = item.second] { handler(w); });
}

} // namespace zub
