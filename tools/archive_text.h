#pragma once
// Byte-level helpers for the MacRoman text of the sample captions.

#include "tools/archive_phrases.h"

#include <string>
#include <vector>

namespace zub::archive {

using Strings = std::vector<std::string>;

// The MacRoman bytes of UTF-8 text; stops the generator when a character
// has no MacRoman form (it would come out as '?' in every archive).
std::string toMacRoman(const char* utf8);
Strings convert(const phrases::List& list);

// a-z to A-Z; other bytes stay.
void upperAscii(std::string& s);
// Capitals at the start and after ". ", "! " and "? ".
void capitaliseSentences(std::string& s);
// Capitals throughout, accented letters included.
std::string shouted(const std::string& s);
// Curly quotes, ellipsis and em dash as a plain typist writes them.
std::string plainTypography(const std::string& s);
// Lower-case ASCII letters and digits of a name, for links.
std::string slugOf(const std::string& name);

} // namespace zub::archive
