#pragma once
// Lays out and draws one caption line into a picture: the caption text
// centred line by line with its italic and bold runs and its notes, the
// submitter line smaller, and the underlined link line smaller still. Pure:
// everything it needs comes in as arguments, everything it makes goes out in
// the result, which also carries the current caption parts and the
// word-position table the main window keeps.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace zub {

// Control characters that mark style changes and the two special lines in
// the layout text; never drawn or measured.
enum StyleCode : char16_t {
    kItalicOn = 1,
    kItalicOff = 2,
    kBoldOn = 3,
    kBoldOff = 4,
    kSubmitterLine = 5,
    kLinkLine = 6,
};

struct CaptionDrawing {
    QImage picture; // width x layout height, 32-bit, white background, 72 dpi

    // Both as far as they are laid out: a caption text past the layout's
    // bound (captions/CaptionBound.h) is kept cut where the layout cuts it.
    QString currentCaption;   // caption text (numbered if asked), notes as U+266B, tags kept
    QString currentCaptPlain; // tags as "/" and "*"; notes as "o/`" unless replacing
    QString captionAuthor;    // the submitter line's text
    QString CurrentCaptSubmitter;
    QString CaptionURL;       // normalised link, "mailto:" stripped; empty without a link

    // Word-position table: one entry per caption word, then the submitter
    // entry, then the link entry or (0, 0, "noURL").
    QList<int> wordPosX;
    QList<int> WordPosY;
    QStringList wordPosW;
};

// Draws `captionLine` (one line of a caption file) `width` pixels wide in
// `CurrentFont` at `CurrentSize` pixels. `numbered` puts "<caption>.  " in
// front. Notes are drawn with `musicnote` scaled to a square of 0.8 line
// heights; when it is null the note character U+266B is drawn in the current
// font instead, still advancing by that square's size so the layout is the
// same either way. Any width ends: a character wider than the line is kept
// alone on its line rather than broken before again and again.
CaptionDrawing DoCaptionGfx(QStringView captionLine, int caption, int width, bool numbered,
                            const QString& CurrentFont, int CurrentSize, bool prefShowURL,
                            bool PrefReplaceMusicNote, const QImage& musicnote = QImage());

// The layout text: caption text, line end, code 5, author; then, when
// `showLink`, line end, code 6, link; then a final line end; tags as codes 1-4.
QString captionLayoutText(const QString& captionText, const QString& author, const QString& link,
                          bool showLink);

// Result of the measuring pass over a layout text.
struct CaptionMeasure {
    QString wrapped;        // layout text with a line end at each automatic break
    QList<int> lineWidths;  // one width per line of `wrapped`, then a final 0
    int height = 0;         // picture height
    int noteSize = 0;       // side of the note square
};

CaptionMeasure measureCaptionLayout(const QString& layoutText, int width, const QString& font,
                                    int size);

} // namespace zub
