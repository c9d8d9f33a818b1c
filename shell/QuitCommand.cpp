/*
 * Binds the File menu's Quit item to a quit request; the window's closing steps then end the run.
 */
#include "shell/QuitCommand.h"

#include "shell/App.h"
#include "shell/ZUBwindow.h"
#include "widgets/MenuBar1.h"

#include <QAction>

namespace zub {

void wireQuit(ZUBwindow& w, MenuBar1& bar)
{
    QObject::connect(bar.action(QStringLiteral("FileQuit")), &QAction::triggered, &w,
                     [&w] { _FileQuit_Action(w); });
}

bool _FileQuit_Action(ZUBwindow&)
{
    requestQuit();
    return false;
}

} // namespace zub
