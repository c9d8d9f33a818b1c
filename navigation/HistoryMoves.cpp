/*
 * Maps a Previous menu index to the caption key it leads to: Back and Forward search the history
 * for the key shown, and entries are indexed directly.
 */
#include "navigation/HistoryMoves.h"

#include "navigation/MenuEnabling.h"

namespace zub {

std::optional<int> historyTarget(const QList<int>& PrevNumb, int currentKey, int index)
{
    const qsizetype last = PrevNumb.size() - 1;
    if (index == kBackIndex || index == kForwardIndex) {
        // Only the entries are searched: the placeholder is no caption.
        const qsizetype i = PrevNumb.indexOf(currentKey, 1);
        if (index == kBackIndex && i >= 1 && i < last)
            return PrevNumb[i + 1];
        if (index == kForwardIndex && i > 1)
            return PrevNumb[i - 1];
        return std::nullopt;
    }
    // Index kFirstHistoryIndex maps to entry 1, the newest.
    const qsizetype entry = index - (kFirstHistoryIndex - 1);
    if (index < kFirstHistoryIndex || entry > last)
        return std::nullopt;
    return PrevNumb[entry];
}

} // namespace zub
