// The print and save commands as the window runs them.

#include "printing/PrintCommands.h"

#include "captions/CaptionState.h"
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

// The print commands begin at panel 1, caption 1 when nothing is shown.
void showFirstCaptionIfNothingShown(ZUBwindow& w)
{
    if (w.shown.CurrentPanelNum != 0)
        return;
    w.shown.CurrentPanelNum = kFirstPanel;
    w.shown.CurrentCaptNum = 1;
    w.DoCurrentPanelCaption();
}

// The narrowest page that prints: the panel picture's area.
int narrowestPage(const ZUBwindow& w)
{
    return w.ZUBpanel->width();
}

} // namespace

void PrintSpecial(ZUBwindow& w, int panel, int first, int last, int options)
{
    const int shownPanel = w.shown.CurrentPanelNum;
    PrintJob job { panel, first, last, options, w.numberOfCaptions(shownPanel), {}, {} };
    job.loadPanelPicture = [&w, shownPanel] {
        const Picture picture = w.getPanelPict(shownPanel);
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
    if (w.shown.CurrentPanelNum < kFirstPanel)
        return;
    const Picture caption = w.DoCaptionGfx(w.shown.CurrentPanelNum, w.shown.CurrentCaptNum, w.CaptCanv->width(), false);
    const Picture panel = w.getPanelPict(w.shown.CurrentPanelNum);
    const Picture rights = media::Copywrongwhite();
    SavedPictureParts parts;
    parts.panel = w.shown.CurrentPanelNum;
    parts.caption = w.shown.CurrentCaptNum;
    parts.panelPicture = panel ? *panel : QImage();
    parts.captionPicture = caption ? *caption : QImage();
    parts.rightsPicture = rights ? *rights : QImage();
    parts.rightsAt = w.copywrong->geometry().topLeft() - QPoint(0, 30);
    savePictureToDesktop(platform(), parts);
}

bool _FilePrintSetup_Action(ZUBwindow& w)
{
    const std::unique_ptr<PageSetup> setup = platform().newPageSetup();
    if (!w.print.printSU.isEmpty())
        setup->setSettingsText(w.print.printSU);
    if (!platform().pageSetupDialog(*setup))
        return false;
    w.print.printSU = setup->settingsText();
    if (setup->pageWidth() < narrowestPage(w))
        printerWidthAlert(platform());
    return false;
}

bool _FilePrintwithOptions_Action(ZUBwindow& w)
{
    showFirstCaptionIfNothingShown(w);
    {
        PrintDialog sheet(w.print, w.shown.CurrentPanelNum, w.shown.CurrentCaptNum,
                          w.numberOfCaptions(w.shown.CurrentPanelNum), &w);
        platform().showSheet(sheet);
    }
    if (w.print.printGo)
        PrintSpecial(w, w.print.printPan, w.print.PrintStart, w.print.printEnd, w.print.printPrefs);
    w.print.printGo = false;
    return false;
}

bool _FilePrintthisPanelCaption_Action(ZUBwindow& w)
{
    showFirstCaptionIfNothingShown(w);
    PrintSpecial(w, w.shown.CurrentPanelNum, w.shown.CurrentCaptNum, w.shown.CurrentCaptNum, kPrintEverything);
    return false;
}

bool _FileSaveGfx_Action(ZUBwindow& w)
{
    w.SaveGraphicsFile();
    return false;
}

void wirePrinting(ZUBwindow& w, MenuBar1& bar)
{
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
