#include "shell/Wiring.h"

#include "navigation/Navigation.h"
#include "search/Search.h"

namespace zub {

void wireSubsystems(ZUBwindow& window, MenuBar1& menuBar)
{
    wireNavigation(window, menuBar);
    wireSearch(window, menuBar);
}

} // namespace zub
