#pragma once
// The display refresh and the random picks: what shows a new position
// (panel picture, caption, number fields and buttons). The window's methods
// of the same names forward here.

namespace zub {

class ZUBwindow;

// The full refresh: the panel picture when the panel changed, the caption
// with its trigger sounds and history entry, the number fields and buttons.
void DoCurrentPanelCaption(ZUBwindow& w);
// The caption alone, drawn again, and the random cycle kept up.
void doCurrentCaption(ZUBwindow& w);
// The number fields, the caption total and the buttons for the position.
void updatePanelCaptEFs(ZUBwindow& w);
// Shows the start caption (caption 1 of panel 1) when nothing is shown yet,
// as the print and search commands begin; otherwise does nothing.
void showStartCaption(ZUBwindow& w);
// A random panel with a random caption of it.
void RandomPanel(ZUBwindow& w);
// Another caption of the panel shown, from its random cycle; the caption
// number field gets the focus.
void randomCaption(ZUBwindow& w);

} // namespace zub
