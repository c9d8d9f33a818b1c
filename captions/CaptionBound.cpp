#include "captions/CaptionBound.h"

#include "captions/CaptionText.h"

#include <algorithm>

namespace zub {

namespace {

// The first `keep` characters (never half a surrogate pair) with the
// styles turned off.
QString cutCaption(const QString& text, qsizetype keep)
{
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + QStringLiteral("</i></b>");
}

// The ellipsis on a line of its own after the caption text, before the
// submitter line.
QString withEllipsisLine(QString layout)
{
    const qsizetype submitter = layout.indexOf(QChar(kSubmitterLine));
    if (submitter >= 0)
        layout.insert(submitter, kCaptionEllipsis + kLineEnd);
    return layout;
}

QString cutName(const QString& name)
{
    qsizetype keep = std::min<qsizetype>(name.size(), kMaxCaptionNameChars);
    if (keep < name.size() && keep > 0 && name.at(keep - 1).isHighSurrogate())
        --keep;
    return name.left(keep);
}

} // namespace

QString captionTextWithinBound(const QString& captionText)
{
    if (captionText.size() <= kMaxCaptionChars)
        return captionText;
    qsizetype keep = kMaxCaptionChars;
    if (captionText.at(keep - 1).isHighSurrogate())
        --keep;
    return captionText.left(keep);
}

CaptionMeasure measureBoundedCaption(const QString& captionText, const QString& author,
                                     const QString& link, bool showLink,
                                     const MeasureLayoutFn& measureLayout)
{
    const QString name = cutName(author);
    const QString shownLink = cutName(link);
    qsizetype keep = std::min<qsizetype>(captionText.size(), kMaxCaptionChars);
    bool cut = keep < captionText.size();
    auto measure = [&] {
        if (!cut)
            return measureLayout(captionLayoutText(captionText, name, shownLink, showLink));
        return measureLayout(
            withEllipsisLine(captionLayoutText(cutCaption(captionText, keep), name, shownLink, showLink)));
    };
    CaptionMeasure result = measure();
    // Lines grow with the characters: cut in proportion, a little more to
    // be sure, until the picture fits; every round keeps fewer.
    while (result.height > kMaxCaptionPictureHeight && keep > 0) {
        const qsizetype scaled = static_cast<qsizetype>(
            static_cast<long long>(keep) * kMaxCaptionPictureHeight / result.height * 9 / 10);
        keep = std::min(scaled, keep - 1);
        cut = true;
        result = measure();
    }
    return result;
}

} // namespace zub
