#pragma once
// Where every subsystem binds its controls and menu items to the window.

namespace zub {

class MenuBar1;
class ZUBwindow;

// Called once, after the controls are made and before the window opens.
void wireSubsystems(ZUBwindow& window, MenuBar1& menuBar);

} // namespace zub
