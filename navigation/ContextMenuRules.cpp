/*
 * Turns a contextual click on the caption into menu item texts, and a chosen item's text back into
 * an action, without any widgets. contextHitEntry finds the word-position entry under the click,
 * entryItems builds that entry's items, and captionMenuItems adds the three caption commands after
 * them. decideContextAction reads a chosen text back in a fixed order, and quotedPart recovers the
 * word between its quotes. contextItemActs lets the two link actions act only when CaptionURL has
 * the form they need.
 */
#include "navigation/ContextMenuRules.h"

#include "captions/CaptionText.h"
#include "captions/LinkForms.h"
#include "foundation/Vocabulary.h"

#include <algorithm>

namespace zub {

namespace {

const QString kWebPrefix = QStringLiteral("http://");

QString quoted(const QString& word)
{
    return u'"' + word + u'"';
}

bool startsWithNoCase(const QString& text, const QString& prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

bool equalNoCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// punctTrim modes: the submitter keeps trailing punctuation ("Name!").
constexpr int kTrimStart = 0;
constexpr int kTrimBothEnds = 2;

} // namespace

int contextHitEntry(const WordPositions& table, int x, int y, int scrollValue)
{
    if (x < 0 || y < 0)
        return -1;
    // Widened to long long so that a large scroll value added to y cannot overflow int; the
    // click's row within the whole caption is the click row plus the rows scrolled away.
    const long long row = static_cast<long long>(y) + scrollValue;
    // The three lists are walked only as far as the shortest, so lists of different lengths are
    // never read past an end.
    const qsizetype count = std::min({ table.x.size(), table.y.size(), table.text.size() });
    for (qsizetype i = 0; i < count; ++i) {
        // Entries are in reading order, so the first one that ends right of and below the click is
        // the word under it: with x {50, 120}, y {20, 20} and an unscrolled click at (60, 10),
        // entry 0 fails 60 < 50 and entry 1 is hit.
        if (x < table.x[i] && row < table.y[i])
            return static_cast<int>(i);
    }
    return -1;
}

QString favouritesItemText(const QList<int>& FavNumb, int panel, int caption)
{
    const int key = captionKey(panel, caption);
    // Element 0 is the placeholder, so the search starts at 1, or at the end for an empty list;
    // panel 7, caption 3 looks for key 7003.
    const bool found = std::find(FavNumb.begin() + std::min<qsizetype>(1, FavNumb.size()), FavNumb.end(), key)
        != FavNumb.end();
    return found ? QStringLiteral("Remove from Favorites") : QStringLiteral("Add to Favorites");
}

QStringList entryItems(const QStringList& wordPosW, int hit)
{
    const int last = static_cast<int>(wordPosW.size()) - 1;
    // Covers -1 from contextHitEntry, and an empty table, where last is -1.
    if (hit < 0 || hit > last)
        return {};
    const QString& entry = wordPosW[hit];
    // Every entry before the last two is a caption word: with five entries, hits 0 to 2 are words,
    // 3 is the submitter and 4 is the link.
    if (hit < last - 1) {
        const QString w = quoted(punctTrim(entry, kTrimBothEnds));
        return { QStringLiteral("Search for ") + w, QStringLiteral("Copy ") + w };
    }
    if (hit == last - 1) {
        const QString w = quoted(punctTrim(entry, kTrimStart));
        return { QStringLiteral("Search for Submitter ") + w, QStringLiteral("Copy ") + w };
    }
    // A link line that was not drawn gets no items at all, so the menu holds only the caption
    // commands.
    if (entry == kNoUrlEntry)
        return {};
    const QString w = quoted(entry);
    QStringList items { QStringLiteral("Search for URL ") + w, QStringLiteral("Copy ") + w };
    if (startsWithNoCase(entry, kWebPrefix))
        items.append(QStringLiteral("Go to ") + w);
    else
        items.append(QStringLiteral("E-mail ") + w + QStringLiteral(" (not recommended)"));
    return items;
}

QStringList captionCommandItems(const QString& favouritesItem)
{
    return { QStringLiteral("Copy Caption"), favouritesItem, QStringLiteral("Save as PICT") };
}

QStringList captionMenuItems(const WordPositions& table, int x, int y, int scrollValue,
                             const QString& favouritesItem)
{
    return entryItems(table.text, contextHitEntry(table, x, y, scrollValue))
        + captionCommandItems(favouritesItem);
}

QString quotedPart(const QString& text)
{
    const qsizetype open = text.indexOf(u'"');
    if (open < 0)
        return {};
    // Search for "Name!" gives Name!; a text with only one quote gives everything after that
    // quote.
    const qsizetype close = text.indexOf(u'"', open + 1);
    return close < 0 ? text.mid(open + 1) : text.mid(open + 1, close - open - 1);
}

ContextDecision decideContextAction(const QString& itemText)
{
    const QString& t = itemText;
    if (equalNoCase(t, QStringLiteral("copy caption")))
        return { ContextAction::CopyCaption, {}, {} };
    // Add and Remove both end in favorites, so a single test serves both texts.
    if (equalNoCase(t.right(9), QStringLiteral("favorites")))
        return { ContextAction::Favourites, {}, {} };
    if (equalNoCase(t.left(6), QStringLiteral("E-mail")))
        return { ContextAction::Email, {}, {} };
    if (equalNoCase(t.left(6), QStringLiteral("Go to ")))
        return { ContextAction::GoTo, {}, {} };
    // The quote in the prefix keeps a word's Copy item apart from Copy Caption.
    if (equalNoCase(t.left(6), QStringLiteral("copy \"")))
        return { ContextAction::CopyQuoted, quotedPart(t), {} };
    // Word, submitter and link searches share this prefix. A word search never matches the
    // 14-character tests, because its twelfth character is a quote.
    if (equalNoCase(t.left(11), QStringLiteral("search for "))) {
        SearchPart part = SearchPart::Captions;
        if (equalNoCase(t.left(14), QStringLiteral("search for sub")))
            part = SearchPart::Submitters;
        else if (equalNoCase(t.left(14), QStringLiteral("search for URL")))
            part = SearchPart::Links;
        return { ContextAction::Search, quotedPart(t), part };
    }
    if (equalNoCase(t, QStringLiteral("Save as PICT")))
        return { ContextAction::Save, {}, {} };
    // Any other text, including the empty text of a null item, leaves the action as None.
    return {};
}

bool emailActionAllowed(const QString& CaptionURL)
{
    // indexOf above 0 rejects an address that has no @ and one that begins with @; the hand-off
    // must also give a form.
    return CaptionURL.indexOf(u'@') > 0 && mailHandOff(CaptionURL);
}

bool webActionAllowed(const QString& CaptionURL)
{
    return startsWithNoCase(CaptionURL, kWebPrefix) && webHandOff(CaptionURL);
}

bool contextItemActs(const QString& itemText, const QString& CaptionURL)
{
    // Only the two link actions depend on the link; every other item stays enabled.
    switch (decideContextAction(itemText).action) {
    case ContextAction::Email: return emailActionAllowed(CaptionURL);
    case ContextAction::GoTo: return webActionAllowed(CaptionURL);
    default: return true;
    }
}

} // namespace zub
