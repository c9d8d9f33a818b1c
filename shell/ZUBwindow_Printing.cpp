// The window's "Save as PICT"; printing/PrintCommands.cpp does the work.

#include "shell/ZUBwindow.h"

#include "printing/PrintCommands.h"

namespace zub {

void ZUBwindow::SaveGraphicsFile() { zub::SaveGraphicsFile(*this); }

} // namespace zub
