// The Previous menu's handler and the Quit command.

#include "shell/ZUBwindow.h"

#include "shell/App.h"
#include "shell/Vocabulary.h"

#include <QLineEdit>

namespace zub {

// Entries 0 and 1 move one place from the shown caption's key in PrevNumb: 0 forward, 1 back but
// never onto slot 0. Entry 3 and on pick PrevNumb[index - 2], so entry 3 gives slot 1. Entry 2, a
// key not found, or a slot past the end changes nothing.
bool ZUBwindow::_PrevEntry_Action(int index)
{
    const int key = captionKey(CurrentPanelNum, CurrentCaptNum);
    const int last = static_cast<int>(PrevNumb.size()) - 1;
    int target = -1;
    if (index == 0 || index == 1) {
        const int i = static_cast<int>(PrevNumb.indexOf(key));
        if (index == 0 && i >= 0 && i < last)
            target = PrevNumb[i + 1];
        else if (index == 1 && i > 1)
            target = PrevNumb[i - 1];
    } else if (index >= 3 && index - 2 <= last) {
        target = PrevNumb[index - 2];
    }
    if (target < 0)
        return false;
    const Position to = positionOfKey(target);
    CurrentPanelNum = to.panel;
    CurrentCaptNum = to.caption;
    DoCurrentPanelCaption();
    focusCaptionField();
    return false;
}

bool ZUBwindow::_FileQuit_Action()
{
    requestQuit();
    return false;
}

} // namespace zub
