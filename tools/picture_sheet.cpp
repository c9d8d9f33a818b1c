/*
 * Builds two preview images from a list of Pictures looked up by file name: a contact sheet and a
 * mock of the program's window. The sheet shows each small picture at actual size and tripled,
 * then the larger pictures, sample caption rows with the note picture scaled beside text, the
 * disclaimer with its white kept, and the crumpled paper at two scales. The window mock lays the
 * paper down first and places each picture at a fixed position over it. Pictures flagged
 * whiteVanishes are drawn with pure white made transparent; a missing picture is skipped.
 */
#include "tools/picture_art.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace zub::art {

namespace {

// First picture whose file name matches exactly; the pointer stays valid only while the vector is
// unchanged.
const Picture* find(const std::vector<Picture>& pictures, const QString& file)
{
    for (const Picture& p : pictures)
        if (p.file == file)
            return &p;
    return nullptr;
}

// The picture as the program draws it: pure white left out where it should be.
QImage asShown(const Picture& p)
{
    return p.whiteVanishes ? whiteToAlpha(p.image) : p.image;
}

QImage paperOf(const std::vector<Picture>& pictures)
{
    // The paper background is whichever picture is named crumple.gif; callers check for the null
    // image returned when it is absent.
    const Picture* paper = find(pictures, "crumple.gif");
    return paper ? paper->image : QImage();
}

void label(QPainter& p, QRectF r, const QString& text)
{
    QFont f("DejaVu Sans");
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(60, 60, 60));
    p.drawText(r, Qt::AlignHCenter | Qt::AlignTop, text);
}

} // namespace

QImage contactSheet(const std::vector<Picture>& pictures)
{
    const QImage paper = paperOf(pictures);
    // The sheet is 1240 by 1060; the paper's top-left 600 by 340 is stretched to 1240 by 700
    // behind the upper part.
    QImage sheet(1240, 1060, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 204));
    QPainter p(&sheet);
    if (!paper.isNull())
        p.drawImage(QRect(0, 0, 1240, 700), paper, QRect(0, 0, 600, 340));

    // Small pictures: as drawn, then three times as big, on the paper.
    int x = 12;
    int y = 14;
    for (const Picture& pic : pictures) {
        // Only pictures at most 64 px wide take part here; musicnote1.pct is left for the larger
        // row and the caption samples.
        if (pic.image.width() > 64 || pic.file == "musicnote1.pct")
            continue;
        const QImage shown = asShown(pic);
        const QSize big = pic.image.size() * 3;
        // Wraps to a new row 128 px lower when the tripled copy plus an 8 px margin would pass the
        // right edge.
        if (x + big.width() + 8 > 1240) {
            x = 12;
            y += 128;
        }
        p.drawImage(x, y, shown);
        // Nearest-neighbour scaling keeps the tripled pixels sharp; this setting stays on for the
        // larger pictures until the caption samples switch it back.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRect(QPoint(x, y + 30), big), shown);
        label(p, QRectF(x - 20, y + 32 + big.height(), std::max(big.width(), 90) + 20, 16), pic.file);
        // Columns are at least 90 px wide so the file name label fits.
        x += std::max(big.width(), 90) + 14;
    }
    // Moves below the last row of small pictures, whose row height is not tracked.
    y += 150;

    // Larger pictures: on the paper as shown, and the disclaimer as drawn.
    x = 12;
    // Drawn left to right in this order, each 30 px after the previous picture's width; x ends
    // after the last one found, where the caption samples start.
    for (const char* name : {"zubfront.pct", "Copywrongwhite.pict", "musicnote1.pct"}) {
        const Picture* pic = find(pictures, name);
        if (!pic)
            continue;
        p.drawImage(x, y, asShown(*pic));
        label(p, QRectF(x - 20, y + pic->image.height() + 4, pic->image.width() + 40, 16), name);
        x += pic->image.width() + 30;
    }
    if (const Picture* note = find(pictures, "musicnote1.pct")) {
        // The note as captions draw it: scaled to N x N beside text.
        QFont f("Liberation Serif");
        int ty = y + 110;
        for (int n : {10, 13, 16, 20, 26}) {
            // The font is sized n/0.8 px, so for n = 20 the text is 25 px and the note is 20 by 20
            // with its bottom on the baseline.
            f.setPixelSize(int(n / 0.8));
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(x, ty, "la la");
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.drawImage(QRect(x + 40 + n, ty - n, n, n), asShown(*note));
            p.drawText(x + 46 + 2 * n, ty, "o/~");
            ty += n + 14;
        }
    }
    if (const Picture* d = find(pictures, "disclaimer.pct")) {
        // Drawn straight from the image, not through asShown, so its white stays visible.
        p.drawImage(12, y + 310, d->image);
        label(p, QRectF(12, y + 444, 560, 16), "disclaimer.pct (white kept)");
    }
    if (!paper.isNull()) {
        // The whole paper squeezed into 200 by 300, then its top-left 380 by 300 at one to one
        // beside it.
        p.drawImage(QRect(620, y + 310, 200, 300), paper);
        label(p, QRectF(620, y + 612, 200, 16), "crumple.gif (scaled to a third)");
        p.drawImage(QRect(840, y + 310, 380, 300), paper, QRect(0, 0, 380, 300));
        label(p, QRectF(840, y + 612, 380, 16), "crumple.gif (actual size)");
    }
    return sheet;
}

QImage windowMock(const std::vector<Picture>& pictures)
{
    QImage win(600, 450, QImage::Format_RGB32);
    win.fill(Qt::white);
    QPainter p(&win);
    p.setRenderHint(QPainter::Antialiasing);
    const QImage paper = paperOf(pictures);
    if (!paper.isNull())
        p.drawImage(0, 0, paper);
    // Draws a picture by its top-left corner if it is in the list.
    auto place = [&](const QString& file, int left, int top) {
        if (const Picture* pic = find(pictures, file))
            p.drawImage(left, top, asShown(*pic));
    };
    place("zubfront.pct", 151, 14);
    place("Copywrongwhite.pict", 23, 237);
    place("weblink.pct", 440, 258);
    place("lastcap.pct", 440, 175);
    place("downcap.pct", 440, 144);
    place("upcap.pct", 440, 113);
    place("firstcap.pct", 440, 83);
    place("randcap.pct", 472, 128);
    place("lastcart.pct", 552, 14);
    place("nextcart.pct", 521, 14);
    place("prevcart.pct", 490, 14);
    place("firstcart.pct", 459, 14);
    place("randone.pct", 506, 41);
    place("search.pct", 529, 175);
    place("SearchAgain.pct", 556, 179);
    place("favoriteAdd.pct", 556, 89);

    QFont f("Liberation Sans");
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(9, 14, 76, 20), Qt::AlignRight | Qt::AlignVCenter, "ZUB #");
    p.drawText(QRect(9, 48, 76, 20), Qt::AlignRight | Qt::AlignVCenter, "Caption #:");
    p.drawText(QRect(82, 74, 57, 20), Qt::AlignLeft | Qt::AlignVCenter, "of 000");
    p.setPen(QColor(120, 120, 120));
    p.setBrush(Qt::white);
    // Half-pixel coordinates put the one-pixel antialiased outline exactly on a pixel row and
    // column instead of blurring it over two.
    p.drawRect(QRectF(94.5, 14.5, 41, 21));
    p.drawRect(QRectF(94.5, 48.5, 41, 21));

    // The caption area: a fresh white picture with the disclaimer at the top.
    p.fillRect(QRect(9, 299, 572, 138), Qt::white);
    if (const Picture* d = find(pictures, "disclaimer.pct"))
        p.drawImage(9 + (572 - d->image.width()) / 2, 299 + 2, d->image);
    // A light grey strip down the right of the caption area with a darker 12 by 30 block at its
    // top.
    p.fillRect(QRect(583, 299, 16, 131), QColor(226, 226, 226));
    p.fillRect(QRect(585, 301, 12, 30), QColor(170, 170, 170));
    return win;
}

} // namespace zub::art
