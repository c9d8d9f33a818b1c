#pragma once
// The menu enabling with the entries of the Favorites and Previous menus,
// and the link, copy and quit commands. Each handler takes the window it
// acts on and returns false, as menu and mouse-down handlers do here.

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

// Binds the enabling hook, the link button and the link and copy items.
void wireMenuCommands(ZUBwindow& w, MenuBar1& bar);

// Gives the Favorites and Previous menus their entry classes.
void wireEntryMenus(MenuBar1& bar);

// Runs before a menu shows and before a menu shortcut acts: item states,
// the Favorites item 0 text and shortcut, and both menus' entries anew.
void Event_EnableMenuItems(ZUBwindow& w);

// The web action and the e-mail action, also offered by the caption's
// context menu. The e-mail action copies the caption text alone.
void webAction(ZUBwindow& w);
void emailAction(ZUBwindow& w);

bool URLButton_MouseDown(ZUBwindow& w, int x, int y);
bool _FileOpenWebLink_Action(ZUBwindow& w);
bool _FilecopycaptionsendEMail_Action(ZUBwindow& w);
bool _EditCopyWholeCaption_Action(ZUBwindow& w);

} // namespace zub
