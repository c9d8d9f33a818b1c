#pragma once
// Widget-free rules of the menu enabling: from the state the window holds
// to the text, shortcut and enabled state of every item that depends on it,
// and the entries of the Favorites and Previous menus.
//
// Index contract of the two item arrays, as the handlers receive it:
//   Favorites: 0 the add/remove item, 1 the separator, k >= 2 favourite k - 1.
//   Previous:  0 "Back", 1 "Forward", 2 the separator, k >= 3 history entry k - 2.

#include "foundation/Vocabulary.h"
#include "widgets/MenuEntry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zub {

// Index of the first favourite entry in the Favorites item array.
inline constexpr int kFirstFavouriteIndex = 2;
// Index of the first history entry in the Previous item array.
inline constexpr int kFirstHistoryIndex = 3;
inline constexpr int kBackIndex = 0;
inline constexpr int kForwardIndex = 1;
// Favourites 1 to 9 get "Cmd+1" to "Cmd+9".
inline constexpr int kNumberedFavourites = 9;

// What the enabling reads. The lists keep their placeholder element 0.
struct MenuState {
    Position shown;               // CurrentPanelNum, CurrentCaptNum
    QList<int> FavNumb { 0 };
    QStringList FavCapt { QString() };
    QList<int> PrevNumb { 0 };
    QStringList Prevcapt { QString() };
    QString CaptionURL;
    bool searchMoreVisible = false; // the SearchMore button is visible
};

struct MenuEnabling {
    // Favorites item 0.
    QString favItemText;
    QString favItemShortcut;
    bool favItemEnabled = false;
    // Entries below the separators, in menu order: favourite i is
    // favourites[i - 1], history entry j is history[j - 1].
    QList<MenuEntry> favourites;
    QList<MenuEntry> history;
    bool back = false;
    bool forward = false;
    bool openWebLink = false;      // FileOpenWebLink: only for a link that can be handed over
    bool copySendEmail = false;    // FilecopycaptionsendEMail: the same
    bool searchMore = false;       // FileSearchMore
    bool copyWholeCaption = false; // EditCopyWholeCaption
    bool saveGfx = false;          // FileSaveGfx
    // FileSearch: the search starts at panel 1 caption 1 by itself when
    // nothing is shown, and the search button's help tag promises Cmd-F, so
    // it is available whenever the menus are.
    bool search = true;
};

// An item of the menu bar by its name and, for a member of an item array,
// its index (-1 for a lone item).
struct ItemName {
    const char* name;
    int index = -1;
};

// Every item and menu the enabling sets, by the names the menu bar has.
namespace enabled {
inline constexpr ItemName favItem { "favEntry", 0 };
inline constexpr ItemName back { "PrevEntry", kBackIndex };
inline constexpr ItemName forward { "PrevEntry", kForwardIndex };
inline constexpr ItemName openWebLink { "FileOpenWebLink" };
inline constexpr ItemName copySendEmail { "FilecopycaptionsendEMail" };
inline constexpr ItemName searchMore { "FileSearchMore" };
inline constexpr ItemName copyWholeCaption { "EditCopyWholeCaption" };
inline constexpr ItemName saveGfx { "FileSaveGfx" };
inline constexpr ItemName search { "FileSearch" };
inline constexpr ItemName items[] = { favItem, back, forward, openWebLink, copySendEmail,
                                      searchMore, copyWholeCaption, saveGfx, search };
// The menus whose entries it lists, by their title items' names.
inline constexpr const char* favouritesMenu = "FavoritesMenu";
inline constexpr const char* historyMenu = "PreviousMenu";
} // namespace enabled

inline const QString kAddToFavorites = QStringLiteral("Add to Favorites");
inline const QString kRemoveFromFavorites = QStringLiteral("Remove from Favorites");
inline const QString kAddShortcut = QStringLiteral("Cmd+M");
inline const QString kRemoveShortcut = QStringLiteral("Cmd+Option+M");

// Everything the enabling sets: the item states and both menus' entries.
MenuEnabling menuEnabling(const MenuState& state);
// The same without the entries, which need making only when what they are
// made from has changed.
MenuEnabling itemStates(const MenuState& state);

// The Favorites entries (favourite i as entries[i - 1]) and the Previous
// entries, for the caption key shown.
QList<MenuEntry> favouriteEntries(const QList<int>& FavNumb, const QStringList& FavCapt, int shownKey);
QList<MenuEntry> historyEntries(const QList<int>& PrevNumb, const QStringList& Prevcapt, int shownKey);

// The favourite's key behind a Favorites index (from kFirstFavouriteIndex
// on); nothing for item 0, the separator or an index past the list.
std::optional<int> favouriteKeyAt(const QList<int>& FavNumb, int index);

} // namespace zub
