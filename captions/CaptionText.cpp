#include "captions/CaptionText.h"

#include "captions/CaptionMarkup.h"

#include <algorithm>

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

} // namespace

CaptionLineViews splitCaptionLineViews(QStringView line)
{
    CaptionLineViews parts;
    const qsizetype first = line.indexOf(kSeparator);
    if (first < 0) {
        parts.captionText = line;
        return parts;
    }
    parts.captionText = line.left(first);
    const qsizetype from = first + kSeparator.size();
    const qsizetype second = line.indexOf(kSeparator, from);
    parts.submitterPart = second < 0 ? line.sliced(from) : line.sliced(from, second - from);
    return parts;
}

CaptionLineParts splitCaptionLine(const QString& line)
{
    const CaptionLineViews views = splitCaptionLineViews(line);
    CaptionLineParts parts;
    // The whole line shares its text; a piece is a copy.
    parts.captionText = views.captionText.size() == line.size() ? line : views.captionText.toString();
    parts.submitterPart = views.submitterPart.toString();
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

namespace {

// The note forms' target for a mode: the note character only for modes
// below 3, and only when the flag asks for it.
QString noteTarget(int mode, bool replaceMusicNote)
{
    return replaceMusicNote && mode < 3 ? QString(kNoteChar) : kAsciiNote;
}

QString withMarkupOfMode(QStringView text, int mode)
{
    QString out;
    out.reserve(text.size());
    appendWithMarkupOfMode(out, text, mode);
    return out;
}

} // namespace

QString captionText(QStringView line, int mode, bool replaceMusicNote)
{
    const CaptionLineViews parts = splitCaptionLineViews(line);
    const SubmitterParts submitter = parseSubmitterPart(parts.submitterPart.toString());

    QString name = submitter.name;
    QString link;
    if (submitter.hasLink) {
        link = normaliseLink(submitter.link, false);
    } else if (name.startsWith(QStringLiteral("--"))) {
        name.remove(0, 2);
    }

    // The caption text, its name and its link, each line with its mark-up
    // done, written once into the result.
    const QString target = noteTarget(mode, replaceMusicNote);
    QString caption;
    caption.reserve(roomForNotes(parts.captionText, target));
    appendReplacingNoteForms(caption, parts.captionText, target);
    QString joined;
    joined.reserve(caption.size() + name.size() + link.size() + 2);
    appendWithMarkupOfMode(joined, caption, mode);
    joined += kLineEnd;
    appendWithMarkupOfMode(joined, name, mode);
    if (!link.isEmpty()) {
        joined += kLineEnd;
        appendWithMarkupOfMode(joined, link, mode);
    }
    return joined;
}

QString captionTextHead(QStringView line, int mode, bool replaceMusicNote, qsizetype maxChars)
{
    // A bare note grows from two characters to three: no text converts to
    // more than twice its length.
    maxChars = std::clamp<qsizetype>(maxChars, 0, 2 * line.size() + 1);
    // The first line is the caption text alone: neither a tag nor a note
    // form holds a line end, so none reaches across it.
    const QString target = noteTarget(mode, replaceMusicNote);
    auto convert = [&](QStringView text) {
        return withMarkupOfMode(replaceNoteForms(text, QStringView(target)), mode);
    };
    // A converted beginning agrees with the whole text converted, but for
    // what its last few characters make: a note form or tag (or separator)
    // cut off at the end is not seen. The five replacements look at most
    // three characters ahead and none makes more characters than it reads,
    // but for a bare note (two become three), so under kUnsure characters
    // are in doubt.
    constexpr qsizetype kUnsure = 32;
    qsizetype take = 2 * (maxChars + kUnsure);
    for (;;) {
        const QStringView window = line.left(take);
        const qsizetype separator = window.indexOf(kSeparator);
        if (separator >= 0)
            return convert(window.left(separator)).left(maxChars);
        if (take >= line.size())
            return convert(window).left(maxChars);
        QString head = convert(window);
        if (head.size() - kUnsure >= maxChars) {
            head.truncate(maxChars);
            return head;
        }
        take *= 2;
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
