#pragma once
// The favourite toggle and the Favorites menu's handler, on the window.

#include <QString>

namespace zub {

class MenuBar1;
class ZUBwindow;

// Binds the favourite button and the Favorites menu's item array.
void wireFavourites(ZUBwindow& w, MenuBar1& bar);

// A favourite's label in the Favorites menu and the preferences: its
// number and the first line of its copied text, cut to the favourite label
// length.
QString favouriteLabel(ZUBwindow& w, int panel, int caption);

// Toggles the caption's favourite status (appended silently, removed after
// the removal dialog), then draws the current caption again and refreshes
// the buttons. Nothing at all with nothing shown (panel 0).
void FavsAdd(ZUBwindow& w, int panel, int caption);

bool favbutton_MouseDown(ZUBwindow& w, int x, int y);
bool _favEntry_Action(ZUBwindow& w, int index);

} // namespace zub
