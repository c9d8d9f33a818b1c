// The window's search walk; search/SearchCommands.cpp does the work.

#include "shell/ZUBwindow.h"

#include "search/SearchCommands.h"

namespace zub {

void ZUBwindow::goSearch() { zub::goSearch(*this); }

} // namespace zub
