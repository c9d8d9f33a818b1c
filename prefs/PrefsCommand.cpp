#include "prefs/PrefsCommand.h"

#include "captions/CaptionState.h"
#include "platform/Platform.h"
#include "prefs/PrefsWin.h"
#include "shell/ZUBwindow.h"
#include "widgets/MenuBar1.h"

#include <QAction>

namespace zub {

namespace {

// A caption is drawn in the new settings: the one shown, or where the
// start rule puts it.
void redrawInNewSettings(ZUBwindow& w)
{
    w.shown.position = startPosition(w.shown.position, EmptyPanel::StartsOver);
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
