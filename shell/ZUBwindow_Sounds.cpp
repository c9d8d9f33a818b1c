// The window's clips; sounds/Clips.cpp does the work.

#include "shell/ZUBwindow.h"

#include "sounds/Clips.h"

namespace zub {

void ZUBwindow::SoundsIntro() { zub::SoundsIntro(*this); }
void ZUBwindow::SoundsAbout() { zub::SoundsAbout(*this); }
void ZUBwindow::soundsError() { zub::soundsError(*this); }
void ZUBwindow::SoundsQuit() { zub::SoundsQuit(*this); }
void ZUBwindow::soundsCaption() { zub::soundsCaption(*this); }

} // namespace zub
