// The display refresh through the window: link and favourite buttons,
// history labels, panel picture reloads.

#include "WindowFixture.h"

#include "captions/CaptionState.h"
#include "captions/CaptionView.h"
#include "captions/HistoryState.h"
#include "prefs/FavouritesState.h"
#include "resources/Media.h"
#include "widgets/PictureCanvas.h"

#include <QLabel>

namespace zub::test {
namespace {

// 59 characters: short enough to be kept whole in a history label.
const QString k59 = QStringLiteral("This caption has exactly fifty nine characters in it, yes!!");
// 61 characters: long enough to be cut at a blank, losing "end.".
const QString k61 = QStringLiteral("This caption is sixty one characters long and gets a cut end.");

// Captions by number for any panel. Caption 2's link has no scheme and a backslash, caption 3 has
// an upper-case MAILTO:, and caption 4 has nothing before its "@".
QString lineFor(int, int caption)
{
    switch (caption) {
    case 1: return QStringLiteral("No link here<*>--Plain Name");
    case 2: return QStringLiteral("Web<*>see <=\"www.example.com\\bob\">Bob");
    case 3: return QStringLiteral("Mail<*><=\"MAILTO:amy@example.org\">Amy");
    case 4: return QStringLiteral("Odd<*><=\"mailto:@example.org\">Nobody");
    case 5: return k59 + QStringLiteral("<*>--A");
    case 6: return k61 + QStringLiteral("<*>--B");
    default: return QStringLiteral("Filler %1<*>--C").arg(caption);
    }
}

class Display : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // Every panel gets 8 captions, which the "of 8" total checks.
        writeArchive([](int) { return 8; }, lineFor);
        open();
    }
};

struct LinkCase {
    int caption;
    bool visible;
    const char* helpTag;
    bool webPicture;
};

class LinkButton : public Display, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkButton, FollowsTheCaptionsLink)
{
    const LinkCase c = GetParam();
    showAt(9, c.caption);
    EXPECT_EQ(window->URLButton->isVisible(), c.visible);
    EXPECT_EQ(window->URLButton->isEnabled(), c.visible);
    EXPECT_EQ(window->URLButton->toolTip(), QString::fromLatin1(c.helpTag));
    if (c.visible) {
        EXPECT_EQ(window->URLButton->backdrop(), c.webPicture ? media::weblink() : media::email());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LinkButton, ::testing::Values(
    LinkCase { 1, false, "", false }, LinkCase { 2, true, "http://www.example.com/bob", true },
    LinkCase { 3, true, "amy@example.org", false }, LinkCase { 4, false, "", false }));

TEST_F(Display, FavouriteButtonTellsWhetherTheCaptionIsAFavourite)
{
    showAt(9, 2);
    EXPECT_EQ(window->favbutton->backdrop(), media::favoriteAdd());
    EXPECT_TRUE(window->favbutton->isEnabled());
    // Key 9002 stands for panel 9, caption 2, matching the 7012-style keys in the favourites list.
    window->favs.FavNumb.append(9002);
    window->favs.favDate.append(1.0);
    window->favs.FavCapt.append(QStringLiteral("009/002 Web"));
    // The favourite picture changes only after updatePanelCaptEFs refreshes the display.
    window->updatePanelCaptEFs();
    EXPECT_EQ(window->favbutton->backdrop(), media::favoriteSub());
}

TEST_F(Display, HistoryLabelsCutLongCaptionsAtAWord)
{
    showAt(9, 5);
    EXPECT_EQ(window->history.Prevcapt[1], QStringLiteral("009/005 ") + k59);
    showAt(9, 6);
    // The last blank within the first 60 characters falls before "end.", so the label stops at
    // "cut" and adds "...".
    EXPECT_EQ(window->history.Prevcapt[1], QStringLiteral("009/006 This caption is sixty one characters long and gets a cut..."));
}

TEST_F(Display, PanelPictureIsLoadedOnlyWhenThePanelChanges)
{
    showAt(9, 5);
    const Picture first = window->ZUBpanel->backdrop();
    // 9 - 4 is caption 5 again. Staying on panel 9 keeps the same picture object, and moving to
    // panel 10 loads a different one.
    showAt(9, 9 - 4);
    EXPECT_EQ(window->ZUBpanel->backdrop(), first);
    showAt(9, 2);
    EXPECT_EQ(window->ZUBpanel->backdrop(), first);
    showAt(10, 2);
    EXPECT_NE(window->ZUBpanel->backdrop(), first);
    EXPECT_EQ(window->CaptTotal->text(), QStringLiteral("of 8"));
}

TEST_F(Display, PanelPicturesOfEveryKindShowWithTheirWhiteLeftOut)
{
    // The sample GIF is read by the program's own reader; a picture that
    // reader leaves (here a PNG under the GIF's name) is read by Qt's.
    QImage png(40, 30, QImage::Format_RGB32);
    png.fill(Qt::white);
    png.setPixel(5, 6, qRgb(10, 20, 30));
    ASSERT_TRUE(png.save(bundle->gifFolder() + QStringLiteral("/panel011.gif"), "PNG"));
    for (const int panel : { 10, 11 }) {
        SCOPED_TRACE(panel);
        showAt(panel, 1);
        const Picture picture = window->ZUBpanel->backdrop();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->format(), QImage::Format_ARGB32_Premultiplied);
        // The white corner pixel reads 0: white is made fully transparent.
        EXPECT_EQ(picture->pixel(0, 0), 0u) << "white is left out";
        if (panel == 11) {
            EXPECT_EQ(picture->pixel(5, 6), qRgb(10, 20, 30));
        }
    }
}

// Caption 3's parts: the URL without its MAILTO: prefix, the submitter as "--Amy", and only "Mail"
// as the plain text. The caption view's picture is as wide as the canvas.
TEST_F(Display, CurrentCaptionPartsDescribeTheCaptionShown)
{
    showAt(9, 3);
    EXPECT_EQ(window->shown.CaptionURL, QStringLiteral("amy@example.org"));
    EXPECT_EQ(window->shown.CurrentCaptSubmitter, QStringLiteral("--Amy"));
    EXPECT_EQ(window->shown.currentCaptPlain, QStringLiteral("Mail"));
    EXPECT_EQ(window->shown.wordPosW.last(), QStringLiteral("noURL"));
    EXPECT_EQ(window->captionView->picture()->width(), window->CaptCanv->width());
}

} // namespace
} // namespace zub::test
