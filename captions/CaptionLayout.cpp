/*
 * Lays out and draws one caption line in two passes over one CaptionSurface. readCaptionParts
 * splits the line into caption text, submitter and link, and captionLayoutText joins them into a
 * layout text with style codes. measureOn walks that text once to insert automatic line breaks and
 * record each line's width and the picture height; measureBoundedCaption may run it several times
 * on shorter cuts. DoCaptionGfx then walks the wrapped text again, centring each line by its
 * recorded width and filling the word-position table, restarting the surface before each pass so
 * style and size start afresh.
 */
#include "captions/CaptionLayout.h"

#include "captions/CaptionBound.h"
#include "captions/CaptionSurface.h"
#include "captions/CaptionText.h"

#include <QPainter>

#include <cmath>
#include <optional>

namespace zub {

namespace {

// 72 dots per inch, so a point is a pixel.
constexpr int kDotsPerMeter72 = 2835;

// A null picture for a width or height below 1, so callers test isNull before painting.
QImage newPicture(int width, int height)
{
    if (width < 1 || height < 1)
        return QImage();
    QImage picture(width, height, QImage::Format_RGB32);
    picture.setDotsPerMeterX(kDotsPerMeter72);
    picture.setDotsPerMeterY(kDotsPerMeter72);
    picture.fill(Qt::white);
    return picture;
}

// The break falls after such a character: it stays at the end of its line.
bool isBreakChar(QChar c)
{
    return c == u' ' || c == u'/' || c == u'-';
}

// Rounds toward zero, not down: -2.5 gives -2.
int truncated(qreal v)
{
    return static_cast<int>(std::trunc(v));
}

// The note square: `musicnote` scaled into N x N, white made transparent.
QImage makeNotePicture(const QImage& musicnote, int n)
{
    // A null result makes DoCaptionGfx draw the note character in the font instead.
    if (musicnote.isNull() || n < 1)
        return QImage();
    QImage note(n, n, QImage::Format_ARGB32);
    note.fill(Qt::white);
    {
        QPainter p(&note);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, n, n), musicnote);
    }
    for (int y = 0; y < n; ++y) {
        auto* line = reinterpret_cast<QRgb*>(note.scanLine(y));
        for (int x = 0; x < n; ++x) {
            // Only pure opaque white becomes transparent; smoothed edge pixels keep their colour.
            if (line[x] == 0xFFFFFFFFu)
                line[x] = 0;
        }
    }
    return note;
}

struct CaptionPartsOut {
    QString captionText;
    QString author;
    QString link;
};

// With a link the author gets a leading "--". The number is put in front before note forms are
// replaced.
CaptionPartsOut readCaptionParts(QStringView captionLine, int caption, bool numbered)
{
    const CaptionLineViews parts = splitCaptionLineViews(captionLine);
    CaptionPartsOut out;
    // No more of the caption text than can be laid out is read.
    out.captionText = parts.captionText.left(kMaxCaptionSourceChars).toString();
    if (numbered)
        out.captionText.prepend(QString::number(caption) + QStringLiteral(".  "));
    const SubmitterParts submitter = parseSubmitterPart(parts.submitterPart.toString());
    if (submitter.hasLink) {
        out.author = QStringLiteral("--") + submitter.name;
        out.link = normaliseLink(submitter.link, true);
    } else {
        out.author = submitter.name;
    }
    // Replaced after the cut, since three source characters may become one note.
    out.captionText = replaceNoteForms(out.captionText, QString(kNoteChar));
    return out;
}

} // namespace

QString captionLayoutText(const QString& captionText, const QString& author, const QString& link,
                          bool showLink)
{
    // Only the marks added here may act as style codes.
    QString layout = withoutControlCodes(captionText) + kLineEnd + QChar(kSubmitterLine)
        + withoutControlCodes(author);
    if (showLink && !link.isEmpty())
        layout += QString(kLineEnd) + QChar(kLinkLine) + withoutControlCodes(link);
    layout += kLineEnd;
    // Tags in the author and link lines become style codes as well as those in the caption text.
    return markupToStyleCodes(layout);
}

namespace {

// M is the margin kept free: 10 plus the width of "W", widened by the width of "--" at the
// submitter line, whose measured width also counts it. y starts at H + 2 and grows by H per line.
// With H 12 and three lines the height is 14 + 36 = 50.
CaptionMeasure measureOn(CaptionSurface& surface, const QString& layout, int width)
{
    CaptionMeasure result;
    int H = surface.textHeight();
    int M = 10 + surface.stringWidth(QStringLiteral("W"));
    const int N = truncated(H * 0.8);
    result.noteSize = N;

    int L = 0;
    int y = H + 2;
    qsizetype B = 0;
    int BW = 0;
    QString& wrapped = result.wrapped;
    wrapped.reserve(layout.size() + 16);

    // Positions are 1-based as in the layout rules. `lineStart` is where the
    // walk of the current line began; `placed` tells whether a measured
    // character already stands on it. A character that overflows on its own
    // would be broken before again and again, so it stays on its line and the
    // next character breaks instead: every line then holds at least one.
    const qsizetype len = layout.size();
    qsizetype lineStart = 1;
    bool placed = false;
    qsizetype i = 1;
    while (i <= len) {
        const QChar c = layout.at(i - 1);
        wrapped += c;
        const char16_t u = c.unicode();
        if (u >= kItalicOn && u <= kBoldOff) {
            surface.styleCode(u);
        } else if (u == kSubmitterLine) {
            surface.submitterSize();
            const int D = surface.stringWidth(QStringLiteral("--"));
            M += D;
            L += D;
            H = surface.textHeight();
        } else if (u == kLinkLine) {
            surface.linkSize();
            H = surface.textHeight();
        } else if (c == kLineEnd) {
            result.lineWidths.append(L);
            L = 0;
            BW = 0;
            y += H;
            lineStart = i + 1;
            placed = false;
        } else {
            const int w = c == kNoteChar ? N : surface.advance(c);
            L += w;
            if (isBreakChar(c)) {
                B = i;
                BW = L;
            }
            // On overflow the line breaks after the last break character on it, or, with none,
            // before the current character. With width 100 and M 20, overflow comes once L passes
            // 80.
            if (L > width - M) {
                qsizetype breakAt = B;
                int breakWidth = BW;
                if (BW == 0) {
                    breakAt = i - 1;
                    breakWidth = L - w;
                }
                const bool keepAlone = BW == 0 && !placed && w > width - M;
                // A break is taken only if it leaves at least one character on the line; otherwise
                // the current character stays and the line may overflow.
                if (!keepAlone && breakAt + 1 > lineStart) {
                    wrapped.chop(i - breakAt);
                    wrapped += kLineEnd;
                    result.lineWidths.append(breakWidth);
                    L = 0;
                    BW = 0;
                    y += H;
                    // The walk resumes just after the break, so the characters moved down are
                    // measured again on the new line.
                    i = breakAt + 1;
                    lineStart = i;
                    placed = false;
                    continue;
                }
            }
            placed = true;
        }
        ++i;
    }
    // The closing 0 keeps a width for the line after the last line end.
    result.lineWidths.append(0);
    result.height = y;
    return result;
}

} // namespace

CaptionMeasure measureCaptionLayout(const QString& layout, int width, const QString& font, int size)
{
    // A 60 x 60 scratch at 72 dpi gives measures of the same resolution as the drawn picture.
    const QImage scratch = newPicture(60, 60);
    CaptionSurface surface(&scratch, font, size);
    return measureOn(surface, layout, width);
}

CaptionDrawing DoCaptionGfx(QStringView captionLine, int caption, int width, bool numbered,
                            const QString& CurrentFont, int CurrentSize, bool prefShowURL,
                            bool PrefReplaceMusicNote, const QImage& musicnote)
{
    CaptionDrawing out;
    const CaptionPartsOut parts = readCaptionParts(captionLine, caption, numbered);
    out.currentCaption = captionTextWithinBound(parts.captionText);
    out.captionAuthor = parts.author;
    out.CurrentCaptSubmitter = parts.author;
    out.CaptionURL = parts.link;
    out.currentCaptPlain = markupToSigns(out.currentCaption);
    if (!PrefReplaceMusicNote)
        out.currentCaptPlain = replaceChar(out.currentCaptPlain, kNoteChar, kAsciiNote);

    // The link line shows only when asked for and the link is not empty; the same test chooses the
    // last table entry.
    const bool linkLine = prefShowURL && !parts.link.isEmpty();
    // Both passes measure on one surface of the picture's resolution, so
    // each character is measured once per text state.
    const QImage scratch = newPicture(60, 60);
    CaptionSurface surface(&scratch, CurrentFont, CurrentSize);
    const CaptionMeasure measure = measureBoundedCaption(
        parts.captionText, parts.author, parts.link, linkLine,
        [&surface, width](const QString& layout) {
            surface.restart();
            return measureOn(surface, layout, width);
        });
    // The note size comes from the last measuring pass, the one whose layout is drawn.
    const int N = measure.noteSize;
    const QImage note = makeNotePicture(musicnote, N);

    // A picture that cannot exist (width below 1) is still laid out, so the
    // caption parts come out all the same.
    out.picture = newPicture(width, measure.height);
    // Restarted so the drawing pass begins with the styles and sizes the measuring pass began
    // with.
    surface.restart();
    std::optional<QPainter> painter;
    if (!out.picture.isNull()) {
        painter.emplace(&out.picture);
        painter->setPen(Qt::black);
        surface.attach(&*painter);
    }

    auto addEntry = [&out](int x, int y, const QString& w) {
        out.wordPosX.append(x);
        out.WordPosY.append(y);
        out.wordPosW.append(w);
    };

    int H = surface.textHeight();
    int A = surface.ascent();
    qsizetype k = 0;
    // Each line is centred: width 400 and line width 300 start it at x 50.
    int x = (width - measure.lineWidths.value(0)) / 2;
    int y = H + 2;
    QString word;
    bool submitterOn = false;

    for (const QChar c : measure.wrapped) {
        const char16_t u = c.unicode();
        if (u >= kItalicOn && u <= kBoldOff) {
            surface.styleCode(u);
        } else if (u == kSubmitterLine) {
            surface.submitterSize();
            submitterOn = true;
            H = surface.textHeight();
            A = surface.ascent();
        } else if (u == kLinkLine) {
            surface.linkSize();
            // The word gathered since the submitter code, the whole submitter line, becomes its
            // entry at x = width.
            addEntry(width, y - A, word);
            word.clear();
            H = surface.textHeight();
            A = surface.ascent();
        } else if (c == kLineEnd) {
            // Once the submitter line begins, neither spaces nor line ends end a word, so the
            // submitter text stays one entry.
            if (!submitterOn) {
                addEntry(x, y + H - A, word);
                word.clear();
            }
            ++k;
            x = (width - measure.lineWidths.value(k)) / 2;
            y += H;
        } else if (c == kNoteChar) {
            if (painter && !note.isNull()) {
                surface.flush(); // the note goes over what is drawn before it
                // The note is centred on the text's middle: y 14, ascent 10 and N 9 give 14 - 5 -
                // 4.5, truncated to 4.
                painter->drawImage(x, truncated(y - A / 2.0 - N / 2.0), note);
            } else {
                surface.draw(x, y, c);
            }
            x += N;
            word += c;
        } else {
            if (c == u' ' && !submitterOn) {
                addEntry(x, y + H - A, word);
                word.clear();
            }
            surface.draw(x, y, c);
            x += surface.advance(c);
            word += c;
        }
    }
    surface.flush();
    // The last gathered text: the link line when shown, otherwise the submitter line.
    addEntry(width, y - A, word);
    // Without a link line a fixed "noURL" entry ends the table.
    if (!linkLine)
        addEntry(0, 0, QStringLiteral("noURL"));
    return out;
}

} // namespace zub
