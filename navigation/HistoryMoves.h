#pragma once
// Where the Previous menu's items lead. Moving through the history never
// reorders it: the caption shown is already an entry, so the refresh
// leaves every entry in its place.

#include <QList>

#include <optional>

namespace zub {

// The caption key an item of the Previous menu leads to, from the history
// (element 0 the placeholder, entry 1 the newest) and the key shown now:
// "Back" (index 0) the next older entry, "Forward" (index 1) the next
// newer one, an entry (index 3 on) its own key. Nothing for Back on the
// oldest entry, Forward on the newest, a key that is not in the history,
// the separator, or an index past the list.
std::optional<int> historyTarget(const QList<int>& PrevNumb, int currentKey, int index);

} // namespace zub
