// Caption pictures compared pixel for pixel with pictures recorded from the
// drawing as it stands. Any change to how characters are put on the picture
// (one string per character, glyph runs, ...) must leave every pixel where it
// was. Run with ZUB_RECORD_GOLDEN=1 to write the pictures anew into the
// source tree (only after checking by eye that a change is meant).

#include "captions/CaptionLayout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <ostream>
#include <string>

namespace {

struct GoldenCase {
    const char* name;
    std::string line; // one caption line, UTF-8
    int width;
    int size;
    const char* font;
    bool showURL;
    bool notePicture;
    bool numbered;
    int caption;
};

void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << c.name;
}

// A music note made of filled rectangles only, so it is the same on every
// machine: a stem, a flag and a head, black on white.
QImage notePicture()
{
    QImage note(24, 24, QImage::Format_RGB32);
    note.fill(Qt::white);
    QPainter p(&note);
    p.fillRect(13, 2, 3, 16, Qt::black);
    p.fillRect(13, 2, 8, 3, Qt::black);
    p.fillRect(5, 15, 10, 7, Qt::black);
    return note;
}

QString goldenPath(const char* name)
{
    return QStringLiteral(ZUB_SOURCE_DIR "/captions/tests/golden/") + QString::fromLatin1(name)
        + QStringLiteral(".png");
}

QImage drawCase(const GoldenCase& c)
{
    const zub::CaptionDrawing d = zub::DoCaptionGfx(
        QString::fromStdString(c.line), c.caption, c.width, c.numbered, QString::fromLatin1(c.font),
        c.size, c.showURL, false, c.notePicture ? notePicture() : QImage());
    return d.picture.convertToFormat(QImage::Format_RGB32);
}

// The first differing pixel, for the failure message.
QString firstDifference(const QImage& got, const QImage& want)
{
    for (int y = 0; y < got.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(want.constScanLine(y));
        for (int x = 0; x < got.width(); ++x)
            if (a[x] != b[x])
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x).arg(y).arg(a[x], 8, 16, QChar(u'0')).arg(b[x], 8, 16, QChar(u'0'));
    }
    return QString();
}

class CaptionGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(CaptionGolden, SamePixelsAsRecorded)
{
    const GoldenCase& c = GetParam();
    const QImage got = drawCase(c);
    ASSERT_FALSE(got.isNull());
    const QString path = goldenPath(c.name);
    if (qEnvironmentVariableIsSet("ZUB_RECORD_GOLDEN")) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(got.save(path, "PNG", 9)) << path.toStdString();
        return;
    }
    const QImage want = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(want.isNull()) << "no recorded picture " << path.toStdString();
    ASSERT_EQ(got.size(), want.size()) << c.name;
    if (got != want) {
        // Kept for a look beside the recorded one.
        const QString drawn = QDir::temp().filePath(QStringLiteral("zub-golden-%1.png").arg(QString::fromLatin1(c.name)));
        got.save(drawn, "PNG");
        ADD_FAILURE() << c.name << ": first difference at " << firstDifference(got, want).toStdString()
                      << "; drawn now: " << drawn.toStdString();
    }
}

constexpr const char* kSans = "Helvetica";
constexpr const char* kMono = "DejaVu Sans Mono";
constexpr const char* kSerif = "DejaVu Serif";

constexpr const char* kMarkup =
    "Plain, <i>italic run</i>, <b>bold run</b>, <B><I>both in capitals</I></B> and "
    "<i>an italic left open to the end<*><=\"www.example.org\\readers\\page\">Ann Reader";
constexpr const char* kNotes =
    "Sing o/~ la la o/` and o/\" then O/ once more: o/~o/~ done.<*>--The Choir";
constexpr const char* kLong =
    "The cat said I never asked for a monkey, but here we are again with another Tuesday. "
    "Why is it always <b>cheese</b>? o/~ sing along - sure, don't think so! "
    "Anyway/whatever, the long-winded-hyphenated-compound words and slashed/paths/too go on "
    "and on until the line has to break somewhere sensible, which is the whole point of "
    "this exercise in <i>patience</i>.<*><=\"mailto:long.reader@example.org\">Long Reader";

// Printable Latin-1 and Latin Extended-A, general punctuation with its
// invisible format characters (soft hyphen, bidi marks), italic and bold;
// the link line repeats some of them underlined, a tab among them.
const std::string kCharset = [] {
    QString text;
    auto range = [&text](char16_t from, char16_t to) {
        for (char16_t u = from; u <= to; ++u)
            text += QChar(u);
        text += u' ';
    };
    range(0x21, 0x7E);
    text += QStringLiteral("<i>");
    range(0xA1, 0xFF);
    text += QStringLiteral("</i><b>");
    range(0x100, 0x17F);
    text += QStringLiteral("</b>");
    range(0x2010, 0x2027);
    range(0x202A, 0x203A);
    text += QStringLiteral("<*><=\"example.org/\u00e9\u00ad\u2026\t\u00c5x\u202ey\">Z\u00fcrich \u2013 S\u00e3o");
    return text.toStdString();
}();

INSTANTIATE_TEST_SUITE_P(Table, CaptionGolden, ::testing::Values(
    GoldenCase{"plain_18", "The cat said I never asked for a monkey, but here we are.<*>--Reader One",
               572, 18, kSans, false, true, false, 1},
    GoldenCase{"markup_link_18", kMarkup, 572, 18, kSans, true, true, false, 1},
    GoldenCase{"markup_nolink_18", kMarkup, 572, 18, kSans, false, true, false, 1},
    GoldenCase{"notes_picture_18", kNotes, 572, 18, kSans, false, true, false, 1},
    GoldenCase{"notes_glyph_18", kNotes, 572, 18, kSans, false, false, false, 1},
    GoldenCase{"notes_glyph_serif_10", kNotes, 300, 10, kSerif, true, false, false, 1},
    GoldenCase{"submitter_plain_10", "Short one.<*>---Dashes --inside the name", 572, 10, kSans,
               true, true, false, 1},
    GoldenCase{"email_link_10", kLong, 572, 10, kSans, true, true, false, 1},
    GoldenCase{"long_18", kLong, 572, 18, kSans, true, true, false, 1},
    GoldenCase{"numbered_18", "Caption with a number in front<*>--N. Umber", 400, 18, kSans,
               false, true, true, 12},
    GoldenCase{"narrow_18", "Supercalifragilistic/expi-ali docious o/~ <b>bold</b><*>"
               "<=\"example.org\\a\\very\\long\\link\">A Rather Long Submitter Name",
               90, 18, kSans, true, true, false, 1},
    GoldenCase{"narrow_mono_18", kMarkup, 120, 18, kMono, true, false, false, 1},
    GoldenCase{"big_96", "Big <i>words</i> o/~ here<*><=\"example.org\">Big Reader", 572, 96,
               kSans, true, true, false, 1},
    GoldenCase{"big_narrow_96", "WWW mmm o/~<*>--Wm", 130, 96, kSans, true, false, false, 1},
    GoldenCase{"wider_than_line_96", "Wide<*>--W", 60, 96, kSans, false, true, false, 1},
    GoldenCase{"accents_18",
               "Caf\xc3\xa9 na\xc3\xafve \xe2\x80\x9cquoted\xe2\x80\x9d \xe2\x80\x93 "
               "dash\xe2\x80\xa6 \xc2\xa9 \xc3\x85ngstr\xc3\xb6m \xe2\x86\x92 arrow<*>--\xc3\x89mile",
               572, 18, kSans, false, true, false, 1},
    GoldenCase{"charset_18", kCharset, 572, 18, kSans, true, false, false, 1},
    GoldenCase{"charset_serif_10", kCharset, 572, 10, kSerif, true, true, false, 1},
    GoldenCase{"empty_18", "", 572, 18, kSans, true, true, false, 1}));

} // namespace
