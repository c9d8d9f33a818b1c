#pragma once
// MacRoman, the 8-bit encoding of the archive's caption files.

#include <QByteArray>
#include <QString>

namespace zub {

// Every byte value maps to one character; bytes below 128 are ASCII.
QString macRomanToUnicode(const QByteArray& bytes);

// The character of one byte.
char16_t macRomanChar(unsigned char byte);

// Characters outside MacRoman become '?'.
QByteArray unicodeToMacRoman(const QString& text);

} // namespace zub
