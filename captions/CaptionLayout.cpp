#include "captions/CaptionLayout.h"

#include "captions/CaptionText.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <cmath>
#include <optional>
#include <vector>

namespace zub {

namespace {

// 72 dots per inch, so a point is a pixel.
constexpr int kDotsPerMeter72 = 2835;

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

bool isBreakChar(QChar c)
{
    return c == u' ' || c == u'/' || c == u'-';
}

int truncated(qreal v)
{
    return static_cast<int>(std::trunc(v));
}

// The text state of one drawing surface (font, size, bold, italic,
// underline) with its metrics. Advances of single characters are kept per
// state for the life of the surface; they depend only on the state and the
// surface's resolution, so keeping them changes no result.
class TextSurface {
public:
    TextSurface(const QPaintDevice* device, const QString& family, int size)
        : device_(device), size_(size), latin_(kStates * 256, -1)
    {
        font_.setFamily(family);
        font_.setPointSizeF(size);
    }

    void attach(QPainter* painter)
    {
        painter_ = painter;
        if (painter_)
            painter_->setFont(font_);
    }

    void styleCode(char16_t code)
    {
        switch (code) {
        case kItalicOn: font_.setItalic(true); break;
        case kItalicOff: font_.setItalic(false); break;
        case kBoldOn: font_.setBold(true); break;
        case kBoldOff: font_.setBold(false); break;
        default: return;
        }
        changed();
    }

    // Submitter size (index 1, x0.8) or link size (index 2, x0.64, underlined).
    void submitterSize()
    {
        sizeIndex_ = 1;
        font_.setPointSizeF(size_ * 0.8);
        changed();
    }
    void linkSize()
    {
        sizeIndex_ = 2;
        font_.setPointSizeF(size_ * 0.64);
        font_.setUnderline(true);
        changed();
    }

    int textHeight() { return metrics().height(); }
    int ascent() { return metrics().ascent(); }
    int stringWidth(const QString& text) { return truncated(metricsF().horizontalAdvance(text)); }

    int advance(QChar c)
    {
        const unsigned state = stateIndex();
        const char16_t u = c.unicode();
        if (u < 256) {
            int& slot = latin_[state * 256 + u];
            if (slot < 0)
                slot = stringWidth(QString(c));
            return slot;
        }
        const quint32 key = (quint32(state) << 16) | u;
        auto it = other_.constFind(key);
        if (it != other_.constEnd())
            return *it;
        const int w = stringWidth(QString(c));
        other_.insert(key, w);
        return w;
    }

    void draw(int x, int y, QChar c)
    {
        if (painter_)
            painter_->drawText(x, y, QString(c));
    }

private:
    static constexpr unsigned kStates = 24; // bold x italic x underline x 3 sizes

    unsigned stateIndex() const
    {
        return (font_.bold() ? 1u : 0u) | (font_.italic() ? 2u : 0u) |
               (font_.underline() ? 4u : 0u) | (unsigned(sizeIndex_) << 3);
    }

    void changed()
    {
        fm_.reset();
        fmf_.reset();
        if (painter_)
            painter_->setFont(font_);
    }

    const QFontMetrics& metrics()
    {
        if (!fm_)
            fm_.emplace(font_, device_);
        return *fm_;
    }
    const QFontMetricsF& metricsF()
    {
        if (!fmf_)
            fmf_.emplace(font_, device_);
        return *fmf_;
    }

    const QPaintDevice* device_;
    QPainter* painter_ = nullptr;
    QFont font_;
    int size_;
    int sizeIndex_ = 0;
    std::optional<QFontMetrics> fm_;
    std::optional<QFontMetricsF> fmf_;
    std::vector<int> latin_;
    QHash<quint32, int> other_;
};

// The note square: `musicnote` scaled into N x N, white made transparent.
QImage makeNotePicture(const QImage& musicnote, int n)
{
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

CaptionPartsOut readCaptionParts(const QString& captionLine, int caption, bool numbered)
{
    const CaptionLineParts parts = splitCaptionLine(captionLine);
    CaptionPartsOut out;
    out.captionText = parts.captionText;
    if (numbered)
        out.captionText.prepend(QString::number(caption) + QStringLiteral(".  "));
    const SubmitterParts submitter = parseSubmitterPart(parts.submitterPart);
    if (submitter.hasLink) {
        out.author = QStringLiteral("--") + submitter.name;
        out.link = normaliseLink(submitter.link, true);
    } else {
        out.author = submitter.name;
    }
    out.captionText = replaceNoteForms(out.captionText, QString(kNoteChar));
    return out;
}

} // namespace

QString captionLayoutText(const QString& captionText, const QString& author, const QString& link,
                          bool showLink)
{
    QString layout = captionText + kLineEnd + QChar(kSubmitterLine) + author;
    if (showLink && !link.isEmpty())
        layout += QString(kLineEnd) + QChar(kLinkLine) + link;
    layout += kLineEnd;
    return markupToStyleCodes(layout);
}

CaptionMeasure measureCaptionLayout(const QString& layout, int width, const QString& font, int size)
{
    const QImage scratch = newPicture(60, 60);
    TextSurface surface(&scratch, font, size);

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
            if (L > width - M) {
                qsizetype breakAt = B;
                int breakWidth = BW;
                if (BW == 0) {
                    breakAt = i - 1;
                    breakWidth = L - w;
                }
                const bool keepAlone = BW == 0 && !placed && w > width - M;
                if (!keepAlone && breakAt + 1 > lineStart) {
                    wrapped.chop(i - breakAt);
                    wrapped += kLineEnd;
                    result.lineWidths.append(breakWidth);
                    L = 0;
                    BW = 0;
                    y += H;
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
    result.lineWidths.append(0);
    result.height = y;
    return result;
}

CaptionDrawing DoCaptionGfx(const QString& captionLine, int caption, int width, bool numbered,
                            const QString& CurrentFont, int CurrentSize, bool prefShowURL,
                            bool PrefReplaceMusicNote, const QImage& musicnote)
{
    CaptionDrawing out;
    const CaptionPartsOut parts = readCaptionParts(captionLine, caption, numbered);
    out.currentCaption = parts.captionText;
    out.captionAuthor = parts.author;
    out.CurrentCaptSubmitter = parts.author;
    out.CaptionURL = parts.link;
    out.currentCaptPlain = markupToSigns(parts.captionText);
    if (!PrefReplaceMusicNote)
        out.currentCaptPlain.replace(kNoteChar, kAsciiNote);

    const bool linkLine = prefShowURL && !parts.link.isEmpty();
    const QString layout = captionLayoutText(parts.captionText, parts.author, parts.link, linkLine);
    const CaptionMeasure measure = measureCaptionLayout(layout, width, CurrentFont, CurrentSize);
    const int N = measure.noteSize;
    const QImage note = makeNotePicture(musicnote, N);

    out.picture = newPicture(width, measure.height);
    // A picture that cannot exist (width below 1) is still laid out, on a
    // stand-in surface, so the caption parts come out all the same.
    const QImage standIn = out.picture.isNull() ? newPicture(60, 60) : QImage();
    const QPaintDevice* device = out.picture.isNull() ? static_cast<const QPaintDevice*>(&standIn)
                                                      : &out.picture;
    TextSurface surface(device, CurrentFont, CurrentSize);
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
            addEntry(width, y - A, word);
            word.clear();
            H = surface.textHeight();
            A = surface.ascent();
        } else if (c == kLineEnd) {
            if (!submitterOn) {
                addEntry(x, y + H - A, word);
                word.clear();
            }
            ++k;
            x = (width - measure.lineWidths.value(k)) / 2;
            y += H;
        } else if (c == kNoteChar) {
            if (painter) {
                if (!note.isNull())
                    painter->drawImage(x, truncated(y - A / 2.0 - N / 2.0), note);
                else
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
    addEntry(width, y - A, word);
    if (!linkLine)
        addEntry(0, 0, QStringLiteral("noURL"));
    return out;
}

} // namespace zub
