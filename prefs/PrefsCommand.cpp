#include "prefs/PrefsCommand.h"

#include "captions/CaptionState.h"
#include "platform/Platform.h"
#include "prefs/PrefsWin.h"
#include "shell/ZUBwindow.h"
#include "widgets/MenuBar1.h"

#include <QAction>

namespace zub {

namespace {

// A caption is drawn in the new settings; with nothing shown yet, the
// first caption of the first panel.
void redrawInNewSettings(ZUBwindow& w)
{
    if (w.shown.CurrentPanelNum == 0 || w.shown.CurrentCaptNum == 0) {
        w.shown.CurrentPanelNum = kFirstPanel;
        w.shown.CurrentCaptNum = 1;
    }
    w.DoCurrentPanelCaption();
}

} // namespace

bool _FileFontsandPrefs_Action(ZUBwindow& w)
{
    PrefsWin sheet(w.prefs, [&w] { redrawInNewSettings(w); });
    platform().showSheet(sheet);
    redrawInNewSettings(w);
    return false;
}

void wirePrefsSheet(ZUBwindow& w, MenuBar1& bar)
{
    QObject::connect(bar.action(QStringLiteral("FileFontsandPrefs")), &QAction::triggered, &w,
                     [&w] { _FileFontsandPrefs_Action(w); });
}

} // namespace zub
