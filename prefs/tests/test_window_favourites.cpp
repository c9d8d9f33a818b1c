// The favourite toggle and the Favorites menu through the real window.

#include "WindowFixture.h"

#include "captions/CaptionState.h"
#include "captions/CaptionView.h"
#include "foundation/Vocabulary.h"
#include "prefs/FavouriteCommands.h"
#include "prefs/FavouritesState.h"
#include "resources/Media.h"
#include "widgets/MenuBar1.h"
#include "widgets/PictureCanvas.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace zub::test {
namespace {

class Favourites : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // Every panel gets 50 from the archive callback.
        writeArchive([](int) { return 50; });
        open();
        bar = single::MenuBar1();
    }
    void clickFavButton() { QTest::mouseClick(window->favbutton, Qt::LeftButton, {}, QPoint(5, 5)); }
    // The menu is popped up and hidden so that any entries filled in on showing are present; the
    // first two actions are skipped, so entry 0 of the result is favourite 1.
    QList<QAction*> favouriteEntries()
    {
        QMenu* menu = bar->menuNamed(QStringLiteral("FavoritesMenu"));
        menu->popup(window->mapToGlobal(QPoint(10, 10)));
        menu->hide();
        return menu->actions().mid(2);
    }
    // Item 0 of the favEntry group is the add or remove toggle, which the button also drives.
    QAction* addRemoveItem() const { return bar->item(QStringLiteral("favEntry"), 0)->action; }

    MenuBar1* bar = nullptr;
};

TEST_F(Favourites, ButtonAddsSilentlyAndTheMenuListsItLast)
{
    showAt(7, 3);
    clickFavButton();
    // The dates are expected as whole numbers, so this 2000.5 is stored as 2000.0.
    platform.now = 2000.5;
    showAt(5, 12);
    const Picture before = window->captionView->picture();
    clickFavButton();
    EXPECT_TRUE(platform.alerts.isEmpty());
    EXPECT_NE(window->captionView->picture(), before) << "the caption is drawn again";
    EXPECT_EQ(window->favbutton->backdrop(), media::favoriteSub());
    // Each favourite is stored as panel times 1000 plus caption, so 7/3 is 7003 and 5/12 is 5012;
    // index 0 is a placeholder 0 with date 0.
    EXPECT_EQ(window->favs.FavNumb, (QList<int> { 0, 7003, 5012 }));
    EXPECT_EQ(window->favs.favDate, (QList<double> { 0.0, 1000.0, 2000.0 }));
    const QList<QAction*> list = favouriteEntries();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1]->text(), QStringLiteral("005/012 Panel 5 caption 12 says hello"));
    // The entry for the caption now shown is disabled.
    EXPECT_FALSE(list[1]->isEnabled());
    EXPECT_EQ(addRemoveItem()->text(), QStringLiteral("Remove from Favorites"));
}

struct AnswerCase {
    const char* name;
    // 1 answers Don't Remove and 2 answers Remove.
    std::optional<int> answer; // nothing: Return on the default button
    bool removed;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class RemovalAnswers : public Favourites, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RemovalAnswers, OnlyRemoveTakesItOutAndTheCaptionIsDrawnAgain)
{
    const AnswerCase& c = GetParam();
    for (int caption : { 1, 2, 3 }) {
        showAt(9, caption);
        clickFavButton();
    }
    // Caption 9/2 is already a favourite, so toggling asks before removing it.
    showAt(9, 2);
    if (c.answer)
        platform.messageAnswers = { *c.answer };
    const Picture before = window->captionView->picture();
    // The menu's item 0 toggles as the button does.
    favouriteEntries();
    addRemoveItem()->trigger();
    ASSERT_EQ(platform.alerts.size(), 1);
    EXPECT_EQ(platform.alerts[0].message, QStringLiteral("This Caption is currently in your Favorites List"));
    EXPECT_EQ(platform.alerts[0].defaultButton, QStringLiteral("Don't Remove"));
    // The caption is drawn again whatever the answer.
    EXPECT_NE(window->captionView->picture(), before);
    if (c.removed) {
        // Removing 9002 shrinks FavNumb, FavCapt and favDate together, keeping them aligned.
        EXPECT_EQ(window->favs.FavNumb, (QList<int> { 0, 9001, 9003 }));
        EXPECT_EQ(window->favs.FavCapt.size(), 3);
        EXPECT_EQ(window->favs.favDate.size(), 3);
        EXPECT_EQ(window->favbutton->backdrop(), media::favoriteAdd());
        const QList<QAction*> list = favouriteEntries();
        ASSERT_EQ(list.size(), 2);
        EXPECT_TRUE(list[1]->text().startsWith(QStringLiteral("009/003")));
        // Shortcuts follow position, so 9003, now second, takes Ctrl+2.
        EXPECT_EQ(list[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+2")));
    } else {
        EXPECT_EQ(window->favs.FavNumb, (QList<int> { 0, 9001, 9002, 9003 }));
        EXPECT_EQ(window->favbutton->backdrop(), media::favoriteSub());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RemovalAnswers, ::testing::Values(
    AnswerCase { "returnKeeps", std::nullopt, false },
    AnswerCase { "dontRemove", 1, false },
    AnswerCase { "remove", 2, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Favourites, EntryShowsItsCaptionWithTheNumberSelected)
{
    showAt(123, 45);
    clickFavButton();
    showAt(2, 2);
    clickFavButton();
    const QList<QAction*> list = favouriteEntries();
    ASSERT_EQ(list.size(), 2);
    list[0]->trigger(); // index 2: favourite 1
    EXPECT_EQ(window->shown.position.panel, 123);
    EXPECT_EQ(window->shown.position.caption, 45);
    // Opening a favourite focuses the caption number field with its caption number selected.
    EXPECT_EQ(QApplication::focusWidget(), window->CaptNoEF);
    EXPECT_EQ(window->CaptNoEF->selectedText(), QStringLiteral("45"));
}

TEST_F(Favourites, NothingShownNothingChanges)
{
    // Nothing is shown, so neither adding 0/0 nor the toggle action changes the list or raises an
    // alert.
    FavsAdd(*window, 0, 0);
    _favEntry_Action(*window, 0);
    favouriteEntries();
    EXPECT_FALSE(addRemoveItem()->isEnabled());
    EXPECT_EQ(window->favs.FavNumb.size(), 1);
    EXPECT_TRUE(platform.alerts.isEmpty());
}

TEST_F(Favourites, HundredsAreKeptAndListed)
{
    for (int panel = 1; panel <= 300; ++panel) {
        if (!panelExists(panel))
            continue;
        window->shown.position = { panel, 1 };
        FavsAdd(*window, panel, 1);
    }
    // The placeholder plus 299 favourites, so panelExists skipped one panel in 1 to 300.
    EXPECT_EQ(window->favs.FavNumb.size(), 300);
    const QList<QAction*> list = favouriteEntries();
    ASSERT_EQ(list.size(), 299);
    // Panel and caption are zero-padded to three digits in the menu text.
    EXPECT_EQ(list.last()->text(), QStringLiteral("300/001 Panel 300 caption 1 says hello"));
    EXPECT_EQ(window->favs.FavmenuItem.size(), 300);
}

} // namespace
} // namespace zub::test
