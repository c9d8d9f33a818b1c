// Archive text cannot reach the layout's own style marks.

#include "captions/CaptionLayout.h"
#include "captions/CaptionText.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// Lays out one caption line with the same fixed settings for both lines of a pair, so any
// difference comes from the text alone.
zub::CaptionDrawing draw(const QString& line)
{
    return zub::DoCaptionGfx(line, 1, 400, false, QStringLiteral("DejaVu Sans Mono"), 18, true, false);
}

// Each case pairs a line holding control characters with the plain line it should match.
struct ControlCase {
    const char* name;
    QString hostile; // a caption line carrying control bytes
    QString same;    // the line it must draw exactly like
};

void PrintTo(const ControlCase& c, std::ostream* os)
{
    *os << c.name;
}

class ControlCodes : public ::testing::TestWithParam<ControlCase> {};

// The picture and all three word-position lists must match the plain line's exactly.
TEST_P(ControlCodes, DrawLikeTheTextWithoutThem)
{
    const zub::CaptionDrawing hostile = draw(GetParam().hostile);
    const zub::CaptionDrawing clean = draw(GetParam().same);
    EXPECT_EQ(hostile.picture, clean.picture);
    EXPECT_EQ(hostile.wordPosW, clean.wordPosW);
    EXPECT_EQ(hostile.wordPosX, clean.wordPosX);
    EXPECT_EQ(hostile.WordPosY, clean.WordPosY);
}

INSTANTIATE_TEST_SUITE_P(Table, ControlCodes, ::testing::Values(
    ControlCase { "italic_and_bold_codes", QString::fromUtf8("plain \x01slanted\x02 \x03heavy\x04 end<*>--Sam"),
                  QStringLiteral("plain slanted heavy end<*>--Sam") },
    ControlCase { "false_submitter_line", QString::fromUtf8("one \x05two three<*>--Sam"),
                  QStringLiteral("one two three<*>--Sam") },
    ControlCase { "false_link_line_in_name", QString::fromUtf8("words<*><=\"http://x.example\">Sam\x06 more"),
                  QStringLiteral("words<*><=\"http://x.example\">Sam more") },
    ControlCase { "tab_is_a_blank", QString::fromUtf8("left\tright<*>--Sam"),
                  QStringLiteral("left right<*>--Sam") }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ControlCodes, OnlyOneSubmitterEntryWhateverTheCaptionHolds)
{
    // The \x06 and \x05 in the text add no entries of their own to the layout.
    const zub::CaptionDrawing d = draw(QString::fromUtf8("a \x06" "b \x05" "c<*>--Sam"));
    // Words, then the submitter entry, then the link entry: nothing in between.
    ASSERT_GE(d.wordPosW.size(), 2);
    // The link entry is last and "noURL" appears once: the caption's control bytes added no second
    // submitter or link entry.
    EXPECT_EQ(d.wordPosW.last(), QStringLiteral("noURL"));
    EXPECT_EQ(d.wordPosW.count(QStringLiteral("noURL")), 1);
    // \x01 and \x7f are dropped and the tab becomes a blank.
    EXPECT_EQ(zub::withoutControlCodes(QString::fromUtf8("\x01x\ty\x7f")), QStringLiteral("x y"));
}

} // namespace
