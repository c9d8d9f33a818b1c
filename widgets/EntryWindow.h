#pragma once
// Which of a menu's run-time entries it lists at once. A menu lists all of
// them up to kAllListed; a longer list would cost the menu toolkit time that
// grows with the square of its length at every change, so such a menu lists
// a window of the rows that fit on the screen and scrolls it through the
// whole list.

namespace zub {

inline constexpr int kAllListed = 1000;

struct EntryWindow {
    int first = 0;  // the entry (from 0) in the window's first row
    int rows = 0;   // how many rows the menu lists
    bool windowed = false;
    friend bool operator==(const EntryWindow&, const EntryWindow&) = default;
};

// The window for `count` entries when `capacity` rows fit, starting as near
// `first` as the list allows.
EntryWindow entryWindow(int count, int capacity, int first);

// The window's first entry after scrolling by `rows` (negative: up), within
// the list.
int scrolledFirst(const EntryWindow& window, int count, int rows);

// The first entry of a window whose rows show `entry`, moving the window as
// little as possible from where it is.
int firstShowing(const EntryWindow& window, int count, int entry);

} // namespace zub
