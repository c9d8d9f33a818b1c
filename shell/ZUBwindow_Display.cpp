// The window's display refresh and random picks; captions/DisplayRefresh.cpp
// does the work.

#include "shell/ZUBwindow.h"

#include "captions/DisplayRefresh.h"

namespace zub {

void ZUBwindow::DoCurrentPanelCaption() { zub::DoCurrentPanelCaption(*this); }
void ZUBwindow::doCurrentCaption() { zub::doCurrentCaption(*this); }
void ZUBwindow::updatePanelCaptEFs() { zub::updatePanelCaptEFs(*this); }
void ZUBwindow::RandomPanel() { zub::RandomPanel(*this); }
void ZUBwindow::randomCaption() { zub::randomCaption(*this); }

} // namespace zub
