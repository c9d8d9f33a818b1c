#pragma once
// The main window's print and save commands: "Print Setup...", "Print with
// Options..." (through the print options sheet), "Print this Panel/Caption"
// and "Save as PICT".

namespace zub {

class MenuBar1;
class ZUBwindow;

// Binds the four File menu items.
void wirePrinting(ZUBwindow& w, MenuBar1& bar);

// Prints captions `first` to `last` of the panel shown (all of them when
// either is below 1), labelled with `panel`, with the option bits `options`.
void PrintSpecial(ZUBwindow& w, int panel, int first, int last, int options);

// "Save as PICT": the panel and the caption shown, with the rights notice,
// as a picture file on the desktop; nothing with nothing shown.
// ZUBwindow::SaveGraphicsFile forwards here (the context menus offer it too).
void SaveGraphicsFile(ZUBwindow& w);

bool _FilePrintSetup_Action(ZUBwindow& w);
bool _FilePrintwithOptions_Action(ZUBwindow& w);
bool _FilePrintthisPanelCaption_Action(ZUBwindow& w);
bool _FileSaveGfx_Action(ZUBwindow& w);

} // namespace zub
