#include "navigation/LinkCommands.h"

#include "captions/CaptionText.h"

#include <QUrl>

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
    return lines.value(0) + kLineEnd + QStringLiteral("--") + lines.value(1);
}

std::optional<QString> webHandOff(const QString& CaptionURL)
{
    const QUrl url(CaptionURL.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    if (url.host().isEmpty())
        return std::nullopt;
    return url.toString(QUrl::FullyEncoded);
}

std::optional<QString> mailHandOff(const QString& CaptionURL)
{
    const qsizetype query = CaptionURL.indexOf(QLatin1Char('?'));
    const QString address = (query < 0 ? CaptionURL : CaptionURL.left(query)).trimmed();
    if (address.isEmpty())
        return std::nullopt;
    for (QChar c : address)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return std::nullopt;
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address, "@"));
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
