/*
 * Plays the About clip through the main window, then shows a new About window as a sheet through
 * the platform; wireAbout connects the AboutMenu action's trigger to that routine.
 */
#include "about/AboutCommand.h"

#include "about/AboutWin.h"
#include "platform/Platform.h"
#include "widgets/MenuBar1.h"
#include "shell/ZUBwindow.h"

#include <QAction>

namespace zub {

bool _AboutMenu_Action(ZUBwindow& w)
{
    w.SoundsAbout();
    AboutWin window;
    platform().showSheet(window);
    return false;
}

void wireAbout(ZUBwindow& w, MenuBar1& bar)
{
    QObject::connect(bar.action(QStringLiteral("AboutMenu")), &QAction::triggered, &w,
                     [&w] { _AboutMenu_Action(w); });
}

} // namespace zub
