#pragma once
// Where the preferences file lives.

#include <QString>

namespace zub {

// "<identifier> Prefs", in the preferences folder.
QString prefsFileName();

} // namespace zub
