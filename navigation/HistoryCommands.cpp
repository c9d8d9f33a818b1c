// The Previous menu's handler and the Quit command.

#include "navigation/Navigation.h"

#include "navigation/HistoryMoves.h"

#include "shell/ZUBwindow.h"

#include "shell/App.h"
#include "shell/Vocabulary.h"

#include <QLineEdit>

namespace zub {

bool _PrevEntry_Action(ZUBwindow& w, int index)
{
    const std::optional<int> target =
        historyTarget(w.history.PrevNumb, captionKey(w.shown.CurrentPanelNum, w.shown.CurrentCaptNum), index);
    if (!target)
        return false;
    const Position to = positionOfKey(*target);
    goToCaption(w, to.panel, to.caption);
    return false;
}

bool _FileQuit_Action(ZUBwindow&)
{
    requestQuit();
    return false;
}

} // namespace zub
