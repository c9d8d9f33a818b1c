#pragma once
// The bound on what one caption lays out and draws. A caption line of a
// damaged or hostile file can be megabytes long; the longest real caption
// has 1,154 characters. Past the bound the rest is dropped and a line with
// an ellipsis shows that it was.

#include "captions/CaptionLayout.h"

#include <QString>

#include <functional>

namespace zub {

// Characters of caption text laid out at most.
inline constexpr int kMaxCaptionChars = 20000;
// Characters of a caption line's own caption text that can give them: a
// note form of three characters becomes one character. Only these are read
// for drawing, so a caption of any length draws in the same time.
inline constexpr qsizetype kMaxCaptionSourceChars = 3 * qsizetype(kMaxCaptionChars) + 16;
// Characters of the submitter's name and of the link line laid out at most.
inline constexpr int kMaxCaptionNameChars = 1000;
// The tallest caption picture: about 48 MB at the caption area's width,
// and room for the longest real caption at the largest text size.
inline constexpr int kMaxCaptionPictureHeight = 20000;
// The line that stands for the dropped rest.
inline const QString kCaptionEllipsis = QString(QChar(0x2026));

// The caption text as the current caption parts keep it: what is laid out
// at most, the first kMaxCaptionChars characters (never half a surrogate
// pair).
QString captionTextWithinBound(const QString& captionText);

using MeasureLayoutFn = std::function<CaptionMeasure(const QString& layoutText)>;

// The measure (by `measure`) of the caption's layout text within the bound:
// the caption text is cut to kMaxCaptionChars, and shorter still while the
// picture would be taller than kMaxCaptionPictureHeight; a cut text ends
// with its styles off and the ellipsis line. The name and link are cut to
// kMaxCaptionNameChars.
CaptionMeasure measureBoundedCaption(const QString& captionText, const QString& author,
                                     const QString& link, bool showLink,
                                     const MeasureLayoutFn& measure);

} // namespace zub
