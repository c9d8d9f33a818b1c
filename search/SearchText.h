#pragma once
// The text the caption search scans, and the caption texts it tests, all as
// case-folded UTF-8, so that every test is a plain byte compare (see
// FoldedFind.h). A panel's text is kept as its file was written, only
// folded: the panel test needs the whole file with its note forms read as
// the ASCII note, the caption test needs each caption line read as
// getCaptionText reads it in the search's mode, and both are had from the
// one folded text (the note forms are dealt with where they can matter).
//
// Folding commutes with everything the caption text does to a line: the
// separator, the link mark, "--", "mailto:" and "http://" are ASCII that no
// other character folds to, and the two schemes are compared in any letter
// case anyway. So reading a folded line gives the folded caption text.

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <string>
#include <string_view>

namespace zub {

// A caption file's MacRoman bytes as the search reads them, in one pass:
// every carriage return made the line end, every character case-folded and
// written as UTF-8. The same bytes as foldedUtf8(captionFileText(bytes)).
QByteArray foldedCaptionFile(QByteArrayView macRoman);
// The same in two steps, for memory found by the caller: the size of the
// folded text, then the text written to `out`, which holds that many bytes.
qsizetype foldedCaptionFileSize(QByteArrayView macRoman);
void foldCaptionFile(QByteArrayView macRoman, char* out);

// Text as folded UTF-8, each code point folded as foldCase does. Half a
// surrogate pair becomes the byte 0xFF, which valid UTF-8 never holds, so
// no term (always valid UTF-8 here) is found across it.
QByteArray foldedUtf8(QStringView text);

// Whether folded text holds a note form at all (any "o/"); text without
// one reads the same with its note forms replaced.
bool holdsNoteForm(std::string_view folded);

// Appends folded text with every note form replaced by the ASCII note, as
// replaceNoteForms does (the text is folded, so its o is lower case).
void appendNotesReplaced(std::string_view folded, std::string& out);

// Whether replacing the note forms of a text can change whether the folded
// `term` occurs in it. A replacement turns the one character after an
// "o/" into a grave accent, or puts one there; a term that holds no grave
// accent, does not start with a tilde or a double quote, and has a solidus
// at most as its last character never spans such a place, so it occurs
// in the text as written exactly when it occurs in the replaced text.
bool noteFormsCanMatter(std::string_view term);

// The longest stretch of a term without a grave accent. Every grave accent
// a replacement writes stands between stretches of the text as written, so
// when the replaced text holds the term, the text as written holds each
// such stretch: a quick test before a text is replaced for a term.
std::string_view longestStretchWithoutGrave(std::string_view term);

// Which parts of a caption a search reads.
struct SearchedParts {
    bool captions = true;
    bool authors = false;
    bool links = false;
};

// The searched text of one folded caption line, into `out`: the chosen
// parts of what getCaptionText gives in the search's mode (caption text
// with its note forms as the ASCII note, the submitter's name, the
// normalised link), joined with nothing between them.
void searchedCaptionText(std::string_view line, SearchedParts parts, std::string& out);

} // namespace zub
