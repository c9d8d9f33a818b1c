#pragma once
// The words every part of the program shares: where a caption lives in the
// archive, which panels exist, the caption-text modes, the line end, the
// defaults a fresh window starts from, and the one way a text is read as a
// number.

#include <QChar>
#include <QString>

#include <functional>
#include <iterator>

namespace zub {

// ---- the archive ----
inline constexpr int kFirstPanel = 1;
inline constexpr int kLastPanel = 500;
// Panels that were never drawn; every step, draw and stored place skips them.
inline constexpr int kMissingPanels[] = { 52, 420, 421 };
// Panels that exist: 500 less the three missing.
inline constexpr int kPanelCount = kLastPanel - static_cast<int>(std::size(kMissingPanels));
// A caption count is at most three decimal digits.
inline constexpr int kMaxCaptionCount = 999;
// The panel whose number names the caption count list ("052.txt").
inline constexpr int kCountListPanel = kMissingPanels[0];

// Panels 1 to 500 less the three that never existed.
constexpr bool panelExists(int panel)
{
    if (panel < kFirstPanel || panel > kLastPanel)
        return false;
    for (int missing : kMissingPanels)
        if (panel == missing)
            return false;
    return true;
}

// ---- a place in the archive ----

// Panel 0 means nothing has been shown yet.
struct Position {
    int panel = 0;
    int caption = 0;
    constexpr bool nothingShown() const { return panel == 0; }
    friend bool operator==(const Position&, const Position&) = default;
};

// The start rule. A command that works on the caption shown (printing,
// searching, the preferences' redraw, the number fields, the steps, a
// random caption) starts, with nothing shown yet, at caption 1 of panel 1;
// one that only acts on it (favourites, Save as PICT) then does nothing,
// testing nothingShown() itself. With `emptyPanel` StartsOver, as the
// preferences' redraw has it, a caption 0 shown (of a panel without
// captions) counts as nothing shown too.
enum class EmptyPanel { Stays, StartsOver };
constexpr Position startPosition(Position shown, EmptyPanel emptyPanel = EmptyPanel::Stays)
{
    const bool startOver = shown.nothingShown() || (emptyPanel == EmptyPanel::StartsOver && shown.caption == 0);
    return startOver ? Position { kFirstPanel, 1 } : shown;
}

// A caption key: panel * 1000 + caption, as favourites and the history
// keep them and the preferences file writes them (six digits).
inline constexpr int kCaptionKeyBase = 1000;
constexpr int captionKey(int panel, int caption) { return panel * kCaptionKeyBase + caption; }
constexpr int captionKey(Position p) { return captionKey(p.panel, p.caption); }
constexpr Position positionOfKey(int key) { return { key / kCaptionKeyBase, key % kCaptionKeyBase }; }

// How many captions a panel has, as the archive tells it.
using CaptionCountFn = std::function<int(int panel)>;

// Three digits, zero-padded, as file names and menu texts write numbers.
QString threeDigits(int n);

// ---- caption text ----

// The platform line end: one line feed, in caption files, in copied text
// and as the key text of Return and Enter.
inline constexpr QChar kLineEnd = QChar(u'\n');

// What getCaptionText hands back for one caption.
// Modes 0 to 2 write notes as the note character when the flag for it is
// set, 3 to 5 always as "o/`"; each triple keeps the mark-up tags, removes
// them, or shows them as "/" and "*".
enum class CaptionTextMode : int {
    NotesTagged = 0,
    NotesPlain = 1,
    Copy = 2,        // copying, favourites and the preferences reader
    Search = 3,      // the search: ASCII notes, tags kept
    AsciiPlain = 4,
    AsciiSigns = 5,
};

// ---- defaults of a fresh window ----
inline const QString kDefaultFont = QStringLiteral("Helvetica");
inline constexpr int kDefaultFontSize = 18;
inline constexpr int kDefaultWindowHeight = 450;
inline constexpr int kMinWindowHeight = 400;
inline constexpr int kMaxWindowHeight = 900;
inline constexpr int kWindowWidth = 600;

// ---- numbers in text ----

// A text read as a decimal number: leading blanks, a sign, digits, a
// fraction and an exponent are read as far as they go; 0 when the text
// spells no number. readDecimal keeps the fraction; readAsNumber drops it
// (toward zero) and keeps the result within the range of int.
double readDecimal(const QString& text);
int readAsNumber(const QString& text);

} // namespace zub
