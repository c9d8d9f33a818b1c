#pragma once
// Widget-free rules of the menu enabling: from the state the window holds
// to the text, shortcut and enabled state of every item that depends on it,
// and the entries of the Favorites and Previous menus.
//
// Index contract of the two item arrays, as the handlers receive it:
//   Favorites: 0 the add/remove item, 1 the separator, k >= 2 favourite k - 1.
//   Previous:  0 "Back", 1 "Forward", 2 the separator, k >= 3 history entry k - 2.

#include "shell/Vocabulary.h"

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

// One entry made at a rebuild.
struct MenuEntry {
    QString text;
    QString shortcut; // menu notation ("Cmd+1"), empty for none
    bool enabled = true;
    friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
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

inline const QString kAddToFavorites = QStringLiteral("Add to Favorites");
inline const QString kRemoveFromFavorites = QStringLiteral("Remove from Favorites");
inline const QString kAddShortcut = QStringLiteral("Cmd+M");
inline const QString kRemoveShortcut = QStringLiteral("Cmd+Option+M");

MenuEnabling menuEnabling(const MenuState& state);

// The favourite's key behind a Favorites index (from kFirstFavouriteIndex
// on); nothing for item 0, the separator or an index past the list.
std::optional<int> favouriteKeyAt(const QList<int>& FavNumb, int index);

} // namespace zub
