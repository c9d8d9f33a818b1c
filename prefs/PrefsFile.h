#pragma once
// The preferences file: where it lives, read when the main window opens,
// written when it closes. The window's methods of the same names forward
// here.

#include <QString>

namespace zub {

class ZUBwindow;

// "<identifier> Prefs", in the preferences folder.
QString prefsFileName();

// Sets the defaults, then reads the file over them: settings, position,
// height and favourites. A file that is not read is left as it is at quit.
void PrefsLoad(ZUBwindow& w);
// Writes the file whole, or says why it is not written.
void PrefsSave(ZUBwindow& w);

} // namespace zub
