#pragma once
// The About command: an About clip, then the About window as a sheet.

namespace zub {

class MenuBar1;
class ZUBwindow;

// Binds the About item.
void wireAbout(ZUBwindow& w, MenuBar1& bar);

// Starts the About clip (stopping any clip still playing), then shows a
// new About window over the main window; returns when it has closed.
bool _AboutMenu_Action(ZUBwindow& w);

} // namespace zub
