#pragma once
// The main window's search commands: the Search button and "Search" item
// open the search sheet and search when it is confirmed; the Search More
// button and "Search More" item continue after the caption shown.

namespace zub {

class MenuBar1;
class ZUBwindow;

// Binds the two search buttons and the two File menu items.
void wireSearch(ZUBwindow& w, MenuBar1& bar);

// Shows the search sheet over the window, preset from the search settings,
// and searches when it was confirmed. The caption's context menu calls it
// after presetting the terms and one part.
void searchThroughSheet(ZUBwindow& w);

// Has the search text of the whole archive read and prepared on helper
// threads from now on, while the window goes on as before, so that the
// first search finds it ready; a search started meanwhile takes over what
// is not done yet. The start calls it once the window has been drawn.
void prepareSearch(ZUBwindow& w);

// The walk from the search settings, with its hit or no-hit ending: the
// hit is shown and Search More offered; no hit is heard and Search More
// hidden. ZUBwindow::goSearch forwards here.
void goSearch(ZUBwindow& w);

bool SearchButton_MouseDown(ZUBwindow& w, int x, int y);
bool _FileSearch_Action(ZUBwindow& w);
bool SearchMore_MouseDown(ZUBwindow& w, int x, int y);
bool _FileSearchMore_Action(ZUBwindow& w);

} // namespace zub
