#pragma once
// The context menus of the panel picture and the caption area: copy,
// favourite and save for the caption shown, and in front of them, on the
// caption, search, copy and link items for the word under the pointer.

class QAction;
class QMenu;

namespace zub {

class ZUBwindow;

// Binds both canvases' context menus.
void wireContextMenus(ZUBwindow& w);

// Fill the menu the platform passes in, anew at every contextual click.
bool ZUBpanel_ConstructContextualMenu(ZUBwindow& w, QMenu& base, int x, int y);
bool CaptCanv_ConstructContextualMenu(ZUBwindow& w, QMenu& base, int x, int y);

// Act on the chosen item, told by its text alone.
bool ZUBpanel_ContextualMenuAction(ZUBwindow& w, QAction* hitItem);
bool CaptCanv_ContextualMenuAction(ZUBwindow& w, QAction* hitItem);

} // namespace zub
