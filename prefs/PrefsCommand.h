#pragma once
// The "Fonts and Prefs" command: the preferences sheet over the main
// window, with the caption redrawn behind it as the choices change.

namespace zub {

class MenuBar1;
class ZUBwindow;

// Binds the "Fonts and Prefs" item.
void wirePrefsSheet(ZUBwindow& w, MenuBar1& bar);

// Shows the sheet and waits until it has closed, then redraws the caption
// in the settings now in force (panel 1 caption 1 when nothing is shown).
bool _FileFontsandPrefs_Action(ZUBwindow& w);

} // namespace zub
