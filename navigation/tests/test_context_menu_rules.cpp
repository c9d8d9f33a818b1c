/*
 * Tests the rules behind the caption's context menu in the order a click goes through them: which
 * drawn entry a point lands on, which items that entry offers, which action an item's text
 * decides, and whether a link item may act. Hit cases draw a real caption with DoCaptionGfx in a
 * monospaced font and place clicks from the resulting word table. That table's three parallel
 * lists hold each entry's right end, the row just past its line, and its text. Item texts are
 * built by entryItems and captionMenuItems and read back by decideContextAction, and one test
 * checks that each offered item decides the action it was built for. Each parameter table carries
 * a name that serves both as its printed form and as its test name.
 */
#include "navigation/ContextMenuRules.h"

#include "captions/CaptionLayout.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include <cmath>
#include <functional>
#include <ostream>

// Lets googletest print a failed QString comparison as quoted UTF-8 text instead of raw bytes; it
// sits at global scope, where lookup for QString finds it.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace zub;

namespace {

// ---------------------------------------------------------------- hit test

// A caption drawn in a monospaced font, so a click point can be named by
// characters: `a` pixels per character at the caption size.
struct Drawn {
    // The full drawing from DoCaptionGfx, whose word lists form the hit table.
    CaptionDrawing d;
    // Whole pixels per character, truncated so that character counts times a land on integer
    // positions.
    int a = 0;
    // The width handed to DoCaptionGfx, also the edge the out-of-picture cases click at.
    int width = 0;

    // Measures on a 2835 dots-per-metre image, about 72 per inch, so 18 points come out near 18
    // pixels. In a monospaced font 'W' advances as far as 'x', so width is availableChars * a + 10
    // + a; for kAvail 24 that is 25a + 10.
    Drawn(const QString& line, int availableChars, bool showLink = false)
    {
        QImage device(60, 60, QImage::Format_RGB32);
        device.setDotsPerMeterX(2835);
        device.setDotsPerMeterY(2835);
        QFont f;
        f.setFamily(QStringLiteral("DejaVu Sans Mono"));
        f.setPointSizeF(18);
        const QFontMetricsF fm(f, &device);
        a = static_cast<int>(std::trunc(fm.horizontalAdvance(QStringLiteral("x"))));
        const int margin = 10 + static_cast<int>(std::trunc(fm.horizontalAdvance(QStringLiteral("W"))));
        width = availableChars * a + margin;
        d = DoCaptionGfx(line, 1, width, false, QStringLiteral("DejaVu Sans Mono"), 18, showLink, false);
    }
    // Packs x, y and text in the order contextHitEntry and captionMenuItems take them.
    WordPositions table() const { return { d.wordPosX, d.WordPosY, d.wordPosW }; }
    // Gives the first entry with exactly this text, or -1; the cases name only entries that occur
    // once in the table.
    int index(const QString& entry) const { return static_cast<int>(d.wordPosW.indexOf(entry)); }
    // Left end of entry i's text (its right end less its characters).
    int left(int i) const { return d.wordPosX[i] - static_cast<int>(d.wordPosW[i].size()) * a; }
};

// A click in the caption area's coordinates; scroll is the picture row shown at the area's top, so
// the picture row clicked is y + scroll.
struct Click {
    int x, y, scroll;
};

// One hit case, with its click point computed from the drawing so that the case holds whatever
// pixel width the font gives.
struct HitCase {
    const char* name;
    // Where to click, from the drawing; and the entry text expected hit ("" for none).
    std::function<Click(const Drawn&)> where;
    const char* expected;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

// Line 1 "Sing (loudly), don't " wraps before "whistle"; line 2,
// "whistle tomorrow, Bobby", is two characters wider; then the submitter;
// no link line.
const QString kTwoLines = QStringLiteral("Sing (loudly), don't whistle tomorrow, Bobby<*>--Pat Q. Reader!");
constexpr int kAvail = 24;

class HitTable : public ::testing::TestWithParam<HitCase> {};

// Draws the caption anew for each case and checks the word table first, so a layout change fails
// in one assertion rather than as a scatter of wrong hits.
TEST_P(HitTable, FindsEntry)
{
    const Drawn drawn(kTwoLines, kAvail);
    ASSERT_EQ(drawn.d.wordPosW,
              (QStringList { "Sing", " (loudly),", " don't", " ", "whistle", " tomorrow,", " Bobby", "--Pat Q. Reader!",
                            "noURL" }));
    const Click c = GetParam().where(drawn);
    const int hit = contextHitEntry(drawn.table(), c.x, c.y, c.scroll);
    const QString expected = QString::fromUtf8(GetParam().expected);
    // An empty expected text means no entry, which contextHitEntry reports as -1.
    if (expected.isEmpty())
        EXPECT_EQ(hit, -1);
    else
        EXPECT_EQ(hit, drawn.index(expected)) << "hit " << hit;
}

// The row just above the bottom of an entry's line.
int rowOf(const Drawn& d, const char* entry) { return d.d.WordPosY[d.index(entry)] - 2; }

// These cases show several rules. A point exactly on a right end belongs to the next entry. A
// point past a line's words goes to a later, wider entry. Any point left of, above, right of or
// below the picture hits nothing. With scroll, the scrolled cases land on picture row y + scroll,
// e.g. y 1 with scroll rowOf - 1 reaches rowOf.
INSTANTIATE_TEST_SUITE_P(
    DrawnCaption, HitTable,
    ::testing::Values(
        HitCase{"aWord", [](const Drawn& d) { return Click{ d.left(d.index(" don't")) + 3 * d.a, rowOf(d, " don't"), 0 }; }, " don't"},
        HitCase{"firstWordOfLine", [](const Drawn& d) { return Click{ d.left(0) + 1, rowOf(d, "Sing"), 0 }; }, "Sing"},
        HitCase{"theBlankBeforeAWord", [](const Drawn& d) { return Click{ d.left(d.index(" tomorrow,")) + 1, rowOf(d, " tomorrow,"), 0 }; }, " tomorrow,"},
        HitCase{"exactlyOnAWordsRightEnd", [](const Drawn& d) { return Click{ d.d.wordPosX[0], rowOf(d, "Sing"), 0 }; }, " (loudly),"},
        HitCase{"justLeftOfAWordsRightEnd", [](const Drawn& d) { return Click{ d.d.wordPosX[0] - 1, rowOf(d, "Sing"), 0 }; }, "Sing"},
        // Right of line 1's trailing blank: line 2's " Bobby" ends further right.
        HitCase{"rightOfALinesLastWord", [](const Drawn& d) { return Click{ d.d.wordPosX[3] + 1, rowOf(d, " "), 0 }; }, " Bobby"},
        // Right of everything a caption line reaches: only the submitter is wider.
        HitCase{"farRightOfALine", [](const Drawn& d) { return Click{ d.width - 1, rowOf(d, "Sing"), 0 }; }, "--Pat Q. Reader!"},
        HitCase{"submitterLineLeftEdge", [](const Drawn& d) { return Click{ 0, rowOf(d, "--Pat Q. Reader!"), 0 }; }, "--Pat Q. Reader!"},
        HitCase{"belowThePicture", [](const Drawn& d) { return Click{ 5, d.d.picture.height(), 0 }; }, ""},
        HitCase{"rightOfThePicture", [](const Drawn& d) { return Click{ d.width, rowOf(d, "Sing"), 0 }; }, ""},
        HitCase{"leftOfTheArea", [](const Drawn& d) { return Click{ -1, rowOf(d, "Sing"), 0 }; }, ""},
        HitCase{"aboveTheArea", [](const Drawn& d) { return Click{ d.left(0) + 1, -1, 0 }; }, ""},
        // Scrolled: the area's top row shows picture row `scroll`.
        HitCase{"scrolledToTheSubmitter", [](const Drawn& d) { return Click{ 0, 1, rowOf(d, "--Pat Q. Reader!") - 1 }; }, "--Pat Q. Reader!"},
        HitCase{"scrolledToLine2", [](const Drawn& d) { return Click{ d.left(d.index("whistle")) + 1, 0, rowOf(d, "whistle") }; }, "whistle"},
        HitCase{"scrolledPastTheEnd", [](const Drawn& d) { return Click{ 5, 0, d.d.picture.height() }; }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// With nothing drawn the three lists are empty and the hit is -1, so a click before the first
// drawing finds no entry.
TEST(ContextHit, EmptyTableHitsNothing)
{
    const QList<int> none;
    const QStringList noText;
    EXPECT_EQ(contextHitEntry({ none, none, noText }, 0, 0, 0), -1);
}

// With showLink the link text is the table's last entry; its y is exclusive, so y - 1 still hits
// the link while y itself hits nothing.
TEST(ContextHit, LinkLineHitsTheLinkEntry)
{
    const Drawn drawn(QStringLiteral("Hi<*><=\"http://example.org/pat\">Pat"), 30, true);
    const int link = static_cast<int>(drawn.d.wordPosW.size()) - 1;
    ASSERT_EQ(drawn.d.wordPosW[link], "http://example.org/pat");
    EXPECT_EQ(contextHitEntry(drawn.table(), 0, drawn.d.WordPosY[link] - 1, 0), link);
    EXPECT_EQ(contextHitEntry(drawn.table(), 0, drawn.d.WordPosY[link], 0), -1);
}

// ---------------------------------------------------------------- items

const QString kAdd = QStringLiteral("Add to Favorites");

// One row of the items table: the word table, the hit entry and the entry items expected ahead of
// the commands.
struct ItemsCase {
    const char* name;
    QStringList table; // wordPosW: words, submitter, link or "noURL"
    int hit;
    QStringList items; // before the three command items
};

void PrintTo(const ItemsCase& c, std::ostream* os) { *os << c.name; }

class ItemsTable : public ::testing::TestWithParam<ItemsCase> {};

// entryItems reads only the text list, so the cases give texts alone.
TEST_P(ItemsTable, OffersItems)
{
    const ItemsCase& c = GetParam();
    EXPECT_EQ(entryItems(c.table, c.hit), c.items);
}

// Caption words with a leading blank, a bare blank and an inner double quote, then the submitter.
// Each case appends the link entry or 'noURL' as index 6, so index 5 is the entry before the last,
// which entryItems treats as the submitter.
const QStringList kWords { "Sing", " (loudly),", " don't", " ", " say\"so", "--Pat Q. Reader!" };

// Caption words lose a leading blank and outer punctuation but keep an apostrophe or inner quote.
// The submitter loses only its leading dashes. A link is offered whole, with 'Go to' for http in
// any case or 'E-mail' for the address. 'noURL', -1 and an index past the table offer nothing.
INSTANTIATE_TEST_SUITE_P(
    Entries, ItemsTable,
    ::testing::Values(
        ItemsCase{"plainWord", kWords + QStringList { "noURL" }, 0, { "Search for \"Sing\"", "Copy \"Sing\"" }},
        ItemsCase{"punctuationAroundAWord", kWords + QStringList { "noURL" }, 1, { "Search for \"loudly\"", "Copy \"loudly\"" }},
        ItemsCase{"apostropheInsideStays", kWords + QStringList { "noURL" }, 2, { "Search for \"don't\"", "Copy \"don't\"" }},
        ItemsCase{"singleBlankWord", kWords + QStringList { "noURL" }, 3, { "Search for \"\"", "Copy \"\"" }},
        ItemsCase{"innerDoubleQuote", kWords + QStringList { "noURL" }, 4, { "Search for \"say\"so\"", "Copy \"say\"so\"" }},
        ItemsCase{"submitterKeepsTrailingMark", kWords + QStringList { "noURL" }, 5,
                  { "Search for Submitter \"Pat Q. Reader!\"", "Copy \"Pat Q. Reader!\"" }},
        ItemsCase{"noUrlOffersNothing", kWords + QStringList { "noURL" }, 6, {}},
        ItemsCase{"webLinkUntrimmed", kWords + QStringList { "http://example.org/~pat/?" }, 6,
                  { "Search for URL \"http://example.org/~pat/?\"", "Copy \"http://example.org/~pat/?\"",
                    "Go to \"http://example.org/~pat/?\"" }},
        ItemsCase{"webLinkUpperCase", kWords + QStringList { "HTTP://EXAMPLE.ORG" }, 6,
                  { "Search for URL \"HTTP://EXAMPLE.ORG\"", "Copy \"HTTP://EXAMPLE.ORG\"", "Go to \"HTTP://EXAMPLE.ORG\"" }},
        ItemsCase{"emailLink", kWords + QStringList { "pat@example.org" }, 6,
                  { "Search for URL \"pat@example.org\"", "Copy \"pat@example.org\"",
                    "E-mail \"pat@example.org\" (not recommended)" }},
        ItemsCase{"noHit", kWords + QStringList { "noURL" }, -1, {}},
        ItemsCase{"pastTheTable", kWords + QStringList { "noURL" }, 7, {}},
        // The smallest drawn table: an empty caption word, the submitter, noURL.
        ItemsCase{"emptyCaptionWord", QStringList { "", "--Pat", "noURL" }, 0, { "Search for \"\"", "Copy \"\"" }}),
    [](const auto& info) { return std::string(info.param.name); });

// captionMenuItems hit-tests the click itself, then appends Copy Caption, the favourites text it
// was given and Save as PICT after the entry's items.
TEST(ContextItems, CaptionMenuPutsEntryItemsBeforeTheCommands)
{
    const Drawn drawn(kTwoLines, kAvail);
    const QStringList items = captionMenuItems(drawn.table(), drawn.left(0) + 1, rowOf(drawn, "Sing"), 0,
                                               QStringLiteral("Remove from Favorites"));
    EXPECT_EQ(items, (QStringList { "Search for \"Sing\"", "Copy \"Sing\"", "Copy Caption", "Remove from Favorites",
                                    "Save as PICT" }));
    // Nothing drawn yet: only the three commands.
    const QList<int> none;
    const QStringList noText;
    // Empty lists make the hit -1, leaving only the three commands.
    EXPECT_EQ(captionMenuItems({ none, none, noText }, 10, 10, 0, kAdd),
              (QStringList { "Copy Caption", "Add to Favorites", "Save as PICT" }));
}

// favouritesItemText gets the favourites keys and the shown panel and caption; per these cases
// (7,12) and (12,3) are listed while (7,13) is not.
TEST(ContextItems, FavouritesItemLooksPastThePlaceholder)
{
    EXPECT_EQ(favouritesItemText({ 0, 7012, 12003 }, 7, 12), "Remove from Favorites");
    EXPECT_EQ(favouritesItemText({ 0, 7012, 12003 }, 12, 3), "Remove from Favorites");
    EXPECT_EQ(favouritesItemText({ 0, 7012 }, 7, 13), kAdd);
    // Nothing shown: key 0 matches only the placeholder, which does not count.
    EXPECT_EQ(favouritesItemText({ 0, 7012 }, 0, 0), kAdd);
    // An empty list likewise offers Add.
    EXPECT_EQ(favouritesItemText({}, 0, 0), kAdd);
}

// ---------------------------------------------------------------- actions

struct ActionCase {
    const char* name;
    const char* item;
    ContextAction action;
    // Compared only for CopyQuoted and Search decisions; other cases leave it empty.
    const char* quoted;
    // Compared only for Search decisions; other cases leave Captions.
    SearchPart part;
};

void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

class ActionTable : public ::testing::TestWithParam<ActionCase> {};

TEST_P(ActionTable, DecidesByText)
{
    const ActionCase& c = GetParam();
    // The decision rests on the item's leading words in any case. The quoted text runs from the
    // first double quote to the next one, so the item for say"so yields only say.
    const ContextDecision d = decideContextAction(QString::fromUtf8(c.item));
    EXPECT_EQ(d.action, c.action);
    if (c.action == ContextAction::CopyQuoted || c.action == ContextAction::Search) {
        EXPECT_EQ(d.quoted, QString::fromUtf8(c.quoted));
    }
    if (c.action == ContextAction::Search) {
        EXPECT_EQ(d.part, c.part);
    }
}

using A = ContextAction;
using P = SearchPart;

// After 'Search for', the word 'Submitter' or 'URL' picks the part, and anything else searches
// captions. A copy item needs a quote, else it decides nothing.
INSTANTIATE_TEST_SUITE_P(
    ByItemText, ActionTable,
    ::testing::Values(
        ActionCase{"copyCaption", "Copy Caption", A::CopyCaption, "", P::Captions},
        ActionCase{"copyCaptionAnyCase", "COPY caption", A::CopyCaption, "", P::Captions},
        ActionCase{"addFavourite", "Add to Favorites", A::Favourites, "", P::Captions},
        ActionCase{"removeFavourite", "remove from FAVORITES", A::Favourites, "", P::Captions},
        ActionCase{"email", "E-mail \"pat@example.org\" (not recommended)", A::Email, "", P::Captions},
        ActionCase{"emailAnyCase", "e-MAIL \"x\"", A::Email, "", P::Captions},
        ActionCase{"goTo", "Go to \"http://example.org\"", A::GoTo, "", P::Captions},
        ActionCase{"goToAnyCase", "GO TO \"http://example.org\"", A::GoTo, "", P::Captions},
        ActionCase{"copyWord", "Copy \"loudly\"", A::CopyQuoted, "loudly", P::Captions},
        ActionCase{"copyWordAnyCase", "cOPY \"Loudly\"", A::CopyQuoted, "Loudly", P::Captions},
        ActionCase{"copyEmptyWord", "Copy \"\"", A::CopyQuoted, "", P::Captions},
        ActionCase{"copyInnerQuote", "Copy \"say\"so\"", A::CopyQuoted, "say", P::Captions},
        ActionCase{"copyLink", "Copy \"http://example.org/a,b\"", A::CopyQuoted, "http://example.org/a,b", P::Captions},
        ActionCase{"searchWord", "Search for \"loudly\"", A::Search, "loudly", P::Captions},
        ActionCase{"searchWordAnyCase", "SEARCH FOR \"loudly\"", A::Search, "loudly", P::Captions},
        ActionCase{"searchInnerQuote", "Search for \"say\"so\"", A::Search, "say", P::Captions},
        ActionCase{"searchEmptyWord", "Search for \"\"", A::Search, "", P::Captions},
        ActionCase{"searchSubmitter", "Search for Submitter \"Pat Q. Reader!\"", A::Search, "Pat Q. Reader!", P::Submitters},
        ActionCase{"searchSubmitterAnyCase", "search for SUBMITTER \"Pat\"", A::Search, "Pat", P::Submitters},
        ActionCase{"searchUrl", "Search for URL \"pat@example.org\"", A::Search, "pat@example.org", P::Links},
        ActionCase{"searchUrlAnyCase", "search for url \"x\"", A::Search, "x", P::Links},
        // A caption word beginning "sub" is still a caption search.
        ActionCase{"searchWordStartingSub", "Search for \"submarine\"", A::Search, "submarine", P::Captions},
        ActionCase{"save", "Save as PICT", A::Save, "", P::Captions},
        ActionCase{"saveAnyCase", "save AS pict", A::Save, "", P::Captions},
        ActionCase{"unknown", "Paste", A::None, "", P::Captions},
        ActionCase{"copyWithoutQuote", "Copy word", A::None, "", P::Captions},
        ActionCase{"empty", "", A::None, "", P::Captions}),
    [](const auto& info) { return std::string(info.param.name); });

// Every item either menu can offer decides the action it was made for.
TEST(ContextActions, EveryOfferedItemRoundTrips)
{
    // Index 6 is an e-mail link, so the loop covers caption words, the submitter and the link.
    const QStringList table = kWords + QStringList { "pat@example.org" };
    for (int hit = 0; hit < table.size(); ++hit) {
        const QStringList items = entryItems(table, hit);
        ASSERT_GE(items.size(), 2);
        EXPECT_EQ(decideContextAction(items[0]).action, A::Search) << items[0].toStdString();
        EXPECT_EQ(decideContextAction(items[1]).action, A::CopyQuoted) << items[1].toStdString();
        // Search and copy of one entry read back the same text, even for the inner-quote word,
        // where both stop at the inner quote.
        EXPECT_EQ(decideContextAction(items[0]).quoted, decideContextAction(items[1]).quoted);
    }
    // Only the link entry has a third item, the e-mail one.
    EXPECT_EQ(decideContextAction(entryItems(table, 6)[2]).action, A::Email);
    // Both favourites texts decide Favourites, and the commands keep the order copy, favourites,
    // save.
    for (const QString& fav : { QStringLiteral("Add to Favorites"), QStringLiteral("Remove from Favorites") }) {
        const QStringList commands = captionCommandItems(fav);
        EXPECT_EQ(decideContextAction(commands[0]).action, A::CopyCaption);
        EXPECT_EQ(decideContextAction(commands[1]).action, A::Favourites);
        EXPECT_EQ(decideContextAction(commands[2]).action, A::Save);
    }
}

TEST(ContextActions, LinkActionsNeedTheirForm)
{
    EXPECT_TRUE(emailActionAllowed(QStringLiteral("p@example.org")));
    EXPECT_FALSE(emailActionAllowed(QStringLiteral("@example.org")));
    EXPECT_FALSE(emailActionAllowed(QStringLiteral("example.org")));
    EXPECT_FALSE(emailActionAllowed(QString()));
    EXPECT_TRUE(webActionAllowed(QStringLiteral("http://example.org")));
    EXPECT_TRUE(webActionAllowed(QStringLiteral("HTTP://example.org")));
    EXPECT_FALSE(webActionAllowed(QStringLiteral("https://example.org")));
    EXPECT_FALSE(webActionAllowed(QStringLiteral("p@example.org")));
    // And a form in which the link may be handed over.
    EXPECT_TRUE(webActionAllowed(QStringLiteral("http://example.org/my page")));
    EXPECT_FALSE(webActionAllowed(QStringLiteral("http://")));
    EXPECT_FALSE(webActionAllowed(QStringLiteral("http://exa mple.org/")));
    EXPECT_FALSE(emailActionAllowed(QStringLiteral("?@example.org")));
    EXPECT_FALSE(emailActionAllowed(QStringLiteral("p@example.org\x01")));
}

struct ActsCase {
    const char* name;
    const char* item;
    const char* link; // CaptionURL of the caption shown
    bool acts;
};

void PrintTo(const ActsCase& c, std::ostream* os) { *os << c.name; }

class ItemActs : public ::testing::TestWithParam<ActsCase> {};

TEST_P(ItemActs, LinkItemsOnlyForALinkThatCanBeFollowed)
{
    const ActsCase& c = GetParam();
    EXPECT_EQ(contextItemActs(QString::fromUtf8(c.item), QString::fromUtf8(c.link)), c.acts);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ItemActs,
    ::testing::Values(
        ActsCase{"goTo", "Go to \"http://example.org/pat\"", "http://example.org/pat", true},
        ActsCase{"goToBlank", "Go to \"http://example.org/my page\"", "http://example.org/my page", true},
        ActsCase{"goToOddCharacters", "Go to \"http://example.org/{a}|b\"", "http://example.org/{a}|b^`<>%", true},
        ActsCase{"goToSchemeOnly", "Go to \"http://\"", "http://", false},
        ActsCase{"goToBlankInHost", "Go to \"http://exa mple.org\"", "http://exa mple.org", false},
        ActsCase{"email", "E-mail \"pat@example.org\" (not recommended)", "pat@example.org", true},
        ActsCase{"emailAtFirst", "E-mail \"@example.org\" (not recommended)", "@example.org", false},
        ActsCase{"emailNoAddress", "E-mail \"?@example.org\" (not recommended)", "?@example.org", false},
        ActsCase{"emailNoAt", "E-mail \"www.example.org\" (not recommended)", "www.example.org", false},
        ActsCase{"copyLinkAlways", "Copy \"http://\"", "http://", true},
        ActsCase{"searchLinkAlways", "Search for URL \"http://\"", "http://", true},
        ActsCase{"copyCaption", "Copy Caption", "", true},
        ActsCase{"save", "Save as PICT", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
