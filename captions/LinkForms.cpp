/*
 * Turns a caption's link into the URL handed out: a web link is trimmed, read tolerantly, fully
 * encoded and must still read strictly as http or https with a host; an e-mail link keeps the
 * address before any "?" as a percent-encoded mailto URL. Control and format characters refuse
 * either.
 */
#include "captions/LinkForms.h"

#include <QUrl>

#include <algorithm>

namespace zub {

namespace {

bool isWebUrlWithHost(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

bool holdsControl(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
}

} // namespace

std::optional<QString> webHandOff(const QString& CaptionURL)
{
    const QString link = CaptionURL.trimmed();
    if (holdsControl(link))
        return std::nullopt;
    const QUrl url(link, QUrl::TolerantMode);
    if (!isWebUrlWithHost(url))
        return std::nullopt;
    const QString encoded = url.toString(QUrl::FullyEncoded);
    // The desktop hand-off reads it strictly again: what it would turn away
    // is not offered at all.
    if (!isWebUrlWithHost(QUrl(encoded, QUrl::StrictMode)))
        return std::nullopt;
    return encoded;
}

std::optional<QString> mailHandOff(const QString& CaptionURL)
{
    const qsizetype query = CaptionURL.indexOf(QLatin1Char('?'));
    const QString address = (query < 0 ? CaptionURL : CaptionURL.left(query)).trimmed();
    if (address.isEmpty() || holdsControl(address))
        return std::nullopt;
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address, "@"));
}

} // namespace zub
