#pragma once
// One entry of a menu that lists entries made at run time (the Favorites
// and Previous menus), as a rebuild makes it.

#include <QString>

namespace zub {

struct MenuEntry {
    QString text;
    QString shortcut; // menu notation ("Cmd+1"), empty for none
    bool enabled = true;
    friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

} // namespace zub
