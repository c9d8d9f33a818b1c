#pragma once
// The menu enabling with the entries of the Favorites and Previous menus.

#include "widgets/MenuBar1.h"

namespace zub {

class ZUBwindow;

// A favourite's entry in the Favorites menu, made at each enabling.
class faventry : public MenuItem {
public:
    faventry();
};

// A history entry in the Previous menu, made at each enabling.
class PrevEntry : public MenuItem {
public:
    PrevEntry();
};

// Gives the Favorites and Previous menus their entry classes.
void wireEntryMenus(MenuBar1& bar);

// Runs before a menu shows and before a menu shortcut acts: item states,
// the Favorites item 0 text and shortcut, and both menus' entries anew.
void Event_EnableMenuItems(ZUBwindow& w);

} // namespace zub
