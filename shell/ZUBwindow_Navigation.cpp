// The window's navigation keys; navigation/ does the work.

#include "shell/ZUBwindow.h"

#include "navigation/Steps.h"

namespace zub {

bool ZUBwindow::globalKeyDown(const QString& key) { return zub::globalKeyDown(*this, key); }

} // namespace zub
