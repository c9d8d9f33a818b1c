#pragma once
// Drawing of the program's own pictures: button faces, the front card, the
// disclaimer, the rights notice, the music notes and the paper backdrop.
// Everything is drawn from code so the media can be remade at any time.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>

#include <vector>

class QPainter;

namespace zub::art {

// One file of the media catalogue together with its drawn picture.
struct Picture {
    QString file;        // file name in the resource folder, exact case
    QImage image;
    bool whiteVanishes;  // the program makes its pure white transparent
};

// All 22 pictures in catalogue order.
std::vector<Picture> allPictures();

// --- shared drawing helpers (picture_common.cpp) ---
// An opaque pure-white canvas: white is what vanishes when loaded.
QImage whiteCanvas(int width, int height);
// The outline redrawn with a small, smooth, seeded waver, for an inked look.
QPainterPath wobble(const QPainterPath& path, double amplitude, quint32 seed);
// Text as an outline path, letters nudged up and down and tilted a little.
QPainterPath bouncyText(const QString& text, const QFont& font, QPointF centre,
                        double bounce, quint32 seed);
// Fills path and inks its wobbled outline in near-black.
void inked(QPainter& p, const QPainterPath& path, const QBrush& fill,
           double penWidth, quint32 seed, double amplitude = 0.8);
// Makes every pure white pixel transparent, as the program does on load.
QImage whiteToAlpha(const QImage& image);

// --- button faces (picture_buttons.cpp) ---
enum class Face {
    FirstCap, UpCap, DownCap, LastCap,
    FirstCart, PrevCart, NextCart, LastCart,
    RandOne, RandCap, Search, SearchAgain,
    FavoriteAdd, FavoriteSub, WebLink, Email,
};
QImage buttonFace(Face face);
// The beamed pair of eighth notes, black on white, side x side.
QImage musicNote(int side);

// --- cards (picture_cards.cpp) ---
QImage frontCard();      // 275 x 275
QImage disclaimer();     // 560 x 130
QImage copywrong();      // 119 x 46

// --- paper backdrop (picture_paper.cpp) ---
// Light crumpled-paper shading as palette indices into paperPalette().
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;
    std::vector<unsigned char> pixels;  // row-major indices into palette
    QImage toImage() const;
};
IndexedImage crumpledPaper(int width, int height);
bool writeGif(const IndexedImage& image, const QString& path, QString* error);

// --- looking at them (picture_sheet.cpp) ---
QImage contactSheet(const std::vector<Picture>& pictures);
QImage windowMock(const std::vector<Picture>& pictures);

} // namespace zub::art
