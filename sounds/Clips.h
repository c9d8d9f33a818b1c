#pragma once
// The clips the window plays: at start, for About, for an error, at quit,
// and with each caption drawn. Each plays only with sounds on (an error
// beeps instead). The window's methods of the same names forward here.

namespace zub {

class ZUBwindow;

void SoundsIntro(ZUBwindow& w);
// Stops the clip playing first, sounds on or off.
void SoundsAbout(ZUBwindow& w);
void soundsError(ZUBwindow& w);
// Plays a quit clip and waits while it plays, a second past its length at
// most; a cancel or a click stops it.
void SoundsQuit(ZUBwindow& w);
// The caption's trigger clip, if a trigger rule fires for the caption shown.
void soundsCaption(ZUBwindow& w);

} // namespace zub
