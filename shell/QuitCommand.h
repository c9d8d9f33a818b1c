#pragma once
// The Quit command of the File menu.

namespace zub {

class MenuBar1;
class ZUBwindow;

// Binds the Quit item.
void wireQuit(ZUBwindow& w, MenuBar1& bar);

// The window closes (its closing steps run) and the run ends.
bool _FileQuit_Action(ZUBwindow& w);

} // namespace zub
