#pragma once
// The only forms in which a caption's link leaves the program: a web link
// as an http or https URL with a host, fully percent-encoded, and an e-mail
// link as a "mailto:" URL of the bare address alone, with no query part.
// A link with neither form is not offered anywhere: the link button hides
// and the link items are disabled.

#include <QString>

#include <optional>

namespace zub {

// The URL to hand over for a web link. The archive's links were written by
// hand, so characters a URL may not hold as written (blanks, "|", "^", "{",
// "}", "`", '"', "<", ">", a "%" that starts no escape) are percent-encoded
// rather than refused. Nothing unless the link, less surrounding blanks, is
// then http or https with a host; nothing for a link holding a control
// character.
std::optional<QString> webHandOff(const QString& CaptionURL);

// The "mailto:" URL for an e-mail link: the address before any "?" (a
// query could ask the mail program to attach files or add recipients),
// less surrounding blanks, percent-encoded but for "@". Nothing for an
// empty address or one holding a control character.
std::optional<QString> mailHandOff(const QString& CaptionURL);

} // namespace zub
