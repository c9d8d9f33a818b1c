#include "prefs/Favourites.h"

#include "platform/Platform.h"
#include "prefs/PrefsLines.h"

#include <cmath>

namespace zub {

namespace {

// Keeps the three lists parallel with their placeholder, whatever they
// were handed: a list shorter than the keys is padded.
void alignLists(FavouriteLists lists)
{
    if (lists.FavNumb.isEmpty())
        lists.FavNumb.append(0);
    while (lists.FavCapt.size() < lists.FavNumb.size())
        lists.FavCapt.append(QString());
    while (lists.favDate.size() < lists.FavNumb.size())
        lists.favDate.append(0.0);
}

} // namespace

int favouriteIndex(const QList<int>& FavNumb, int key)
{
    return static_cast<int>(FavNumb.indexOf(key, 1));
}

void appendFavourite(FavouriteLists lists, int key, const QString& label, double nowSeconds)
{
    alignLists(lists);
    const double seconds = storedFavouriteTime(nowSeconds);
    // New entries go behind the last key, so all three stay parallel.
    const qsizetype at = lists.FavNumb.size();
    lists.FavCapt.insert(at, label);
    lists.FavNumb.append(key);
    lists.favDate.insert(at, seconds);
}

void removeFavourite(FavouriteLists lists, int i)
{
    if (i < 1 || i >= lists.FavNumb.size())
        return;
    if (i < lists.FavCapt.size())
        lists.FavCapt.removeAt(i);
    lists.FavNumb.removeAt(i);
    if (i < lists.favDate.size())
        lists.favDate.removeAt(i);
}

FavToggle toggleFavourite(FavouriteLists lists, Position at, const FavToggleCalls& calls)
{
    if (at.nothingShown())
        return FavToggle::NothingShown;
    const int key = captionKey(at);
    const int i = favouriteIndex(lists.FavNumb, key);
    if (i < 1) {
        appendFavourite(lists, key, calls.label(at.panel, at.caption), calls.now());
        return FavToggle::Added;
    }
    if (!calls.confirmRemoval())
        return FavToggle::Kept;
    removeFavourite(lists, i);
    return FavToggle::Removed;
}

bool confirmFavouriteRemoval()
{
    // Button 1, the default, keeps the favourite.
    return platform().messageDialog(kFavRemoveMessage, kFavRemoveExplanation, kFavKeepButton, kFavRemoveButton)
        == 2;
}

} // namespace zub
