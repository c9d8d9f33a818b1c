#include "shell/Wiring.h"

#include "navigation/Navigation.h"

namespace zub {

void wireSubsystems(ZUBwindow& window, MenuBar1& menuBar)
{
    wireNavigation(window, menuBar);
}

} // namespace zub
