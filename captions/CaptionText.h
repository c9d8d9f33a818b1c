#pragma once
// The caption line format: caption text, "<*>", submitter part (a plain
// "--Name" or a link mark <="LINK">Name), with italic/bold mark-up and music
// notes written as "o/~", "o/`", "o/\"" or "o/". Nothing here touches a widget
// or a file; the main window wraps these rules.

#include "foundation/Vocabulary.h"

#include <QChar>
#include <QString>
#include <QStringView>

namespace zub {

// The note character: beamed eighth notes.
inline constexpr QChar kNoteChar = QChar(0x266B);
// The note as plain ASCII: o, solidus, grave accent.
inline const QString kAsciiNote = QStringLiteral("o/`");

struct CaptionLineParts {
    QString captionText;   // before the first "<*>", the whole line without one
    QString submitterPart; // between the first and a second "<*>", empty without one
};

// Splits a caption line at its first "<*>"; anything after a second "<*>" is dropped.
CaptionLineParts splitCaptionLine(const QString& line);

// The same pieces, as views into the line: nothing is copied.
struct CaptionLineViews {
    QStringView captionText;
    QStringView submitterPart;
};
CaptionLineViews splitCaptionLineViews(QStringView line);

struct SubmitterParts {
    bool hasLink = false; // the part holds a link mark
    QString name;         // text after the mark, as written (plain form: the whole part)
    QString link;         // raw text inside the mark, not normalised
};

// Reads a submitter part. The mark starts at the first <=" ; the link runs
// from that double quote to the first "> found from it on (the quote itself
// included, so <=">Name has an empty link), and the name is what follows.
// A mark without its closing "> is read as a link running to the end of the
// part with an empty name: the writer clearly meant a link, and nothing of
// the part is lost from view.
// In the plain form `name` is the part unchanged (callers decide about "--").
SubmitterParts parseSubmitterPart(const QString& part);

// A link whose first seven characters are "mailto:" in any letter case.
bool isEmailLink(const QString& link);

// Normalises a link: an e-mail link is untouched (or loses its first seven
// characters when `stripMailto`); any other link gets every backslash turned
// into "/" and "http://" in front unless it starts with that in any case.
QString normaliseLink(const QString& link, bool stripMailto);

// Replaces every note form ("o/~", "o/`", "o/\"", then a bare "o/"; the o in
// either case) by `target`, each form yielding exactly one target.
QString replaceNoteForms(const QString& text, const QString& target);
QString replaceNoteForms(QStringView text, QStringView target);

// Mark-up steps over a whole text; tags match in any letter case. Each
// replaces the four tags one after another, as four text replacements
// would (what one leaves can join into the next), in time linear in the
// text.
QString removeMarkup(const QString& text);       // drops <i> </i> <b> </b>
QString markupToSigns(const QString& text);      // italic tags to "/", bold tags to "*"
QString markupToStyleCodes(const QString& text); // <i>=1 </i>=2 <b>=3 </b>=4

// Every `from` replaced by `to`, in time linear in the text.
QString replaceChar(const QString& text, QChar from, QStringView to);

// Archive text made safe for the layout, whose style marks are control
// codes: a tab becomes a blank, every other control character goes.
QString withoutControlCodes(const QString& text);

// getCaptionText for one caption line already taken from its file: the
// caption text, a line end, the name and, when there is a link, a line end
// and the link. `mode` 0..5 as documented; below 0 acts as 0, above 5 as 3.
QString captionText(QStringView line, int mode, bool replaceMusicNote);

// The first line of captionText(line, mode, replaceMusicNote), cut to at
// most `maxChars` characters, in time bounded by `maxChars` and not by the
// caption's length: what a label needs of a caption of any size.
QString captionTextHead(QStringView line, int mode, bool replaceMusicNote, qsizetype maxChars);

// The same for the named modes.
inline QString captionText(QStringView line, CaptionTextMode mode, bool replaceMusicNote)
{
    return captionText(line, static_cast<int>(mode), replaceMusicNote);
}
inline QString captionTextHead(QStringView line, CaptionTextMode mode, bool replaceMusicNote, qsizetype maxChars)
{
    return captionTextHead(line, static_cast<int>(mode), replaceMusicNote, maxChars);
}

// Strips punctuation (33 characters) from the start (mode 0), the end
// (mode 1 and above) or both ends (mode 2); negative modes leave the word.
QString punctTrim(const QString& word, int mode);

} // namespace zub
