// The Previous menu's handler.

#include "navigation/HistoryCommands.h"

#include "captions/CaptionState.h"
#include "captions/HistoryState.h"
#include "foundation/Vocabulary.h"
#include "navigation/HistoryMoves.h"
#include "navigation/Steps.h"
#include "shell/ZUBwindow.h"

#include <QLineEdit>

namespace zub {

bool _PrevEntry_Action(ZUBwindow& w, int index)
{
    // The key of the caption shown lets Back and Forward find their place in the history.
    const std::optional<int> target =
        historyTarget(w.history.PrevNumb, captionKey(w.shown.position), index);
    // With no target, such as Back on the oldest entry, the caption shown stays as it is.
    if (!target)
        return false;
    const Position to = positionOfKey(*target);
    goToCaption(w, to.panel, to.caption);
    return false;
}

} // namespace zub
