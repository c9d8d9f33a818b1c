/*
 * Keeps the caption layout's font state and, for each state, every character's measured advance
 * and glyphs, so measuring and drawing reuse them. Every style or size change goes through
 * changed(), which drops the cached metrics so the next query rebuilds them for the new font.
 * draw() finds a character through shape(), shapes it the first time it is drawn, and queues its
 * glyphs into a run held in one raw font, gathering underlines as segments. flush() paints the run
 * and then the segments, so it is needed before anything else is drawn on top.
 */
#include "captions/CaptionSurface.h"

#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace zub {

namespace {

// Truncates toward zero, so an advance of 7.9 becomes 7 and the integer layout never rounds a
// width up.
int truncated(qreal v)
{
    return static_cast<int>(std::trunc(v));
}

// Characters whose glyph, drawn alone, is simply a font's glyph for it: no
// shaping rule of these scripts changes a lone character of these classes.
// Anything else (marks, invisible format characters such as the soft
// hyphen, which a painter shows at the end of a string, the bidi controls,
// other scripts) is drawn as a string of its own, as it always was.
bool plainGlyph(QChar c)
{
    if (c.isSurrogate())
        return false;
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return false;
    default:
        break;
    }
    switch (c.script()) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
        return true;
    default:
        return false;
    }
}

} // namespace

// latin_ has one slot for each of the kStates states times the 256 characters below 256, all -1
// (unknown); primary_ likewise starts with every state unknown.
CaptionSurface::CaptionSurface(const QPaintDevice* device, const QString& family, int size)
    : device_(device), size_(size), latin_(kStates * 256, -1)
{
    font_.setFamily(family);
    font_.setPointSizeF(size);
    std::fill(std::begin(primary_), std::end(primary_), -1);
}

// Only the font state and metrics change; shapes_, glyphs_ and fonts_ keep what is already known.
void CaptionSurface::restart()
{
    font_.setPointSizeF(size_);
    font_.setBold(false);
    font_.setItalic(false);
    font_.setUnderline(false);
    sizeIndex_ = 0;
    changed();
}

void CaptionSurface::styleCode(char16_t code)
{
    switch (code) {
    case 1: font_.setItalic(true); break;
    case 2: font_.setItalic(false); break;
    case 3: font_.setBold(true); break;
    case 4: font_.setBold(false); break;
    // Any other code leaves the font and the cached metrics untouched.
    default: return;
    }
    changed();
}

void CaptionSurface::submitterSize()
{
    sizeIndex_ = 1;
    font_.setPointSizeF(size_ * 0.8);
    changed();
}

void CaptionSurface::linkSize()
{
    sizeIndex_ = 2;
    font_.setPointSizeF(size_ * 0.64);
    font_.setUnderline(true);
    changed();
}

int CaptionSurface::stringWidth(const QString& text)
{
    return truncated(metricsF().horizontalAdvance(text));
}

unsigned CaptionSurface::stateIndex() const
{
    // Bits 0-2 hold bold, italic and underline, and the size index sits above them: link size with
    // underline alone gives 4 | 16 = 20, below kStates = 24.
    return (font_.bold() ? 1u : 0u) | (font_.italic() ? 2u : 0u) | (font_.underline() ? 4u : 0u)
        | (unsigned(sizeIndex_) << 3);
}

void CaptionSurface::changed()
{
    fm_.reset();
    fmf_.reset();
}

const QFontMetrics& CaptionSurface::metrics()
{
    if (!fm_)
        fm_.emplace(font_, device_);
    return *fm_;
}

const QFontMetricsF& CaptionSurface::metricsF()
{
    if (!fmf_)
        fmf_.emplace(font_, device_);
    return *fmf_;
}

CaptionSurface::Shape& CaptionSurface::shape(QChar c)
{
    // Characters below 256 index latin_ directly; others key other_ by the state shifted 16 left,
    // or'd with the UTF-16 unit. A missing key is inserted at -1, and the first lookup measures
    // and appends a Shape, so each state and character pair is measured once.
    const unsigned state = stateIndex();
    const char16_t u = c.unicode();
    int* slot = nullptr;
    if (u < 256) {
        slot = &latin_[state * 256 + u];
    } else {
        auto it = other_.find((quint32(state) << 16) | u);
        if (it == other_.end())
            it = other_.insert((quint32(state) << 16) | u, -1);
        slot = &*it;
    }
    if (*slot < 0) {
        Shape s;
        s.advanceF = metricsF().horizontalAdvance(QString(c));
        s.advance = truncated(s.advanceF);
        *slot = static_cast<int>(shapes_.size());
        shapes_.push_back(s);
    }
    return shapes_[*slot];
}

int CaptionSurface::fontIndex(const QRawFont& font)
{
    // A linear search; each distinct raw font is stored once, and its underline placement sits at
    // the same index in underlines_.
    for (size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i] == font)
            return static_cast<int>(i);
    fonts_.push_back(font);
    // Where a painter draws a string's underline: rounded down to whole
    // pixels below the baseline, kept within the descent.
    const qreal offset = font.underlinePosition();
    // For example, offset 1.2 gives 2 + 0.5 = 2.5; with a descent of 2.8 it stays 2.5, with a
    // descent of 2.6 it becomes 2.1.
    qreal adjusted = std::ceil(offset) + 0.5;
    if (offset <= font.descent())
        adjusted = std::min(adjusted, font.descent() - 0.5);
    underlines_.push_back({ adjusted, font.lineThickness() });
    return static_cast<int>(fonts_.size() - 1);
}

int CaptionSurface::primaryFont()
{
    int& slot = primary_[stateIndex()];
    if (slot < 0) {
        QFont plain(font_, device_);
        // The raw font is taken without underline, since underlines are drawn as separate
        // segments.
        plain.setUnderline(false);
        slot = fontIndex(QRawFont::fromFont(plain));
    }
    return slot;
}

void CaptionSurface::shapeGlyphs(Shape& s, QChar c)
{
    s.shaped = true;
    s.firstGlyph = static_cast<int>(glyphs_.size());
    // Such a character records no glyphs; draw() paints it as a string.
    if (!plainGlyph(c)) {
        s.asString = true;
        return;
    }
    const int primary = primaryFont();
    const QList<quint32> index = fonts_[size_t(primary)].glyphIndexesForString(QString(c));
    // Glyph index 0 is the missing glyph, so one nonzero index means the primary font covers the
    // character.
    if (index.size() == 1 && index.front() != 0) {
        glyphs_.push_back({ primary, index.front(), QPointF() });
        s.glyphCount = 1;
        return;
    }
    // Not in the font: laid out alone, with the font the system falls back to.
    QFont plain(font_);
    plain.setUnderline(false);
    QTextLayout layout(QString(c), plain, device_);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // Run positions are measured from the line's top; subtracting the ascent turns them into
    // offsets from the baseline, as draw() expects.
    const qreal ascent = line.isValid() ? line.ascent() : 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const int font = fontIndex(run.rawFont());
        const QList<quint32> index = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < index.size() && i < at.size(); ++i)
            glyphs_.push_back({ font, index[i], at[i] - QPointF(0, ascent) });
    }
    s.glyphCount = static_cast<int>(glyphs_.size()) - s.firstGlyph;
}

void CaptionSurface::draw(int x, int y, QChar c)
{
    if (!painter_)
        return;
    const size_t which = &shape(c) - shapes_.data();
    if (!shapes_[which].shaped)
        shapeGlyphs(shapes_[which], c);
    const Shape& s = shapes_[which];
    if (s.asString) {
        // The gathered run is painted first so that this string keeps its place in the drawing
        // order.
        flush();
        painter_->setFont(font_);
        painter_->drawText(x, y, QString(c));
        return;
    }
    for (int i = 0; i < s.glyphCount; ++i) {
        const Glyph& g = glyphs_[size_t(s.firstGlyph + i)];
        queue(g.font, g.index, QPointF(x, y) + g.offset);
    }
    // A painter draws no underline under a tab.
    if (font_.underline() && c != u'\t')
        underline(s.glyphCount > 0 ? glyphs_[size_t(s.firstGlyph)].font : primaryFont(), x, y,
                  s.advanceF);
}

void CaptionSurface::queue(int font, quint32 glyph, const QPointF& at)
{
    // A run holds one raw font only, so a change of font paints the current run and starts a new
    // one.
    if (font != runFont_) {
        flush();
        runFont_ = font;
    }
    runGlyphs_.append(glyph);
    runPositions_.append(at);
}

void CaptionSurface::underline(int font, qreal x, qreal y, qreal advance)
{
    const Underline& u = underlines_[size_t(font)];
    const qreal at = y + u.offset;
    // Both ends are floored to whole pixels, so the segments of neighbouring characters meet.
    segments_.push_back({ QLineF(std::floor(x), at, std::floor(x + advance), at), u.thickness });
}

void CaptionSurface::flush()
{
    // With no painter nothing was queued, since draw() returns before queuing.
    if (!painter_)
        return;
    if (!runGlyphs_.isEmpty()) {
        QGlyphRun run;
        run.setRawFont(fonts_[size_t(runFont_)]);
        run.setGlyphIndexes(runGlyphs_);
        run.setPositions(runPositions_);
        painter_->drawGlyphRun(QPointF(0, 0), run);
        runGlyphs_.clear();
        runPositions_.clear();
    }
    // The next queue() then starts a new run whatever its font.
    runFont_ = -1;
    if (!segments_.empty()) {
        // Underlines go on after the glyphs, each with a solid flat-capped pen of its own
        // thickness; the painter's pen is restored afterwards for whoever draws next.
        const QPen before = painter_->pen();
        QPen pen = before;
        pen.setStyle(Qt::SolidLine);
        pen.setCapStyle(Qt::FlatCap);
        for (const Segment& s : segments_) {
            pen.setWidthF(s.thickness);
            painter_->setPen(pen);
            painter_->drawLine(s.line);
        }
        painter_->setPen(before);
        segments_.clear();
    }
}

} // namespace zub
