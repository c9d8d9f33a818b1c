#pragma once
// Following a submitter's link and copying captions, without widgets: the
// two warnings, the whole caption text, the forms in which a link may be
// handed to the desktop, and the web and e-mail actions through the
// platform seam.
//
// Links come from archive text, so only two forms ever leave the program:
// a well-formed http or https URL with a host, and a "mailto:" URL made of
// the bare address alone, percent-encoded, with no query part.

#include "platform/Platform.h"

#include <QString>

#include <optional>

namespace zub {

struct LinkWarning {
    QString title;
    QString message;
    YesNo defaultButton;
};

// The web-link warning: Yes is the default.
LinkWarning webLinkWarning();
// The e-mail warning: No is the default.
LinkWarning emailWarning();

// The whole caption text from getCaptionText in copy mode: the caption
// line, a line end, "--" and the submitter's name; the link line is left out.
QString wholeCaptionText(const QString& copyModeText);

// The URL to hand over for a web link, fully encoded; nothing unless the
// link, less surrounding blanks, parses strictly as http or https with a host.
std::optional<QString> webHandOff(const QString& CaptionURL);

// The "mailto:" URL for an e-mail link: the address before any "?" (a
// query could ask the mail program to attach files or add recipients),
// less surrounding blanks, percent-encoded but for "@". Nothing for an
// empty address or one holding a control character.
std::optional<QString> mailHandOff(const QString& CaptionURL);

// The web action: the warning unless WebLinkNag is set, then the hand-off,
// then the flag. A link with no safe form is not followed and warns of
// nothing. Returns true when the link was handed over.
bool followWebLink(bool& WebLinkNag, const QString& CaptionURL);

// The e-mail action and the e-mail command: the warning unless EmailNag is
// set, then `clipboardText` to the clipboard, the hand-off, the flag.
bool sendEmail(bool& EmailNag, const QString& CaptionURL, const QString& clipboardText);

} // namespace zub
