// The start rule: what a command starts from, with and without a caption
// shown, and the nothing-shown test it rests on.

#include "foundation/Vocabulary.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zub {
void PrintTo(const Position& p, std::ostream* os)
{
    *os << p.panel << "/" << p.caption;
}
} // namespace zub

namespace {

using namespace zub;

struct StartCase {
    const char* name;
    Position shown;
    bool nothingShown;
    Position start;           // EmptyPanel::Stays: print, search, number fields, random caption
    Position startOverEmpty;  // EmptyPanel::StartsOver: the preferences' redraw
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartRule : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartRule, StartsFromTheCaptionShownOrFromPanel1Caption1)
{
    const StartCase& c = GetParam();
    EXPECT_EQ(c.shown.nothingShown(), c.nothingShown);
    EXPECT_EQ(startPosition(c.shown), c.start);
    EXPECT_EQ(startPosition(c.shown, EmptyPanel::Stays), c.start);
    EXPECT_EQ(startPosition(c.shown, EmptyPanel::StartsOver), c.startOverEmpty);
}

//                                      shown         nothing  start         start over empty
INSTANTIATE_TEST_SUITE_P(Table, StartRule, ::testing::Values(
    StartCase { "nothingShownYet",      { 0, 0 },     true,    { 1, 1 },     { 1, 1 } },
    StartCase { "panel0WithACaption",   { 0, 5 },     true,    { 1, 1 },     { 1, 1 } },
    StartCase { "firstCaption",         { 1, 1 },     false,   { 1, 1 },     { 1, 1 } },
    StartCase { "aCaptionOfPanel1",     { 1, 7 },     false,   { 1, 7 },     { 1, 7 } },
    StartCase { "aCaptionShown",        { 7, 3 },     false,   { 7, 3 },     { 7, 3 } },
    StartCase { "lastPanel",            { 500, 8 },   false,   { 500, 8 },   { 500, 8 } },
    StartCase { "panelWithoutCaptions", { 7, 0 },     false,   { 7, 0 },     { 1, 1 } },
    StartCase { "panel500Caption0",     { 500, 0 },   false,   { 500, 0 },   { 1, 1 } }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
