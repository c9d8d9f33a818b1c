/*
 * Draws the front card, the disclaimer and the rights notice at fixed pixel sizes on white
 * canvases, with every coordinate an absolute pixel of its canvas. frontCard clips to a rounded
 * frame and paints sky, sunburst, clouds, roof, vane, bird, speech bubble and title in that order.
 * Each layer covers the ones before it, so moving a call changes what overlaps what. Most outlines
 * go through inked or wobble with a fixed seed for each shape. The frame border is drawn once the
 * clip is lifted.
 */
#include "tools/picture_art.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTextLayout>

#include <cmath>

namespace zub::art {

namespace {

// A near-black rather than pure black, used for outlines and most text on the front card and the
// disclaimer.
const QColor kInk(24, 20, 28);

QFont font(const QString& family, double pixels, bool bold, bool italic = false)
{
    QFont f(family);
    f.setPixelSize(int(std::lround(pixels)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QPainterPath ellipsePath(QPointF c, double rx, double ry)
{
    QPainterPath e;
    e.addEllipse(c, rx, ry);
    return e;
}

// Rays of light from a point, clipped by the caller.
void sunburst(QPainter& p, QPointF c, int rays, const QColor& a, const QColor& b)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < rays; ++i) {
        const double a0 = 2 * M_PI * i / rays;
        const double a1 = 2 * M_PI * (i + 1) / rays;
        QPainterPath w;
        w.moveTo(c);
        w.lineTo(c + QPointF(400 * std::cos(a0), 400 * std::sin(a0)));
        w.lineTo(c + QPointF(400 * std::cos(a1), 400 * std::sin(a1)));
        w.closeSubpath();
        p.setBrush(i % 2 ? a : b);
        p.drawPath(w);
    }
}

// s scales both the offsets and the radii. The rectangle from y +2 to +9 meets the bottoms of the
// two side puffs (2 + 7) and flattens the cloud's base.
void cloud(QPainter& p, QPointF c, double s, quint32 seed)
{
    QPainterPath puff = ellipsePath(c + QPointF(-11, 2) * s, 9 * s, 7 * s);
    puff = puff.united(ellipsePath(c + QPointF(0, -3) * s, 11 * s, 9 * s));
    puff = puff.united(ellipsePath(c + QPointF(11, 2) * s, 9 * s, 7 * s));
    QPainterPath base;
    base.addRect(QRectF(c + QPointF(-11, 2) * s, c + QPointF(11, 9) * s));
    inked(p, puff.united(base), QColor(250, 252, 254), 1.6, seed, 0.5);
}

// The weather vane with its four arms and the pointer on top.
void vane(QPainter& p)
{
    // Each path is built by a lambda called on the spot. The pole runs from y 138 down to 228,
    // over the roof's ridge cap, which is drawn earlier.
    const QColor iron(70, 60, 78);
    // Pole.
    inked(p, [] { QPainterPath r; r.addRect(QRectF(134, 138, 6, 90)); return r; }(), iron, 1.4, 31, 0.4);
    // Arms: east-west straight, north-south foreshortened.
    p.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::RoundCap));
    // The north-south arm is shorter and slanted so it reads as going into the picture. The
    // letters sit at the four arm ends.
    p.drawPath(wobble([] { QPainterPath l; l.moveTo(96, 196); l.lineTo(178, 196); return l; }(), 0.6, 32));
    p.drawPath(wobble([] { QPainterPath l; l.moveTo(118, 206); l.lineTo(156, 186); return l; }(), 0.6, 33));
    const QFont letters = font("DejaVu Sans", 13, true);
    p.setPen(kInk);
    p.setFont(letters);
    p.drawText(QRectF(78, 187, 16, 18), Qt::AlignCenter, "W");
    p.drawText(QRectF(180, 187, 16, 18), Qt::AlignCenter, "E");
    p.drawText(QRectF(151, 170, 14, 16), Qt::AlignCenter, "N");
    p.drawText(QRectF(106, 205, 14, 16), Qt::AlignCenter, "S");
    // The pointer: a long arrow with tail feathers.
    QPainterPath arrow;
    // The tip is at 70, 160 and points left. The shaft runs from y 156 to 164, and the forked tail
    // from x 180 to 210 is notched at 198.
    arrow.moveTo(70, 160);
    arrow.lineTo(88, 150);
    arrow.lineTo(88, 156);
    arrow.lineTo(180, 156);
    arrow.lineTo(194, 146);
    arrow.lineTo(210, 146);
    arrow.lineTo(198, 160);
    arrow.lineTo(210, 174);
    arrow.lineTo(194, 174);
    arrow.lineTo(180, 164);
    arrow.lineTo(88, 164);
    arrow.lineTo(88, 170);
    arrow.closeSubpath();
    QLinearGradient brass(0, 146, 0, 174);
    brass.setColorAt(0, QColor(255, 214, 92));
    brass.setColorAt(1, QColor(214, 140, 30));
    inked(p, arrow, brass, 2.4, 34, 0.7);
    // The hub is centred on both the pole (x 134 to 140) and the shaft's midline, covering the
    // point where they meet.
    inked(p, ellipsePath(QPointF(137, 160), 5, 5), iron, 1.6, 35, 0.3);
}

// Quorl, the plump bird that sits on the vane.
void bird(QPainter& p)
{
    // Tail.
    QPainterPath tail;
    // The bird is drawn after the vane. Its feet end at y 154 and 155, just on the shaft's top
    // edge at 156, and the body drawn next covers their upper ends.
    tail.moveTo(116, 128);
    tail.cubicTo(100, 126, 94, 112, 98, 104);
    tail.cubicTo(106, 112, 112, 114, 120, 116);
    tail.closeSubpath();
    inked(p, tail, QColor(84, 100, 200), 2.2, 41);
    // Feet gripping the vane.
    p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(130, 136), QPointF(128, 154));
    p.drawLine(QPointF(144, 136), QPointF(146, 154));
    p.drawLine(QPointF(123, 155), QPointF(132, 155));
    p.drawLine(QPointF(142, 155), QPointF(151, 155));
    // Body.
    QRadialGradient plum(QPointF(130, 110), 34);
    plum.setColorAt(0, QColor(156, 170, 250));
    plum.setColorAt(1, QColor(80, 96, 204));
    inked(p, ellipsePath(QPointF(137, 118), 24, 21), plum, 2.6, 42);
    // Belly.
    inked(p, ellipsePath(QPointF(142, 126), 13, 10), QColor(250, 226, 170), 1.6, 43, 0.5);
    // Wing: a folded feather shape with two quill lines.
    QPainterPath wing;
    wing.moveTo(116, 112);
    wing.cubicTo(124, 102, 138, 106, 138, 116);
    wing.cubicTo(136, 126, 124, 130, 112, 126);
    wing.cubicTo(118, 122, 118, 118, 116, 112);
    inked(p, wing, QColor(70, 84, 184), 1.8, 44, 0.4);
    p.setPen(QPen(kInk, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(121, 120), QPointF(132, 114));
    p.drawLine(QPointF(120, 125), QPointF(131, 120));
    // Eye, looking right at the reader.
    inked(p, ellipsePath(QPointF(148, 108), 7, 8), QColor(252, 252, 250), 1.6, 46, 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(150, 109), 3.4, 4);
    p.setBrush(QColor(252, 252, 250));
    p.drawEllipse(QPointF(151.3, 107.5), 1.2, 1.2);
    // Beak.
    QPainterPath beak;
    beak.moveTo(158, 112);
    beak.lineTo(172, 117);
    beak.lineTo(158, 122);
    beak.closeSubpath();
    inked(p, beak, QColor(255, 176, 40), 1.8, 47, 0.3);
}

// Body and tail are united so inked outlines a single shape with no line between them. The newline
// splits the text into two centred lines in the same rectangle.
void speechBubble(QPainter& p)
{
    QPainterPath b;
    b.addRoundedRect(QRectF(180, 92, 84, 34), 14, 14);
    QPainterPath tailPath;
    tailPath.moveTo(190, 120);
    tailPath.lineTo(174, 124);
    tailPath.lineTo(200, 124);
    tailPath.closeSubpath();
    inked(p, b.united(tailPath), QColor(253, 252, 246), 2.0, 51, 0.6);
    p.setPen(kInk);
    p.setFont(font("Liberation Sans", 12.5, true, true));
    p.drawText(QRectF(180, 92, 84, 34), Qt::AlignCenter, "Caption\nme!");
}

void roof(QPainter& p)
{
    QPainterPath r;
    r.moveTo(0, 252);
    r.lineTo(46, 226);
    r.lineTo(229, 226);
    r.lineTo(275, 252);
    r.lineTo(275, 275);
    r.lineTo(0, 275);
    r.closeSubpath();
    QLinearGradient tile(0, 226, 0, 275);
    tile.setColorAt(0, QColor(222, 110, 70));
    tile.setColorAt(1, QColor(176, 70, 44));
    inked(p, r, tile, 2.6, 61, 0.6);
    // Rows of scalloped shingles.
    p.save();
    // The clip keeps the shingles inside the roof. Qt arc angles are in sixteenths of a degree, so
    // a start and span of 180*16 draws the lower half of each 14 x 12 ellipse, a scallop hanging
    // down. Odd rows shift by 7, and x runs from -14 to past 275 so both ends are covered.
    p.setClipPath(r, Qt::IntersectClip);
    p.setPen(QPen(QColor(120, 44, 26), 1.3));
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < 4; ++row) {
        const double y = 234 + row * 10;
        const double off = (row % 2) * 7;
        for (double x = -14 + off; x < 290; x += 14)
            p.drawArc(QRectF(x, y - 6, 14, 12), 180 * 16, 180 * 16);
    }
    // The ridge cap comes after restore so the clip does not cut it, and it covers the roof's top
    // edge.
    p.restore();
    // Ridge cap.
    inked(p, [] { QPainterPath c; c.addRoundedRect(QRectF(42, 222, 191, 8), 4, 4); return c; }(),
          QColor(150, 56, 36), 2.0, 62, 0.4);
}

void title(QPainter& p)
{
    QLinearGradient fill(0, 14, 0, 90);
    fill.setColorAt(0, QColor(255, 236, 110));
    fill.setColorAt(1, QColor(246, 132, 30));
    const QPainterPath top = bouncyText("Tapvane", font("DejaVu Sans", 36, true), QPointF(137.5, 31), 1.8, 71);
    const QPainterPath bottom = bouncyText("QUORL", font("DejaVu Sans", 46, true), QPointF(137.5, 72), 2.2, 72);
    // Each word is painted three times. First a thick ink copy shifted down-right as a shadow,
    // then the same thick outline in place, then the fill with no pen. The fill covers the inner
    // half of the 6-wide stroke and leaves a 3-pixel rim. One gradient spans y 14 to 90 across
    // both words, so the lower word is more orange.
    for (const QPainterPath& word : {top, bottom}) {
        // A fat dark rim behind the letters, then the letters themselves.
        p.setPen(QPen(kInk, 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(kInk);
        p.drawPath(word.translated(2, 2.5));
        p.drawPath(word);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(word);
    }
}

} // namespace

QImage frontCard()
{
    QImage img = whiteCanvas(275, 275);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(5, 5, 265, 265), 18, 18);
    p.save();
    // The frame is inset 5 with radius 18; clipping to it leaves the corners outside it pure
    // white.
    p.setClipPath(frame);
    QLinearGradient sky(0, 0, 0, 230);
    sky.setColorAt(0, QColor(196, 232, 250));
    sky.setColorAt(1, QColor(232, 246, 240));
    p.fillRect(img.rect(), sky);
    // Only the sunburst is drawn at 55% opacity; opacity returns to 1 before the clouds.
    p.setOpacity(0.55);
    sunburst(p, QPointF(137, 160), 22, QColor(255, 240, 170), QColor(255, 250, 214, 0));
    p.setOpacity(1);
    cloud(p, QPointF(40, 118), 1.0, 81);
    cloud(p, QPointF(232, 182), 0.8, 82);
    roof(p);
    vane(p);
    bird(p);
    speechBubble(p);
    title(p);
    p.restore();
    // The panel border, drawn last so it sits on top of everything.
    p.setPen(QPen(kInk, 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Drawn after restore, so the 4-wide border is not clipped and half of it lies outside the
    // frame.
    p.drawPath(wobble(frame, 0.9, 90));
    return img;
}

QImage disclaimer()
{
    QImage img = whiteCanvas(560, 130);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(4, 4, 552, 122), 14, 14);
    inked(p, box, QColor(255, 250, 232), 2.2, 101, 0.7);

    // A hand-drawn warning sign on the left.
    QPainterPath sign;
    sign.moveTo(54, 22);
    sign.lineTo(92, 88);
    sign.lineTo(16, 88);
    sign.closeSubpath();
    // Uniting a 6-wide, round-joined stroke of the triangle with the triangle itself grows the
    // triangle by 3 on every side and rounds its corners.
    QPainterPath rounded = QPainterPathStroker(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin))
                               .createStroke(sign).united(sign);
    inked(p, rounded, QColor(255, 206, 60), 2.4, 102, 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    QPainterPath bang;
    bang.moveTo(50, 44);
    bang.lineTo(58, 44);
    bang.lineTo(56, 70);
    bang.lineTo(52, 70);
    bang.closeSubpath();
    p.drawPath(wobble(bang, 0.3, 103));
    p.drawEllipse(QPointF(54, 78), 3.6, 3.6);
    p.setPen(kInk);
    p.setFont(font("Liberation Sans", 12, true, true));
    p.drawText(QRectF(8, 96, 92, 20), Qt::AlignCenter, "Read on at");
    p.drawText(QRectF(8, 110, 92, 16), Qt::AlignCenter, "your own risk");

    const QPainterPath heading = bouncyText("Before you read on...", font("DejaVu Sans", 19, true),
                                            QPointF(318, 25), 0.8, 104);
    // Drawn like the card's title, with a 3.4-wide ink stroke and then the orange fill over it,
    // but without the shadow.
    p.setPen(QPen(kInk, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kInk);
    p.drawPath(heading);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 120, 40));
    p.drawPath(heading);

    p.setPen(kInk);
    p.setFont(font("Liberation Sans", 13, false));
    const QString body =
        "Every caption here was written by a reader and sent in for fun. The makers "
        "of this program did not write them and do not vouch for a word of them: "
        "some are clever, some are rude, many are both. The submitters' links are "
        "years old, and most of them lead nowhere now.";
    p.drawText(QRectF(112, 41, 430, 64), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, body);
    p.setFont(font("Liberation Sans", 13, true, true));
    p.setPen(QColor(30, 90, 150));
    p.drawText(QRectF(112, 104, 426, 18), Qt::AlignLeft | Qt::AlignVCenter,
               "Press the space bar or click an arrow to begin.");
    return img;
}

QImage copywrong()
{
    QImage img = whiteCanvas(119, 46);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // A big circled C, then the name and the pun beside and below it.
    p.setPen(QPen(Qt::black, 2.2));
    p.drawEllipse(QPointF(17, 17), 13, 13);
    p.setFont(font("DejaVu Sans", 17, true));
    p.drawText(QRectF(4, 4, 26, 26), Qt::AlignCenter, "C");
    p.setPen(Qt::black);
    p.setFont(font("DejaVu Sans", 13, true));
    p.drawText(QRectF(35, 2, 84, 16), Qt::AlignLeft | Qt::AlignVCenter, "Copywrong");
    p.setFont(font("Liberation Sans", 12, false));
    p.drawText(QRectF(35, 17, 84, 15), Qt::AlignLeft | Qt::AlignVCenter, "Tapvane Quorl");
    p.setFont(font("Liberation Sans", 10.5, false, true));
    p.drawText(QRectF(1, 32, 117, 13), Qt::AlignCenter, "all wrongs reversed");
    return img;
}

} // namespace zub::art
