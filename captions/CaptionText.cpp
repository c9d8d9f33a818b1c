#include "captions/CaptionText.h"

namespace zub {

namespace {

const QString kSeparator = QStringLiteral("<*>");
const QString kMarkOpen = QStringLiteral("<=\"");
const QString kMarkClose = QStringLiteral("\">");
const QString kHttp = QStringLiteral("http://");
const QString kMailto = QStringLiteral("mailto:");

// The punctuation set, in the order of the program's literal.
const QString kPunctuation = QStringLiteral("\" ~!@#$%^&*()_+=-`[]\\{}|;':,./<>?");

bool isPunctuation(QChar c)
{
    return kPunctuation.contains(c);
}

QString replaceTags(QString text, const QString& italicOn, const QString& italicOff,
                    const QString& boldOn, const QString& boldOff)
{
    // Closing tags first is not needed: "<i>" never occurs inside "</i>".
    text.replace(QStringLiteral("<i>"), italicOn, Qt::CaseInsensitive);
    text.replace(QStringLiteral("</i>"), italicOff, Qt::CaseInsensitive);
    text.replace(QStringLiteral("<b>"), boldOn, Qt::CaseInsensitive);
    text.replace(QStringLiteral("</b>"), boldOff, Qt::CaseInsensitive);
    return text;
}

} // namespace

CaptionLineParts splitCaptionLine(const QString& line)
{
    CaptionLineParts parts;
    const qsizetype first = line.indexOf(kSeparator);
    if (first < 0) {
        parts.captionText = line;
        return parts;
    }
    parts.captionText = line.left(first);
    const qsizetype from = first + kSeparator.size();
    const qsizetype second = line.indexOf(kSeparator, from);
    parts.submitterPart = second < 0 ? line.mid(from) : line.mid(from, second - from);
    return parts;
}

SubmitterParts parseSubmitterPart(const QString& part)
{
    SubmitterParts result;
    const qsizetype mark = part.indexOf(kMarkOpen);
    if (mark < 0) {
        result.name = part;
        return result;
    }
    result.hasLink = true;
    const qsizetype quote = mark + 2; // the opening double quote
    const qsizetype close = part.indexOf(kMarkClose, quote);
    if (close < 0) {
        result.link = part.mid(quote + 1);
        return result;
    }
    result.link = close > quote ? part.mid(quote + 1, close - quote - 1) : QString();
    result.name = part.mid(close + kMarkClose.size());
    return result;
}

bool isEmailLink(const QString& link)
{
    return link.left(7).compare(kMailto, Qt::CaseInsensitive) == 0;
}

QString normaliseLink(const QString& link, bool stripMailto)
{
    if (isEmailLink(link))
        return stripMailto ? link.mid(7) : link;
    QString web = link;
    web.replace(QChar(u'\\'), QChar(u'/'));
    if (web.left(7).compare(kHttp, Qt::CaseInsensitive) != 0)
        web.prepend(kHttp);
    return web;
}

QString replaceNoteForms(const QString& text, const QString& target)
{
    // One left-to-right scan gives the same result as replacing the four forms
    // in turn (no "o/" can overlap another), and cannot re-read a target that
    // itself contains "o/".
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if ((c == u'o' || c == u'O') && i + 1 < n && text.at(i + 1) == u'/') {
            out += target;
            i += 2;
            if (i < n) {
                const QChar tail = text.at(i);
                if (tail == u'~' || tail == u'`' || tail == u'"')
                    ++i;
            }
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

QString removeMarkup(const QString& text)
{
    return replaceTags(text, QString(), QString(), QString(), QString());
}

QString markupToSigns(const QString& text)
{
    const QString slash = QStringLiteral("/");
    const QString star = QStringLiteral("*");
    return replaceTags(text, slash, slash, star, star);
}

QString markupToStyleCodes(const QString& text)
{
    return replaceTags(text, QString(QChar(1)), QString(QChar(2)), QString(QChar(3)),
                       QString(QChar(4)));
}

QString withoutControlCodes(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\t')
            out += QLatin1Char(' ');
        else if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
            out += c;
    }
    return out;
}

QString captionText(const QString& line, int mode, bool replaceMusicNote)
{
    const CaptionLineParts parts = splitCaptionLine(line);
    const SubmitterParts submitter = parseSubmitterPart(parts.submitterPart);

    QString name = submitter.name;
    QString link;
    if (submitter.hasLink) {
        link = normaliseLink(submitter.link, false);
    } else if (name.startsWith(QStringLiteral("--"))) {
        name.remove(0, 2);
    }

    const bool noteChar = replaceMusicNote && mode < 3;
    const QString caption =
        replaceNoteForms(parts.captionText, noteChar ? QString(kNoteChar) : kAsciiNote);

    QString joined = caption + kLineEnd + name;
    if (!link.isEmpty())
        joined += kLineEnd + link;

    switch (mode) {
    case 1:
    case 4:
        return removeMarkup(joined);
    case 2:
    case 5:
        return markupToSigns(joined);
    default:
        return joined;
    }
}

QString punctTrim(const QString& word, int mode)
{
    qsizetype begin = 0;
    qsizetype end = word.size();
    if (mode == 0 || mode == 2) {
        while (begin < end && isPunctuation(word.at(begin)))
            ++begin;
    }
    if (mode > 0) {
        while (end > begin && isPunctuation(word.at(end - 1)))
            --end;
    }
    return word.mid(begin, end - begin);
}

} // namespace zub
