/*
 * Does the placement arithmetic for the entry window: whether a list is windowed, how many rows it
 * shows and where its first row moves. Each first entry is clamped so the window lies wholly
 * inside the list.
 */
#include "widgets/EntryWindow.h"

#include <algorithm>

namespace zub {

EntryWindow entryWindow(int count, int capacity, int first)
{
    EntryWindow w;
    count = std::max(count, 0);
    if (count <= kAllListed) {
        w.rows = count;
        return w;
    }
    w.windowed = true;
    w.rows = std::clamp(capacity, 1, kAllListed);
    w.first = std::clamp(first, 0, count - w.rows);
    return w;
}

int scrolledFirst(const EntryWindow& window, int count, int rows)
{
    if (!window.windowed)
        return 0;
    // Widened to long long so a very large `rows` cannot overflow the sum.
    const long long to = static_cast<long long>(window.first) + rows;
    return static_cast<int>(std::clamp<long long>(to, 0, std::max(count - window.rows, 0)));
}

int firstShowing(const EntryWindow& window, int count, int entry)
{
    if (!window.windowed)
        return 0;
    int first = window.first;
    if (entry < first)
        first = entry;
    else if (entry >= first + window.rows)
        first = entry - window.rows + 1;
    return std::clamp(first, 0, std::max(count - window.rows, 0));
}

} // namespace zub
