#pragma once
// Widget-free rules of the two context menus: which word-position entry a
// contextual click on the caption hits, the item texts offered for it, and
// what a chosen item does, told by its text alone (letter case ignored),
// since the items carry nothing else.

#include <QList>
#include <QString>
#include <QStringList>

namespace zub {

// The word-position table of the last caption drawing: one entry per
// caption word, then the submitter entry, then the link entry or "noURL".
struct WordPositions {
    const QList<int>& x;     // wordPosX: right end
    const QList<int>& y;     // WordPosY: bottom of the line
    const QStringList& text; // wordPosW
};

// The text of the link entry when no link line was drawn.
inline const QString kNoUrlEntry = QStringLiteral("noURL");

// The entry hit by a click at (x, y) in the caption area with the caption
// scrolled by `scrollValue` rows: the first entry, in table order, whose
// right end and line bottom both lie strictly beyond the click. -1 for no
// hit: a click left of or above the area, an empty table, or nothing beyond.
int contextHitEntry(const WordPositions& table, int x, int y, int scrollValue);

// "Add to Favorites", or "Remove from Favorites" when the caption key
// panel*1000+caption is among the favourites (element 0 is a placeholder).
QString favouritesItemText(const QList<int>& FavNumb, int panel, int caption);

// The items about entry `hit` of the table (none for -1 or "noURL").
QStringList entryItems(const QStringList& wordPosW, int hit);

// The three items both menus end with.
QStringList captionCommandItems(const QString& favouritesItem);

// The whole caption menu for a click at (x, y).
QStringList captionMenuItems(const WordPositions& table, int x, int y, int scrollValue,
                             const QString& favouritesItem);

enum class ContextAction {
    None,         // no test holds
    CopyCaption,  // the clipboard text becomes currentCaptPlain
    Favourites,   // FavsAdd on the caption shown
    Email,        // the link's e-mail action, when CaptionURL is an address
    GoTo,         // the link's web action, when CaptionURL is a web address
    CopyQuoted,   // the clipboard text becomes the quoted part
    Search,       // the search sheet with the quoted part and one part preset
    Save,         // SaveGraphicsFile, when a caption is shown
};

// Which caption parts a context-menu search looks in.
enum class SearchPart { Captions, Submitters, Links };

struct ContextDecision {
    ContextAction action = ContextAction::None;
    QString quoted;                          // CopyQuoted and Search
    SearchPart part = SearchPart::Captions;  // Search
};

// Tests the chosen item's text in the menus' order; the first test that
// holds decides.
ContextDecision decideContextAction(const QString& itemText);

// The part of a text between its first and second double quote; from the
// first to the end when there is no second one, empty without any.
QString quotedPart(const QString& text);

// Whether the link of the caption shown allows each link action: the form
// the action asks for, and a form in which the link may be handed over.
bool emailActionAllowed(const QString& CaptionURL); // "@" after the first character
bool webActionAllowed(const QString& CaptionURL);   // begins with "http://"

// Whether an item can act on the caption shown: "E-mail" and "Go to" only
// when their link action is allowed; they are offered disabled otherwise,
// rather than doing nothing when chosen. Every other item can.
bool contextItemActs(const QString& itemText, const QString& CaptionURL);

} // namespace zub
