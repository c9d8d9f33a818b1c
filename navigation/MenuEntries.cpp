// The menu enabling: item states and the entries of Favorites and Previous.

#include "navigation/MenuEntries.h"

#include "captions/CaptionState.h"
#include "captions/HistoryState.h"
#include "navigation/MenuEnabling.h"
#include "prefs/FavouritesState.h"
#include "shell/ZUBwindow.h"
#include "widgets/EntryMenu.h"
#include "widgets/PictureCanvas.h"

#include <QAction>

namespace zub {

// A new Favorites entry starts with the separator's index and text from the Favorites index
// contract, 1 and "-". It installs itself into the single menu bar.
faventry::faventry()
{
    name = QStringLiteral("faventry");
    autoEnable = true;
    index = 1;
    text = QStringLiteral("-");
    single::MenuBar1()->install(this);
}

// The same as faventry for the Previous menu, where the separator's index is 2.
PrevEntry::PrevEntry()
{
    name = QStringLiteral("PrevEntry");
    autoEnable = true;
    index = 2;
    text = QStringLiteral("-");
    single::MenuBar1()->install(this);
}

namespace {

// Lone items are looked up with index -1. Members of an item array are looked up with their array
// index.
MenuItem& itemOf(MenuBar1& bar, ItemName name)
{
    return bar.itemNamed(QLatin1String(name.name), name.index);
}

void setEnabled(MenuBar1& bar, ItemName name, bool enabled)
{
    itemOf(bar, name).action->setEnabled(enabled);
}

EntryMenu& entryMenu(MenuBar1& bar, const char* titleName)
{
    // qobject_cast gives null both for a missing menu and for a menu that is not an EntryMenu.
    // qFatal stops the program on either, so callers never receive a null.
    auto* menu = qobject_cast<EntryMenu*>(bar.menuNamed(QLatin1String(titleName)));
    if (!menu)
        qFatal("The menu bar has no entry menu named %s", titleName);
    return *menu;
}

// Lists a menu's entries anew when what they are made from has changed
// since its last listing; `objects` then names the entry objects in it.
void listEntries(EntryMenu& menu, EntrySource source, int firstIndex, QList<MenuItem*>& objects,
                 QList<MenuEntry> (*entries)(const QList<int>&, const QStringList&, int))
{
    // The shown key is part of the source. Showing another caption therefore lists the entries
    // again, because each entry's enabled state depends on that key.
    if (menu.listedFrom != source) {
        menu.listEntries(entries(source.keys, source.labels, source.shownKey), firstIndex);
        menu.listedFrom = std::move(source);
    }
    // The leading nullptr keeps the lists 1-based, matching their placeholder element 0. So
    // objects[i] is entry i.
    objects = QList<MenuItem*> { nullptr } + menu.entryObjects();
}

} // namespace

void wireEntryMenus(MenuBar1& bar)
{
    // Both entry factories make a new object for each entry, and closing an entry hands it to
    // bar.closeItem. The bar must outlive both menus, since the lambdas hold it by reference.
    entryMenu(bar, enabled::favouritesMenu)
        .setEntryObjects([] { return new faventry; }, [&bar](MenuItem* item) { bar.closeItem(item); });
    entryMenu(bar, enabled::historyMenu)
        .setEntryObjects([] { return new PrevEntry; }, [&bar](MenuItem* item) { bar.closeItem(item); });
}

void Event_EnableMenuItems(ZUBwindow& w)
{
    MenuBar1& bar = *single::MenuBar1();
    // The platform's part: every built item as its auto-enable flag says.
    for (MenuItem* it : bar.items())
        if (!it->isTitle && it->action)
            it->action->setEnabled(it->autoEnable);

    // FavCapt and Prevcapt stay at their placeholders because itemStates does not read them. The
    // entries are made from the window's own lists further down.
    MenuState state;
    state.shown = w.shown.position;
    state.FavNumb = w.favs.FavNumb;
    state.PrevNumb = w.history.PrevNumb;
    state.CaptionURL = w.shown.CaptionURL;
    state.searchMoreVisible = !w.SearchMore->isHidden();
    // itemStates is used here rather than menuEnabling, so entries are rebuilt only when
    // listEntries finds their source changed.
    const MenuEnabling e = itemStates(state);
    const int key = captionKey(state.shown);

    MenuItem& favItem = itemOf(bar, enabled::favItem);
    // Text and shortcut are written only when they differ. For example, a shown favourite gets
    // "Remove from Favorites" with "Cmd+Option+M", and any other caption gets "Add to Favorites"
    // with "Cmd+M".
    if (favItem.text != e.favItemText) {
        favItem.text = e.favItemText;
        favItem.action->setText(e.favItemText);
    }
    if (favItem.shortcut != e.favItemShortcut) {
        favItem.shortcut = e.favItemShortcut;
        favItem.action->setShortcut(shortcutFromText(e.favItemShortcut));
    }
    favItem.action->setEnabled(e.favItemEnabled);
    listEntries(entryMenu(bar, enabled::favouritesMenu), { w.favs.FavNumb, w.favs.FavCapt, key },
                kFirstFavouriteIndex, w.favs.FavmenuItem, &favouriteEntries);
    listEntries(entryMenu(bar, enabled::historyMenu), { w.history.PrevNumb, w.history.Prevcapt, key },
                kFirstHistoryIndex, w.history.prevMenuItem, &historyEntries);

    // Back, Forward and the six lone items replace the auto-enable state set at the top.
    setEnabled(bar, enabled::back, e.back);
    setEnabled(bar, enabled::forward, e.forward);
    setEnabled(bar, enabled::openWebLink, e.openWebLink);
    setEnabled(bar, enabled::copySendEmail, e.copySendEmail);
    setEnabled(bar, enabled::searchMore, e.searchMore);
    setEnabled(bar, enabled::copyWholeCaption, e.copyWholeCaption);
    setEnabled(bar, enabled::saveGfx, e.saveGfx);
    setEnabled(bar, enabled::search, e.search);
}

} // namespace zub
