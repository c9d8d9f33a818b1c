#pragma once
// The favourites list, without widgets: three parallel lists (keys, menu
// labels, times of adding), each with a placeholder element 0, changed
// only by the toggle below and the preferences reader. No limit on the
// number of favourites.

#include "foundation/Vocabulary.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace zub {

struct FavouriteLists {
    QList<int>& FavNumb;
    QStringList& FavCapt;
    QList<double>& favDate;
};

// The removal dialog: no title, caution icon, "Don't Remove" the default.
inline const QString kFavRemoveMessage = QStringLiteral("This Caption is currently in your Favorites List");
inline const QString kFavRemoveExplanation = QStringLiteral("You can remove it. Or not. ");
inline const QString kFavKeepButton = QStringLiteral("Don't Remove");
inline const QString kFavRemoveButton = QStringLiteral("Remove");

// Index of the favourite with that key (1 to n), -1 when it is none.
int favouriteIndex(const QList<int>& FavNumb, int key);

// Appends a favourite to all three lists. The time is kept as whole
// seconds, never negative, as the preferences file stores it.
void appendFavourite(FavouriteLists lists, int key, const QString& label, double nowSeconds);

// Takes favourite i (1 to n) out of all three lists; the ones behind it
// move up. An index that names no favourite changes nothing.
void removeFavourite(FavouriteLists lists, int i);

enum class FavToggle { NothingShown, Added, Removed, Kept };

struct FavToggleCalls {
    // The favourite form of the caption label for a new favourite.
    std::function<QString(int panel, int caption)> label;
    std::function<double()> now;
    // Shows the removal dialog; true when "Remove" was pressed.
    std::function<bool()> confirmRemoval;
};

// FavsAdd's list work: nothing with nothing shown (panel 0); a caption
// that is no favourite is appended silently; a favourite is removed only
// when the removal dialog says so.
FavToggle toggleFavourite(FavouriteLists lists, Position at, const FavToggleCalls& calls);

// The removal dialog through the platform seam.
bool confirmFavouriteRemoval();

} // namespace zub
