#pragma once
// Following a submitter's link and copying captions, without widgets: the
// two warnings, the whole caption text, and the web and e-mail actions
// through the platform seam. A link leaves the program only in one of the
// forms of captions/LinkForms.h.

#include "captions/LinkForms.h"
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

// The web action: the warning unless WebLinkNag is set, then the hand-off,
// then the flag. A link with no safe form is not followed and warns of
// nothing. Returns true when the link was handed over.
bool followWebLink(bool& WebLinkNag, const QString& CaptionURL);

// The e-mail action and the e-mail command: the warning unless EmailNag is
// set, then `clipboardText` to the clipboard, the hand-off, the flag.
bool sendEmail(bool& EmailNag, const QString& CaptionURL, const QString& clipboardText);

} // namespace zub
