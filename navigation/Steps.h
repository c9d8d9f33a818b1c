#pragma once
// The steps: the picture buttons, clicks on the panel and the caption, and
// the navigation keys wherever the focus is. Each takes the window it acts
// on.

#include <QString>

namespace zub {

class ZUBwindow;

// The navigation keys, wherever the focus is: runs the key's step and
// returns true, or returns false for any other key.
// ZUBwindow::globalKeyDown forwards here.
bool globalKeyDown(ZUBwindow& w, const QString& key);

bool CapNextBut_MouseDown(ZUBwindow& w, int x, int y);
bool CapPrevBut_MouseDown(ZUBwindow& w, int x, int y);
bool CapOneBut_MouseDown(ZUBwindow& w, int x, int y);
bool CapLastBut_MouseDown(ZUBwindow& w, int x, int y);
bool PanNextBut_MouseDown(ZUBwindow& w, int x, int y);
bool PanPrevBut_MouseDown(ZUBwindow& w, int x, int y);
bool PanOneBut_MouseDown(ZUBwindow& w, int x, int y);
bool PanLastBut_MouseDown(ZUBwindow& w, int x, int y);
bool PanRandBut_MouseDown(ZUBwindow& w, int x, int y);
bool CapRandBut_MouseDown(ZUBwindow& w, int x, int y);
bool ZUBpanel_MouseDown(ZUBwindow& w, int x, int y);
bool CaptCanv_MouseDown(ZUBwindow& w, int x, int y);

// Shows the caption at `to` and gives the caption number the focus, as a
// step by button, key or menu entry ends.
void goToCaption(ZUBwindow& w, int panel, int caption);

} // namespace zub
