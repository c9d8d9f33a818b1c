#include "navigation/MenuEnabling.h"

#include "captions/LinkForms.h"

namespace zub {

QList<MenuEntry> favouriteEntries(const QList<int>& FavNumb, const QStringList& FavCapt, int shownKey)
{
    QList<MenuEntry> entries;
    entries.reserve(FavNumb.size());
    for (qsizetype i = 1; i < FavNumb.size(); ++i) {
        MenuEntry entry;
        entry.text = FavCapt.value(i);
        if (i <= kNumberedFavourites)
            entry.shortcut = QStringLiteral("Cmd+") + QString::number(i);
        entry.enabled = FavNumb[i] != shownKey;
        entries.append(entry);
    }
    return entries;
}

QList<MenuEntry> historyEntries(const QList<int>& PrevNumb, const QStringList& Prevcapt, int shownKey)
{
    QList<MenuEntry> entries;
    for (qsizetype j = 1; j < PrevNumb.size(); ++j)
        entries.append({ Prevcapt.value(j), QString(), PrevNumb[j] != shownKey });
    return entries;
}

MenuEnabling itemStates(const MenuState& state)
{
    MenuEnabling out;
    const int key = captionKey(state.shown);

    // With nothing shown key 0 meets the placeholder; the caption test
    // keeps that from reading as a favourite.
    const bool favourite = state.FavNumb.contains(key) && state.shown.caption >= 1;
    out.favItemText = favourite ? kRemoveFromFavorites : kAddToFavorites;
    out.favItemShortcut = favourite ? kRemoveShortcut : kAddShortcut;
    out.favItemEnabled = state.shown.caption > 0;

    const qsizetype m = state.PrevNumb.size() - 1;
    for (qsizetype j = 1; j <= m; ++j) {
        // Entry 1 is the newest: there is an older one behind it (Back)
        // unless it is also the last, a newer one before it (Forward)
        // unless it is the first.
        if (state.PrevNumb[j] == key && m > 1) {
            out.back = out.back || j < m;
            out.forward = out.forward || j > 1;
        }
    }

    if (state.shown.nothingShown())
        return out;
    // A link with no form that may leave the program is not offered.
    if (state.CaptionURL.contains(QStringLiteral("http://"), Qt::CaseInsensitive))
        out.openWebLink = webHandOff(state.CaptionURL).has_value();
    else if (state.CaptionURL.contains(QLatin1Char('@')))
        out.copySendEmail = mailHandOff(state.CaptionURL).has_value();
    out.searchMore = state.searchMoreVisible;
    out.copyWholeCaption = true;
    out.saveGfx = true;
    return out;
}

MenuEnabling menuEnabling(const MenuState& state)
{
    MenuEnabling out = itemStates(state);
    const int key = captionKey(state.shown);
    out.favourites = favouriteEntries(state.FavNumb, state.FavCapt, key);
    out.history = historyEntries(state.PrevNumb, state.Prevcapt, key);
    return out;
}

std::optional<int> favouriteKeyAt(const QList<int>& FavNumb, int index)
{
    const int i = index - (kFirstFavouriteIndex - 1);
    if (index < kFirstFavouriteIndex || i >= FavNumb.size())
        return std::nullopt;
    return FavNumb[i];
}

} // namespace zub
