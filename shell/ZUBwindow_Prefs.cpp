// The window's preferences file; prefs/PrefsFile.cpp does the work.

#include "shell/ZUBwindow.h"

#include "prefs/PrefsFile.h"

namespace zub {

void ZUBwindow::PrefsLoad() { zub::PrefsLoad(*this); }
void ZUBwindow::PrefsSave() { zub::PrefsSave(*this); }

} // namespace zub
