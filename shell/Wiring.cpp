/*
 * Calls each subsystem's wiring in a fixed order, passing the window and the shared menu bar; the
 * context menus take only the window.
 */
#include "shell/Wiring.h"

#include "about/AboutCommand.h"
#include "navigation/ContextMenus.h"
#include "navigation/LinkCopyCommands.h"
#include "navigation/NavigationWiring.h"
#include "prefs/FavouriteCommands.h"
#include "prefs/PrefsCommand.h"
#include "printing/PrintCommands.h"
#include "search/SearchCommands.h"
#include "shell/QuitCommand.h"

namespace zub {

// Every binder runs once per window, from its constructor, before the open event.
void wireSubsystems(ZUBwindow& window, MenuBar1& menuBar)
{
    wireNavigation(window, menuBar);
    wireMenuCommands(window, menuBar);
    wireFavourites(window, menuBar);
    wirePrinting(window, menuBar);
    wireSearch(window, menuBar);
    wirePrefsSheet(window, menuBar);
    wireContextMenus(window);
    wireAbout(window, menuBar);
    wireQuit(window, menuBar);
}

} // namespace zub
