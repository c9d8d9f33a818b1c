#pragma once
// Inside the caption text rules: the note-form and mark-up walks that write
// into a text being built, so that a caption's parts are written once.

#include <QString>
#include <QStringView>

namespace zub {

// Appends `text` with every note form replaced by `target`.
void appendReplacingNoteForms(QString& out, QStringView text, QStringView target);

// Room enough for `text` with its note forms replaced by `target`: a bare
// note of two characters may become three.
qsizetype roomForNotes(QStringView text, QStringView target);

// Appends `text` with the mark-up of a getCaptionText mode: removed (1, 4),
// as signs (2, 5), or kept (any other). No tag holds a line end, so the
// lines of a text may be done one by one.
void appendWithMarkupOfMode(QString& out, QStringView text, int mode);

} // namespace zub
