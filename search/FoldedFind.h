#pragma once
// Case-insensitive substring tests done as plain comparisons of case-folded
// text: both sides are folded once (the text when it is cached, the term
// when the search starts), so the scan itself is a simple compare that runs
// at memory speed. Folding is the simple one-to-one Unicode folding per code
// point, the one Qt's Qt::CaseInsensitive comparisons use, so a folded find
// answers exactly as QString::contains(term, Qt::CaseInsensitive) would.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace zub {

// The text with every code point case-folded (same length as the text).
QString foldCase(QStringView text);

// The folded text as UTF-8. Mostly ASCII text takes half the bytes of
// UTF-16 this way, so a scan reads half as much; and since UTF-8 is
// self-synchronising, a find in the UTF-8 of two valid UTF-16 texts
// answers as a find in the texts themselves.
QByteArray foldCaseUtf8(QStringView text);

// Whether `needle` occurs in `haystack`, both already folded. An empty
// needle occurs everywhere.
bool foldedContains(QStringView haystack, QStringView needle);
bool foldedContains(QByteArrayView haystack, QByteArrayView needle);

} // namespace zub
