#pragma once
// The Previous menu's entries: choosing one goes back to its caption.

namespace zub {

class ZUBwindow;

bool _PrevEntry_Action(ZUBwindow& w, int index);

} // namespace zub
