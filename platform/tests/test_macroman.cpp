/*
 * Checks the conversion between Mac OS Roman bytes and Unicode text: every byte decodes to one
 * character and encodes back unchanged, chosen bytes decode to fixed characters, and a character
 * with no byte becomes a question mark.
 */
#include "platform/MacRoman.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace {

TEST(MacRoman, EveryByteRoundTrips)
{
    QByteArray all;
    // All 256 byte values go in one buffer, so a single round trip shows that no two bytes share a
    // character.
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = zub::macRomanToUnicode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(zub::unicodeToMacRoman(text), all);
}

struct Known { unsigned char byte; char16_t unicode; };

class MacRomanKnown : public ::testing::TestWithParam<Known> {};

TEST_P(MacRomanKnown, DecodesToTheExpectedCharacter)
{
    const QByteArray one(1, static_cast<char>(GetParam().byte));
    EXPECT_EQ(zub::macRomanToUnicode(one), QString(QChar(GetParam().unicode)));
}

INSTANTIATE_TEST_SUITE_P(Table, MacRomanKnown, ::testing::Values(
    Known{'A', u'A'}, Known{0x0D, 0x000D}, Known{0x80, 0x00C4}, Known{0x8E, 0x00E9},
    Known{0xA5, 0x2022}, Known{0xC9, 0x2026}, Known{0xCA, 0x00A0}, Known{0xD2, 0x201C},
    Known{0xD5, 0x2019}, Known{0xDB, 0x20AC}, Known{0xF0, 0xF8FF}, Known{0xFF, 0x02C7}));

TEST(MacRoman, UnknownCharacterBecomesQuestionMark)
{
    EXPECT_EQ(zub::unicodeToMacRoman(QStringLiteral("a\u266Bb")), QByteArray("a?b"));
}

} // namespace
