#pragma once
// Widget-free rules of the preferences file: its defaults, the lines the
// writer writes, the reader's rules and the font check.

#include "foundation/Vocabulary.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zub {

// The latest time fifteen digits hold.
inline constexpr double kLatestFavouriteTime = 999999999999999.0;

// A favourite's time as the file keeps it: whole seconds from 0 to
// kLatestFavouriteTime, whatever the clock or a damaged file gave.
double storedFavouriteTime(double seconds);

struct Favourite {
    int key = 0;       // captionKey(panel, caption)
    double time = 0.0; // favDate: when it was added, in date seconds
    friend bool operator==(const Favourite&, const Favourite&) = default;
};

// What the file stores. The favourites are the entries only (no
// placeholder), in list order.
struct PrefsData {
    int RAMusage = 0;
    bool prefSounds = true;
    bool PrefReplaceMusicNote = true;
    bool prefShowURL = false;
    bool prefRemWinSize = false;
    int windowHeight = 450;
    bool prefRemcaption = false;
    int panel = 0;   // CurrentPanelNum
    int caption = 0; // CurrentCaptNum
    QString CurrentFont = QStringLiteral("Helvetica");
    int CurrentSize = 18;
    QList<Favourite> favourites;
    // "<fav=" and "<caption=" lines the count list of this run does not
    // know: kept as read and written back, so that a damaged archive does
    // not cost what the user saved.
    QStringList unusedLines;
};

// The defaults set at every start, file or no file. RAMusage, the position
// and the favourites keep what they hold. The note flag follows the system
// version: answered and below 0x1000 gives false, otherwise true.
void applyPrefsDefaults(PrefsData& data, std::optional<int> systemVersion);

// The file's lines in the writer's order, without line ends. A kept
// "<caption=" line stands in for the caption line when prefRemcaption is
// off; kept "<fav=" lines follow the favourites.
QStringList prefsLines(const PrefsData& data);

// The lines joined into file text, each ended by a line feed.
QString prefsText(const PrefsData& data);

// File text split into lines at carriage returns, line feeds and the pair
// of both.
QStringList prefsTextLines(const QString& text);

// Label of a favourite, made by the window from the caption's text, with
// the caption-file cache mode read so far in force while its file is read.
using FavouriteLabelFn = std::function<QString(int panel, int caption, int RAMusage)>;

struct PrefsReadResult {
    PrefsData data;                  // the state after the lines
    std::optional<int> heightToSet;  // the last "<winsize=" height above 450
    bool captionRejected = false;    // the last "<caption=" line was refused
    QStringList favouriteLabels;     // one per favourite appended, in order
    int favouritesSkipped = 0;       // "<fav=" lines naming no caption
};

// Reads the lines of an opened file into the state: the four flags start
// false, then each line is tried against the rules in order (first match
// wins, letter case ignored). "<fav=" lines whose panel does not exist or
// whose caption lies outside 1..count(panel) are skipped, and so is a
// "<caption=" line with a caption below 1: the window could not show them.
// Those naming an existing panel and a caption of 1..kMaxCaptionCount go to
// unusedLines (for "<caption=" only the last line's, when refused): another
// count list may know them.
PrefsReadResult readPrefsLines(const QStringList& lines, const PrefsData& start,
                               const CaptionCountFn& numberOfCaptions,
                               const FavouriteLabelFn& makeLabel);

// Text sizes a preferences file may set; others fall back to 18.
inline constexpr int kSmallestTextSize = 4;
inline constexpr int kLargestTextSize = 96;

// After a file was read: a font that is not installed (compared without
// regard to case) becomes "Helvetica" 18; a size outside the range above
// becomes 18.
void prefsFontCheck(PrefsData& data, const QStringList& installedFonts);

} // namespace zub
