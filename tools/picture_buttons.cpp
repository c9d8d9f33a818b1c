/*
 * Draws the sixteen button faces and the music note on white canvases. buttonFace picks a size and
 * colour scheme for the face. startButton paints the shaded tile and moves the painter's origin to
 * the tile's centre, and a glyph helper then draws around 0,0, within about ten units of it. Most
 * glyph helpers leave pen, brush and transform as they set them; each painter draws only one glyph
 * before it ends. musicNote skips the tile and draws black shapes in a 64-unit box scaled to the
 * requested side.
 */
#include "tools/picture_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace zub::art {

namespace {

// Colours of one family of buttons: tile gradient and the ink of its glyph.
struct Scheme {
    // top and bottom are the ends of the tile's vertical gradient; ink colours both the tile
    // outline and the glyph.
    QColor top;
    QColor bottom;
    QColor ink;
};

// No colour here is pure white, so nothing inside a button is cut out.
const Scheme kPanelScheme{{255, 224, 136}, {238, 148, 46}, {74, 36, 8}};
// buttonFace assigns the schemes. This one is its default and serves the four cap faces, while the
// panel scheme above serves the four cart faces.
const Scheme kCaptionScheme{{200, 234, 250}, {70, 156, 214}, {14, 48, 86}};
const Scheme kRandomScheme{{216, 244, 192}, {100, 184, 70}, {20, 68, 20}};
const Scheme kSearchScheme{{234, 228, 252}, {146, 126, 214}, {42, 28, 96}};
const Scheme kFavScheme{{255, 246, 222}, {238, 214, 170}, {84, 46, 14}};
const Scheme kLinkScheme{{240, 242, 232}, {188, 196, 180}, {36, 44, 40}};

const QColor kPaperWhite(252, 250, 242);

// A rounded tile with a soft shadow, a gloss and an ink outline.
void drawTile(QPainter& p, const QRectF& r, const Scheme& s, double radius)
{
    // Paints the shadow, then the gradient fill, then the gloss, then the outline, so nothing
    // covers the outline. The shadow is the same shape offset by 1 and 1.25, in black at alpha 64.
    QPainterPath tile;
    tile.addRoundedRect(r, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 64));
    p.drawPath(tile.translated(1.0, 1.25));

    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, s.top);
    g.setColorAt(1, s.bottom);
    p.setBrush(g);
    p.drawPath(tile);

    // Gloss over the upper half.
    QPainterPath gloss;
    // The gloss is inset 2 at the sides and 1.5 at the top and covers 42% of the height. Its
    // corner radius shrinks by 1.5 to follow the inner curve, giving 2.5 or 3.5 for the radii
    // used.
    const QRectF gr(r.left() + 2, r.top() + 1.5, r.width() - 4, r.height() * 0.42);
    gloss.addRoundedRect(gr, radius - 1.5, radius - 1.5);
    QLinearGradient gg(gr.topLeft(), gr.bottomLeft());
    gg.setColorAt(0, QColor(255, 255, 255, 120));
    gg.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gg);
    p.drawPath(gloss);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(s.ink, 1.5));
    p.drawPath(tile);
}

// The tile filling a w x h button; the painter's origin is left at its centre.
void startButton(QPainter& p, int w, int h, const Scheme& s, double radius = 5.0)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The tile starts 1.25 in and is 3.5 smaller than the canvas, leaving 2.25 at the right and
    // bottom for the shadow offset plus half the outline pen. For 27 x 27 the tile spans 1.25 to
    // 24.75, so the origin lands at 13, 13. For the 15-high face it lands at 13, 7.
    const QRectF tile(1.25, 1.25, w - 3.5, h - 3.5);
    drawTile(p, tile, s, radius);
    p.translate(tile.center());
}

// An arrow pointing up (screen coordinates, centre 0,0); with a bar it is
// moved down to make room for the bar at its tip.
QPainterPath upArrow(bool withBar)
{
    // Without a bar the arrow spans y -8 to 8. With a bar it shifts to -5.5 to 10.5, and the
    // 14-wide bar from -9.5 to -6.5 sits 1 unit above the tip, as wide as the head.
    const double shift = withBar ? 2.5 : 0.0;
    QPainterPath a;
    a.moveTo(0, -8 + shift);
    a.lineTo(7, -1 + shift);
    a.lineTo(2, -1 + shift);
    a.lineTo(2, 8 + shift);
    a.lineTo(-2, 8 + shift);
    a.lineTo(-2, -1 + shift);
    a.lineTo(-7, -1 + shift);
    a.closeSubpath();
    if (withBar)
        a.addRoundedRect(QRectF(-7, -9.5, 14, 3), 1, 1);
    return a;
}

// The rotation stays on the painter. Qt rotates clockwise on screen, so 90 turns the up arrow to
// point right, -90 left and 180 down. The thin mitred pen fattens the fill a little while keeping
// the points sharp.
void drawArrow(QPainter& p, const Scheme& s, double angle, bool withBar)
{
    p.rotate(angle);
    p.setPen(QPen(s.ink, 0.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(s.ink);
    p.drawPath(upArrow(withBar));
}

// save and restore keep one die's translate and rotate from reaching the next. Pips sit 0.26 of
// the size off centre. An odd count adds the centre pip, 2 or more add one diagonal and 4 or more
// add the other, so 3 gives a diagonal line and 5 the full square pattern.
void drawDie(QPainter& p, QPointF centre, double size, double angle, int pips, const QColor& ink)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF r(-size / 2, -size / 2, size, size);
    p.setPen(QPen(ink, 1.2));
    p.setBrush(kPaperWhite);
    p.drawRoundedRect(r, 2.2, 2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const double o = size * 0.26;
    const double pr = size * 0.1;
    auto pip = [&](double x, double y) { p.drawEllipse(QPointF(x, y), pr, pr); };
    if (pips % 2 == 1)
        pip(0, 0);
    if (pips >= 2) { pip(-o, -o); pip(o, o); }
    if (pips >= 4) { pip(o, -o); pip(-o, o); }
    p.restore();
}

// Curve b goes down first. Curve a is then drawn over it with a 4-wide pen in a green between
// kRandomScheme's gradient ends, wiping a band of b. Redrawing a in ink on top makes it seem to
// pass over b.
void drawShuffle(QPainter& p, const QColor& ink)
{
    p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath a;   // lower left to upper right
    a.moveTo(-9, 5);
    a.cubicTo(-2, 5, 0, -5, 5, -5);
    QPainterPath b;   // upper left to lower right
    b.moveTo(-9, -5);
    b.cubicTo(-2, -5, 0, 5, 5, 5);
    p.drawPath(b);
    // The second stroke crosses over the first with a gap of tile colour.
    p.setPen(QPen(QColor(150, 210, 110), 4.0, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(a);
    p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(a);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (double y : {-5.0, 5.0}) {
        QPolygonF head;
        head << QPointF(10, y) << QPointF(4.5, y - 4) << QPointF(4.5, y + 4);
        p.drawPolygon(head);
    }
}

// The handle runs along the down-right diagonal (0.7071 is about 1/√2) from the ring's outer edge,
// r + ring/2, out to r + handle. It is drawn first so the lens covers its inner end. The glass
// gradient is centred 0.35 r up and left as a highlight.
void drawMagnifier(QPainter& p, QPointF lens, double r, double ring, double handle, const QColor& ink)
{
    const QPointF dir(0.7071, 0.7071);
    p.setPen(QPen(ink, ring * 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lens + dir * (r + ring * 0.5), lens + dir * (r + handle));
    QRadialGradient glass(lens - QPointF(r * 0.35, r * 0.35), r * 1.4);
    glass.setColorAt(0, QColor(246, 252, 254));
    glass.setColorAt(1, QColor(150, 200, 236));
    p.setPen(QPen(ink, ring));
    p.setBrush(glass);
    p.drawEllipse(lens, r, r);
}

// Ten points alternate between outer and inner radius, 36 degrees apart, starting straight up at
// -π/2 with an outer point; the result is a five-pointed star.
QPainterPath star(QPointF c, double outer, double inner)
{
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        const double rad = (i % 2 == 0) ? outer : inner;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
        if (i == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    s.closeSubpath();
    return s;
}

// The star sits up and left of centre, and the badge at 5.5, 5.5 overlaps its lower right. Both
// faces draw the horizontal bar, but only add draws the vertical one, making a plus on green
// rather than a minus on red.
void drawFavourite(QPainter& p, bool add)
{
    const QColor ink = kFavScheme.ink;
    QLinearGradient gold(0, -9, 0, 8);
    gold.setColorAt(0, QColor(255, 222, 80));
    gold.setColorAt(1, QColor(236, 150, 16));
    p.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(star(QPointF(-1.5, -0.5), 9.5, 4.0));
    const QPointF badge(5.5, 5.5);
    p.setBrush(add ? QColor(60, 164, 64) : QColor(214, 56, 44));
    p.setPen(QPen(ink, 1.1));
    p.drawEllipse(badge, 4.8, 4.8);
    p.setPen(QPen(kPaperWhite, 1.8, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(badge + QPointF(-2.6, 0), badge + QPointF(2.6, 0));
    if (add)
        p.drawLine(badge + QPointF(0, -2.6), badge + QPointF(0, 2.6));
}

// The sea is filled without a pen, then the grid lines go on top, and the ink rim drawn last
// covers their ends. Each parallel's half length is √(r² − y²); with r 8 and y 4.2 that is about
// 6.81, so the line ends on the rim.
void drawGlobe(QPainter& p, const QColor& ink)
{
    const double r = 8.0;
    QRadialGradient sea(QPointF(-3, -3), 12);
    sea.setColorAt(0, QColor(170, 220, 252));
    sea.setColorAt(1, QColor(40, 118, 206));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(QPointF(0, 0), r, r);
    p.setPen(QPen(QColor(16, 60, 120), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), r * 0.45, r);
    p.drawLine(QPointF(0, -r), QPointF(0, r));
    p.drawLine(QPointF(-r, 0), QPointF(r, 0));
    for (double y : {-4.2, 4.2}) {
        const double half = std::sqrt(r * r - y * y);
        p.drawLine(QPointF(-half, y), QPointF(half, y));
    }
    p.setPen(QPen(ink, 1.4));
    p.drawEllipse(QPointF(0, 0), r, r);
}

void drawEnvelope(QPainter& p, const QColor& ink)
{
    const QRectF r(-10.5, -6.5, 21, 13);
    p.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kPaperWhite);
    p.drawRoundedRect(r, 1.2, 1.2);
    p.setPen(QPen(ink, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF flap;
    flap << r.topLeft() + QPointF(0.8, 0.8) << QPointF(0, 1.5) << r.topRight() + QPointF(-0.8, 0.8);
    p.drawPolyline(flap);
    p.drawLine(r.bottomLeft() + QPointF(0.8, -0.8), QPointF(-3.2, -1.0));
    p.drawLine(r.bottomRight() + QPointF(-0.8, -0.8), QPointF(3.2, -1.0));
    // A little red stamp.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 56, 44));
    p.drawRect(QRectF(5.5, -5.0, 3.5, 3.5));
}

} // namespace

QImage buttonFace(Face face)
{
    // WebLink and Email are 35 x 25, SearchAgain is 27 x 15 with a tighter corner radius of 4, and
    // every other face is 27 x 27.
    const bool small = face == Face::SearchAgain;
    const bool wide = face == Face::WebLink || face == Face::Email;
    const int w = wide ? 35 : 27;
    const int h = wide ? 25 : (small ? 15 : 27);
    const Scheme* scheme = &kCaptionScheme;
    switch (face) {
    case Face::FirstCart: case Face::PrevCart: case Face::NextCart: case Face::LastCart:
        scheme = &kPanelScheme; break;
    case Face::RandOne: case Face::RandCap: scheme = &kRandomScheme; break;
    case Face::Search: case Face::SearchAgain: scheme = &kSearchScheme; break;
    case Face::FavoriteAdd: case Face::FavoriteSub: scheme = &kFavScheme; break;
    case Face::WebLink: case Face::Email: scheme = &kLinkScheme; break;
    default: break;
    }
    const QColor ink = scheme->ink;

    QImage img = whiteCanvas(w, h);
    QPainter p(&img);
    startButton(p, w, h, *scheme, small ? 4.0 : 5.0);
    switch (face) {
    case Face::FirstCap: drawArrow(p, *scheme, 0, true); break;
    case Face::UpCap: drawArrow(p, *scheme, 0, false); break;
    case Face::DownCap: drawArrow(p, *scheme, 180, false); break;
    case Face::LastCap: drawArrow(p, *scheme, 180, true); break;
    case Face::FirstCart: drawArrow(p, *scheme, -90, true); break;
    case Face::PrevCart: drawArrow(p, *scheme, -90, false); break;
    case Face::NextCart: drawArrow(p, *scheme, 90, false); break;
    case Face::LastCart: drawArrow(p, *scheme, 90, true); break;
    case Face::RandOne:
        drawDie(p, QPointF(-3.5, -3.5), 11, -14, 3, ink);
        drawDie(p, QPointF(3.5, 3.5), 11.5, 10, 5, ink);
        break;
    case Face::RandCap: drawShuffle(p, ink); break;
    case Face::Search: drawMagnifier(p, QPointF(-2, -2), 5.8, 2.2, 6.5, ink); break;
    case Face::SearchAgain: {
        drawMagnifier(p, QPointF(-6, -0.8), 3.2, 1.5, 3.2, ink);
        p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(1.5, 0), QPointF(6.5, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        QPolygonF head;
        head << QPointF(10, 0) << QPointF(5.5, -4) << QPointF(5.5, 4);
        p.drawPolygon(head);
        break;
    }
    case Face::FavoriteAdd: drawFavourite(p, true); break;
    case Face::FavoriteSub: drawFavourite(p, false); break;
    case Face::WebLink: drawGlobe(p, ink); break;
    case Face::Email: drawEnvelope(p, ink); break;
    }
    // Ending the painter first means all painting is finished on the image that is handed back.
    p.end();
    return img;
}

// The note is drawn once in a 64-unit box and scaled by side/64, so 64 draws at 1:1 and 16 at a
// quarter size. Each stem's right edge meets the right end of its head's untilted ellipse (15.5 +
// 10.5 = 26 against 26.5), and the beam overlaps both stem tops.
QImage musicNote(int side)
{
    QImage img = whiteCanvas(side, side);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 64.0, side / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Two tilted note heads, their stems and the shared beam, in a 64 box.
    for (const QPointF head : {QPointF(15.5, 52), QPointF(45.5, 46)}) {
        p.save();
        p.translate(head);
        p.rotate(-22);
        p.drawEllipse(QPointF(0, 0), 10.5, 7.2);
        p.restore();
    }
    p.drawRect(QRectF(21.5, 11, 5, 41));
    p.drawRect(QRectF(51.5, 5, 5, 41));
    QPolygonF beam;
    beam << QPointF(21.5, 9) << QPointF(56.5, 2) << QPointF(56.5, 13) << QPointF(21.5, 20);
    p.drawPolygon(beam);
    return img;
}

} // namespace zub::art
