/*
 * Drawing helpers that make pictures look hand drawn: a plain white canvas, outlines that waver
 * along their length, text whose letters each jump and tilt, a shape filled exactly and then
 * stroked with a wavering dark ink line, and pure white pixels turned transparent. Every random
 * choice comes from a QRandomGenerator built from the caller's seed, so the same seed redraws the
 * same picture. inked combines fill and wobble.
 */
#include "tools/picture_art.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRandomGenerator>
#include <QTransform>

#include <cmath>

namespace zub::art {

QImage whiteCanvas(int width, int height)
{
    // RGB32 carries no alpha, so the canvas is opaque white.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

namespace {

// Points along the polygon every `step` pixels (corners kept), so the waver
// is even however the outline was built.
QPolygonF resample(const QPolygonF& poly, double step)
{
    QPolygonF out;
    if (poly.isEmpty())
        return out;
    out << poly.first();
    for (int i = 1; i < poly.size(); ++i) {
        const QPointF a = poly[i - 1];
        const QPointF b = poly[i];
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        // Each segment is cut into ceil(len/step) equal pieces, at least one, ending exactly on b
        // so corners survive; a 5 px segment at step 2 gives 3 pieces of about 1.67 px, and a
        // zero-length segment still adds one point.
        const int pieces = std::max(1, int(std::ceil(len / step)));
        for (int k = 1; k <= pieces; ++k)
            out << a + (b - a) * (double(k) / pieces);
    }
    return out;
}

} // namespace

QPainterPath wobble(const QPainterPath& path, double amplitude, quint32 seed)
{
    // One generator serves every subpath in order, each taking two phases, so a given path and
    // seed always wobble the same way.
    QRandomGenerator rng(seed);
    QPainterPath out;
    out.setFillRule(path.fillRule());
    const auto polys = path.toSubpathPolygons();
    for (const QPolygonF& raw : polys) {
        const QPolygonF poly = resample(raw, 2.0);
        // A lone point has no direction to push along, so it is dropped from the output.
        if (poly.size() < 2)
            continue;
        // A random phase in about 0 to 2π for each of the two waves.
        const double p1 = rng.generateDouble() * 6.283;
        const double p2 = rng.generateDouble() * 6.283;
        const bool closed = poly.isClosed();
        double s = 0;
        for (int i = 0; i < poly.size(); ++i) {
            if (i > 0)
                s += std::hypot(poly[i].x() - poly[i - 1].x(), poly[i].y() - poly[i - 1].y());
            // The normal comes from the neighbours on either side, or from the point itself at an
            // end; coincident neighbours give a zero normal and no offset.
            const QPointF prev = poly[std::max(0, i - 1)];
            const QPointF next = poly[std::min<int>(int(poly.size()) - 1, i + 1)];
            QPointF d = next - prev;
            const double len = std::hypot(d.x(), d.y());
            const QPointF normal = len > 0 ? QPointF(-d.y() / len, d.x() / len) : QPointF();
            // Wavelengths of about 57 px and 23 px; the weights add to 1, so the offset stays
            // within plus or minus amplitude.
            double off = amplitude * (0.65 * std::sin(s / 9.0 + p1) + 0.35 * std::sin(s / 3.7 + p2));
            // Closed loops meet themselves again without a step.
            if (closed && i == int(poly.size()) - 1) {
                // The last point of a closed polygon repeats the first and is never drawn.
                out.closeSubpath();
                break;
            }
            const QPointF q = poly[i] + normal * off;
            if (i == 0)
                out.moveTo(q);
            else
                out.lineTo(q);
        }
    }
    return out;
}

QPainterPath bouncyText(const QString& text, const QFont& font, QPointF centre,
                        double bounce, quint32 seed)
{
    QRandomGenerator rng(seed);
    const QFontMetricsF fm(font);
    const double total = fm.horizontalAdvance(text);
    double x = centre.x() - total / 2;
    // Puts the middle between ascent and descent on centre.y, so the line sits vertically centred.
    const double baseline = centre.y() + (fm.ascent() - fm.descent()) / 2;
    QPainterPath out;
    for (const QChar ch : text) {
        const double adv = fm.horizontalAdvance(ch);
        if (!ch.isSpace()) {
            QPainterPath glyph;
            glyph.addText(0, 0, font, QString(ch));
            // Each letter rises or sinks by up to bounce pixels and tilts up to 6 degrees either
            // way.
            const double lift = (rng.generateDouble() * 2 - 1) * bounce;
            const double tilt = (rng.generateDouble() * 2 - 1) * 6.0;
            QTransform t;
            // Read right to left: shift the glyph left by half its advance, rotate about that
            // point on the baseline, then move it to its slot.
            t.translate(x + adv / 2, baseline + lift);
            t.rotate(tilt);
            t.translate(-adv / 2, 0);
            out.addPath(t.map(glyph));
        }
        // Spaces still advance the pen but use no random numbers.
        x += adv;
    }
    return out;
}

void inked(QPainter& p, const QPainterPath& path, const QBrush& fill,
           double penWidth, quint32 seed, double amplitude)
{
    // save and restore leave the caller's pen and brush as they were.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    QPen pen(QColor(24, 20, 28), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The fill uses the exact path and the ink uses the wobbled copy, so the line may drift off
    // the fill's edge.
    p.drawPath(wobble(path, amplitude, seed));
    p.restore();
}

QImage whiteToAlpha(const QImage& image)
{
    // ARGB32 so that alpha can be written.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] & 0xFFFFFFu) == 0xFFFFFFu)
                row[x] = 0;
    }
    return out;
}

} // namespace zub::art
