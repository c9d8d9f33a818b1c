#pragma once
// Where the navigation controls meet their handlers.

namespace zub {

class MenuBar1;
class ZUBwindow;

// Binds the navigation controls, the Edit items and the Previous entries.
void wireNavigation(ZUBwindow& w, MenuBar1& bar);

} // namespace zub
