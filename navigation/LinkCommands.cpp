/*
 * Builds the two link warnings and the whole-caption text, and runs the web and e-mail hand-offs
 * through the platform. Each action first gets a safe form of the link. It then asks unless its
 * nag flag is set, hands the link over, and sets the flag, so a warning shows only until one
 * hand-off of its kind goes through.
 */
#include "navigation/LinkCommands.h"

#include "foundation/Vocabulary.h"

namespace zub {

LinkWarning webLinkWarning()
{
    return { QStringLiteral("404's ahoy!"),
             QStringLiteral("The ZUB and its contents are over six years old. Even if the link still exists, "
                            "it may not still have anything to do with the submitter. Go ahead anyway?"),
             YesNo::Yes };
}

LinkWarning emailWarning()
{
    return { QStringLiteral("Reach Out And Touch Nobody"),
             QStringLiteral("The ZUB and its contents are over six years old, and this email address is "
                            "highly unlikely to still be valid. Go ahead anyway?"),
             YesNo::No };
}

QString wholeCaptionText(const QString& copyModeText)
{
    const QStringList lines = copyModeText.split(kLineEnd);
    // value() gives an empty string for a missing line, so "Cap\nName\nlink" becomes
    // "Cap\n--Name", and a one-line text becomes "Cap\n--".
    return lines.value(0) + kLineEnd + QStringLiteral("--") + lines.value(1);
}

namespace {

// A warning answered No, or cancelled, abandons the action.
bool goAhead(bool nag, const LinkWarning& warning)
{
    return nag || platform().yesNoAlert(warning.title, warning.message, warning.defaultButton) == YesNo::Yes;
}

} // namespace

bool followWebLink(bool& WebLinkNag, const QString& CaptionURL)
{
    const std::optional<QString> url = webHandOff(CaptionURL);
    if (!url || !goAhead(WebLinkNag, webLinkWarning()))
        return false;
    platform().openUrl(*url);
    // Set only after the hand-off, so a warning that was refused or cancelled asks again next
    // time.
    WebLinkNag = true;
    return true;
}

bool sendEmail(bool& EmailNag, const QString& CaptionURL, const QString& clipboardText)
{
    const std::optional<QString> url = mailHandOff(CaptionURL);
    if (!url || !goAhead(EmailNag, emailWarning()))
        return false;
    // On the clipboard before the mail program opens, ready to paste.
    platform().setClipboardText(clipboardText);
    platform().openUrl(*url);
    EmailNag = true;
    return true;
}

} // namespace zub
