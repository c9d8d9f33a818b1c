// The Previous menu's handler and the Quit command.

#include "navigation/Navigation.h"

#include "shell/ZUBwindow.h"

#include "shell/App.h"
#include "shell/Vocabulary.h"

#include <QLineEdit>

namespace zub {

bool _PrevEntry_Action(ZUBwindow& w, int index)
{
    const int key = captionKey(w.shown.CurrentPanelNum, w.shown.CurrentCaptNum);
    const int last = static_cast<int>(w.history.PrevNumb.size()) - 1;
    int target = -1;
    if (index == 0 || index == 1) {
        const int i = static_cast<int>(w.history.PrevNumb.indexOf(key));
        if (index == 0 && i >= 0 && i < last)
            target = w.history.PrevNumb[i + 1];
        else if (index == 1 && i > 1)
            target = w.history.PrevNumb[i - 1];
    } else if (index >= 3 && index - 2 <= last) {
        target = w.history.PrevNumb[index - 2];
    }
    if (target < 0)
        return false;
    const Position to = positionOfKey(target);
    w.shown.CurrentPanelNum = to.panel;
    w.shown.CurrentCaptNum = to.caption;
    w.DoCurrentPanelCaption();
    ZUBwindow::focusAndSelect(w.CaptNoEF);
    return false;
}

bool _FileQuit_Action(ZUBwindow&)
{
    requestQuit();
    return false;
}

} // namespace zub
