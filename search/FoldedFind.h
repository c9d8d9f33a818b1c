#pragma once
// Case-insensitive substring tests done as plain comparisons of case-folded
// text: both sides are folded once (the text when it is cached, the term
// when the search starts), so the scan itself is a simple compare that runs
// at memory speed. Folding is the simple one-to-one Unicode folding per code
// point, the one Qt's Qt::CaseInsensitive comparisons use, so a folded find
// answers exactly as QString::contains(term, Qt::CaseInsensitive) would.

#include <QString>
#include <QStringView>

namespace zub {

// The text with every code point case-folded (same length as the text).
QString foldCase(QStringView text);

// Whether `needle` occurs in `haystack`, both already folded. An empty
// needle occurs everywhere.
bool foldedContains(QStringView haystack, QStringView needle);

} // namespace zub
