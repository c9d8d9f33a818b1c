#pragma once
// The text state of the caption layout (font, size, bold, italic,
// underline) with its metrics, and the drawing of single characters at
// given positions. Each character keeps, per text state, its advance and
// the glyphs a string of it alone is drawn with, so both passes of one
// layout measure it once and the drawing puts whole runs of glyphs on the
// picture at the positions the layout chose, pixel for pixel what drawing
// each character as a string of its own gives.

#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <optional>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>

class QPainter;
class QPaintDevice;

namespace zub {

class CaptionSurface {
public:
    // Metrics are taken for `device` (its resolution); the pictures drawn
    // on must have the same resolution.
    CaptionSurface(const QPaintDevice* device, const QString& family, int size);

    // Back to the caption size with every style off; what is known about
    // characters is kept.
    void restart();

    // Codes 1-4: italic on/off, bold on/off.
    void styleCode(char16_t code);
    // Submitter size (x0.8) or link size (x0.64, underlined).
    void submitterSize();
    void linkSize();

    int textHeight() { return metrics().height(); }
    int ascent() { return metrics().ascent(); }
    int stringWidth(const QString& text);
    // The advance of `c` alone in the current state, truncated.
    int advance(QChar c) { return shape(c).advance; }

    // Drawing goes to `painter` (null: nothing is drawn, positions still count).
    void attach(QPainter* painter) { painter_ = painter; }
    // Draws `c` with its left edge at x and its baseline at y. Glyphs are
    // gathered into runs; flush() puts them on the picture.
    void draw(int x, int y, QChar c);
    // Draws what is gathered; needed before anything else is drawn on top.
    void flush();

private:
    static constexpr unsigned kStates = 24; // bold x italic x underline x 3 sizes

    struct Glyph {
        int font;       // index into fonts_
        quint32 index;  // glyph index in that font
        QPointF offset; // from the pen position on the baseline
    };
    struct Shape {
        int advance = 0;
        qreal advanceF = 0;
        bool shaped = false;
        bool asString = false; // drawn as a string of its own
        int firstGlyph = 0;
        int glyphCount = 0;
    };
    struct Underline {
        qreal offset = 0; // below the baseline
        qreal thickness = 0;
    };

    unsigned stateIndex() const;
    void changed();
    const QFontMetrics& metrics();
    const QFontMetricsF& metricsF();
    Shape& shape(QChar c);
    void shapeGlyphs(Shape& s, QChar c);
    int fontIndex(const QRawFont& font);
    int primaryFont();
    void queue(int font, quint32 glyph, const QPointF& at);
    void underline(int font, qreal x, qreal y, qreal advance);

    const QPaintDevice* device_;
    QPainter* painter_ = nullptr;
    QFont font_;
    int size_;
    int sizeIndex_ = 0;
    std::optional<QFontMetrics> fm_;
    std::optional<QFontMetricsF> fmf_;

    std::vector<Shape> shapes_;
    std::vector<int> latin_;          // state x 256 -> index into shapes_, -1 unknown
    QHash<quint32, int> other_;       // state << 16 | character -> index into shapes_
    std::vector<Glyph> glyphs_;
    std::vector<QRawFont> fonts_;
    std::vector<Underline> underlines_; // by font
    int primary_[kStates];            // state -> index into fonts_, -1 unknown

    // The run being gathered, in one font, and the underlines to draw after it.
    int runFont_ = -1;
    QList<quint32> runGlyphs_;
    QList<QPointF> runPositions_;
    struct Segment {
        QLineF line;
        qreal thickness;
    };
    std::vector<Segment> segments_;
};

} // namespace zub
