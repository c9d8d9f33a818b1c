// The mark-up and note-form walks: each reads its text once and writes its
// result once, so a caption of any length takes time in proportion to it.

#include "captions/CaptionMarkup.h"

#include "captions/CaptionText.h"

namespace zub {

namespace {

// True when the text at `at` is `tag` in any letter case. The tags' letters
// are i and b, whose only other case is I and B.
bool tagAt(QStringView text, qsizetype at, QLatin1String tag)
{
    if (at + tag.size() > text.size())
        return false;
    for (qsizetype k = 0; k < tag.size(); ++k) {
        const char16_t c = text[at + k].unicode();
        const char16_t t = static_cast<char16_t>(tag[k].unicode());
        if (c != t && !(t >= u'a' && t <= u'z' && c == t - (u'a' - u'A')))
            return false;
    }
    return true;
}

// What text.replace(tag, with, Qt::CaseInsensitive) gives, in one walk.
// Qt's own moves the rest of the text once every 1,024 matches, which over
// a long text full of tags takes quadratic time. A tag begins with its only
// "<", so matches never overlap and are found by looking at each "<".
void replaceTag(QString& text, QLatin1String tag, QStringView with)
{
    const QStringView view(text);
    qsizetype at = view.indexOf(u'<');
    if (at < 0)
        return;
    QString out;
    qsizetype copied = 0;
    while (at >= 0) {
        if (tagAt(view, at, tag)) {
            if (out.isNull())
                out.reserve(text.size());
            out.append(view.sliced(copied, at - copied));
            out.append(with);
            copied = at + tag.size();
            at = view.indexOf(u'<', copied);
        } else {
            at = view.indexOf(u'<', at + 1);
        }
    }
    if (out.isNull())
        return;
    out.append(view.sliced(copied));
    text = std::move(out);
}

// The four tags in turn, each over the whole text as the previous one left
// it: removing one tag can join the text around it into another.
QString replaceTagsInTurn(QString text, const QStringView* with)
{
    replaceTag(text, QLatin1String("<i>"), with[0]);
    replaceTag(text, QLatin1String("</i>"), with[1]);
    replaceTag(text, QLatin1String("<b>"), with[2]);
    replaceTag(text, QLatin1String("</b>"), with[3]);
    return text;
}

// Which tag starts at `at` ("<i>", "</i>", "<b>", "</b>": 0 to 3), -1 for none.
int tagStartingAt(QStringView text, qsizetype at)
{
    static const QLatin1String tags[] = { QLatin1String("<i>"), QLatin1String("</i>"), QLatin1String("<b>"),
                                          QLatin1String("</b>") };
    for (int k = 0; k < 4; ++k) {
        if (tagAt(text, at, tags[k]))
            return k;
    }
    return -1;
}

// Whether replacing the tag at `at` by `with` can join what stands before
// it with what follows into a new tag: only a "<", "</", "<i" or "</b" (in
// any case) before it can begin one, and only an empty text or a "/" can
// carry it on. A run of replaced tags is judged at its first one.
bool mayJoinIntoATag(QStringView text, qsizetype at, QStringView with)
{
    auto before = [&](qsizetype back) { return at >= back ? text[at - back] : QChar(); };
    const QChar prev = before(1);
    if (with.isEmpty()) {
        const bool letter = prev == u'i' || prev == u'I' || prev == u'b' || prev == u'B';
        const QChar start = letter ? before(2) : prev;
        const QChar beforeStart = letter ? before(3) : before(2);
        return start == u'<' || (start == u'/' && beforeStart == u'<');
    }
    return with.size() == 1 && with[0] == u'/' && prev == u'<';
}

// Appends to `out` what the four replacements in turn make of `text`, in
// one walk: each tag is replaced where it stands. The two differ only when
// a replacement joins what stands before a tag with what follows into a
// new tag; where that may happen the four walks are made instead.
void appendReplacingTags(QString& out, QStringView text, const QStringView* with)
{
    const qsizetype start = out.size();
    qsizetype copied = 0;
    for (qsizetype at = text.indexOf(u'<'); at >= 0;) {
        const int tag = tagStartingAt(text, at);
        if (tag < 0) {
            at = text.indexOf(u'<', at + 1);
            continue;
        }
        if (mayJoinIntoATag(text, at, with[tag])) {
            out.truncate(start);
            out.append(replaceTagsInTurn(text.toString(), with));
            return;
        }
        out.append(text.sliced(copied, at - copied));
        out.append(with[tag]);
        copied = at + (tag == 0 || tag == 2 ? 3 : 4);
        at = text.indexOf(u'<', copied);
    }
    out.append(text.sliced(copied));
}

QString replaceTags(const QString& text, const QStringView* with)
{
    if (!text.contains(u'<'))
        return text;
    QString out;
    out.reserve(text.size());
    appendReplacingTags(out, text, with);
    return out;
}

constexpr char16_t kStyleCodes[] = { 1, 2, 3, 4 };
const QStringView kNoTags[4] = { QStringView(), QStringView(), QStringView(), QStringView() };
const QStringView kSignTags[4] = { u"/", u"/", u"*", u"*" };
const QStringView kCodeTags[4] = { QStringView(kStyleCodes, 1), QStringView(kStyleCodes + 1, 1),
                                   QStringView(kStyleCodes + 2, 1), QStringView(kStyleCodes + 3, 1) };

} // namespace

// Appends `text` with every note form replaced by `target`. One
// left-to-right walk gives the same result as replacing the four forms in
// turn (no "o/" can overlap another), and cannot re-read a target that
// itself contains "o/". A note is found at its solidus.
void appendReplacingNoteForms(QString& out, QStringView text, QStringView target)
{
    const qsizetype n = text.size();
    qsizetype copied = 0;
    for (qsizetype slash = text.indexOf(u'/', 1); slash > 0; slash = text.indexOf(u'/', slash + 1)) {
        const QChar o = text[slash - 1];
        // What a note took (its solidus or its tail) is never an o.
        if (slash - 1 < copied || (o != u'o' && o != u'O'))
            continue;
        out.append(text.sliced(copied, slash - 1 - copied));
        out.append(target);
        copied = slash + 1;
        if (copied < n) {
            const QChar tail = text[copied];
            if (tail == u'~' || tail == u'`' || tail == u'"')
                ++copied;
        }
    }
    out.append(text.sliced(copied));
}

// Room for a text with its note forms replaced: a bare note of two
// characters may become three.
qsizetype roomForNotes(QStringView text, QStringView target)
{
    return target.size() > 2 ? text.size() + text.size() / 2 + 1 : text.size();
}

QString replaceNoteForms(const QString& text, const QString& target)
{
    if (!text.contains(u'/'))
        return text;
    return replaceNoteForms(QStringView(text), target);
}

QString replaceNoteForms(QStringView text, QStringView target)
{
    QString out;
    out.reserve(roomForNotes(text, target));
    appendReplacingNoteForms(out, text, target);
    return out;
}

QString removeMarkup(const QString& text)
{
    return replaceTags(text, kNoTags);
}

QString markupToSigns(const QString& text)
{
    return replaceTags(text, kSignTags);
}

QString markupToStyleCodes(const QString& text)
{
    return replaceTags(text, kCodeTags);
}

QString replaceChar(const QString& text, QChar from, QStringView to)
{
    const QStringView view(text);
    qsizetype at = view.indexOf(from);
    if (at < 0)
        return text;
    QString out;
    out.reserve(text.size() + (to.size() - 1) * view.count(from));
    qsizetype copied = 0;
    while (at >= 0) {
        out.append(view.sliced(copied, at - copied));
        out.append(to);
        copied = at + 1;
        at = view.indexOf(from, copied);
    }
    out.append(view.sliced(copied));
    return out;
}

namespace {

// The mark-up of a mode: removed (1, 4), as signs (2, 5), or kept.
const QStringView* tagsOfMode(int mode)
{
    switch (mode) {
    case 1:
    case 4:
        return kNoTags;
    case 2:
    case 5:
        return kSignTags;
    default:
        return nullptr;
    }
}

} // namespace

void appendWithMarkupOfMode(QString& out, QStringView text, int mode)
{
    const QStringView* tags = tagsOfMode(mode);
    if (!tags)
        out.append(text);
    else
        appendReplacingTags(out, text, tags);
}

} // namespace zub
