#pragma once
// Reading the archive beside the program: the panel pictures, the caption
// files through their cache, the caption count list, and the caption text
// and picture made from them. The window's methods of the same names
// forward here; a file that is missing or unreadable ends the program.

#include "foundation/MediaTypes.h"

#include <QString>

namespace zub {

class ZUBwindow;
enum class CaptionTextMode : int; // foundation/Vocabulary.h

// The caption folder beside the program, looked for now; empty when it is
// not there. Other readers of the archive's files (the search reads ahead
// through it) find the folder here.
QString captionFolder(ZUBwindow& w);

// The panel's picture, white made transparent.
Picture getPanelPict(ZUBwindow& w, int panel);
// The panel's caption file as text, kept in the cache as RAMusage allows.
QString getCaptFile(ZUBwindow& w, int panel);
// Reads and checks the caption count list.
void GetCaptNumList(ZUBwindow& w);
// The panel's caption count from the list; 0 outside the archive.
int numberOfCaptions(ZUBwindow& w, int panel);
QString getCaptionText(ZUBwindow& w, int panel, int caption, CaptionTextMode mode);
// At most maxChars of getCaptionText's first line, in time bounded by them.
QString getCaptionTextHead(ZUBwindow& w, int panel, int caption, CaptionTextMode mode, int maxChars);
// Draws the caption `width` pixels wide and keeps its parts as the caption
// shown (CaptionState).
Picture DoCaptionGfx(ZUBwindow& w, int panel, int caption, int width, bool numbered);

} // namespace zub
