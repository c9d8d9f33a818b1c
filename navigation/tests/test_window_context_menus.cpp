// The context menus of the panel picture and the caption area through the
// main window on the scripted platform: the items built at each contextual
// click from the caption as drawn, and what each item does.

#include "WindowFixture.h"

#include "captions/CaptionState.h"
#include "captions/CaptionView.h"
#include "navigation/ContextMenus.h"
#include "prefs/FavouritesState.h"
#include "prefs/PrefsState.h"
#include "search/SearchRules.h"
#include "search/SearchWin.h"
#include "widgets/PictureCanvas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace zub::test {
namespace {

QString longCaption()
{
    QStringList words;
    // 120 distinct words, long enough that the panel 6 test expects the caption area's scroll bar
    // to show.
    for (int i = 0; i < 120; ++i)
        words.append(QStringLiteral("word%1").arg(i));
    return words.join(u' ');
}

QString lineFor(int panel, int caption)
{
    // Caption 5/1 puts punctuation around its words, so the tests can check that a menu item names
    // the bare word, for example "loudly" from the drawn entry " (loudly),". It also carries a web
    // link after the submitter.
    if (panel == 5 && caption == 1)
        return QStringLiteral("Sing (loudly), don't whistle<*><=\"http://example.org/pat\">Pat Q. Reader!");
    // Caption 5/2 carries a mail link; its menu items show the address with the mailto: scheme
    // dropped.
    if (panel == 5 && caption == 2)
        return QStringLiteral("Write me<*><=\"mailto:pat@example.org\">Pat");
    if (panel == 6 && caption == 1)
        return longCaption() + QStringLiteral("<*>--Long Winded");
    // Caption 9/1 holds "whistle" so that a search started after 5/1 has a later caption to find.
    if (panel == 9 && caption == 1)
        return QStringLiteral("The whistle blows<*>--Ref");
    return TestBundle::defaultLine(panel, caption);
}

// Writes the archive from lineFor and opens the main window before each test. The helpers build
// menus through the canvases' own onConstructContextualMenu and choose through
// onContextualMenuAction, so no popup appears except in the last test.
class ContextMenus : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // Text for each archive position: panels 5, 6 and 9 get captions whose part after <*> is
        // the submitter, two of them with a <="..."> link part, and every other position takes the
        // bundle's default line.
        writeArchive({}, lineFor);
        open();
    }
    // Item texts in menu order; every test compares menus as these lists.
    static QStringList texts(const QMenu& menu)
    {
        QStringList out;
        for (const QAction* a : menu.actions())
            out.append(a->text());
        return out;
    }
    QStringList panelMenu()
    {
        QMenu menu;
        // The panel picture's menu does not depend on the point, so a fixed point is used; the
        // check is that the canvas reports a menu built.
        EXPECT_TRUE(window->ZUBpanel->onConstructContextualMenu(menu, 10, 10));
        return texts(menu);
    }
    QStringList captionMenu(int x, int y)
    {
        QMenu menu;
        // (x, y) is in the caption area's own coordinates, so the scroll bar's value is not added
        // here.
        EXPECT_TRUE(window->CaptCanv->onConstructContextualMenu(menu, x, y));
        return texts(menu);
    }
    // Builds the menu at (x, y) and chooses the item with that text.
    void chooseOnCaption(int x, int y, const QString& item)
    {
        QMenu menu;
        window->CaptCanv->onConstructContextualMenu(menu, x, y);
        for (QAction* a : menu.actions()) {
            if (a->text() == item) {
                // Each chosen item is expected to report false once it has acted.
                EXPECT_FALSE(window->CaptCanv->onContextualMenuAction(a));
                return;
            }
        }
        // A missing item fails the test and lists what the menu held, so the mismatch is visible.
        ADD_FAILURE() << "no item " << item.toStdString() << " in " << texts(menu).join(" | ").toStdString();
    }
    void chooseOnPanel(const QString& item)
    {
        QMenu menu;
        window->ZUBpanel->onConstructContextualMenu(menu, 1, 1);
        for (QAction* a : menu.actions()) {
            if (a->text() == item) {
                EXPECT_FALSE(window->ZUBpanel->onContextualMenuAction(a));
                return;
            }
        }
        ADD_FAILURE() << "no item " << item.toStdString();
    }
    // A point inside entry i of the table as drawn (in the area, unscrolled).
    QPoint inEntry(int i) const { return { window->shown.wordPosX[i] - 2, window->shown.WordPosY[i] - 2 }; }
    // Index in the drawn table of the entry with exactly this text, which includes its leading
    // space or "--" as stored; QList::indexOf gives -1 when none matches.
    int entry(const QString& text) const { return static_cast<int>(window->shown.wordPosW.indexOf(text)); }
    QString savedFile(int panel, int caption) const
    {
        // Where Save as PICT is expected to write: the bundle's desktop folder, named from panel
        // and caption through threeDigits.
        return QDir(bundle->desktopFolder()).filePath(QStringLiteral("ZUB_%1-%2.pct").arg(threeDigits(panel), threeDigits(caption)));
    }
};

// The commands that close every menu, in this order, whatever lies under the pointer.
const QStringList kCommandsAdd { "Copy Caption", "Add to Favorites", "Save as PICT" };

TEST_F(ContextMenus, NothingShownOffersTheThreeCommandsWhichDoLittle)
{
    // At opening no caption is shown (panel 0), so both menus hold only the commands.
    ASSERT_EQ(window->shown.position.panel, 0);
    EXPECT_EQ(panelMenu(), kCommandsAdd);
    EXPECT_EQ(captionMenu(100, 20), kCommandsAdd);
    // The clipboard is filled first so that copying an empty caption text can be told apart from
    // not copying at all.
    platform.clipboard = QStringLiteral("left over");
    chooseOnCaption(100, 20, "Copy Caption");
    EXPECT_EQ(platform.clipboard, QString()) << "the empty caption text";
    chooseOnPanel("Add to Favorites");
    // FavNumb starts with a 0 slot; adding with nothing shown leaves only that slot.
    EXPECT_EQ(window->favs.FavNumb, QList<int> { 0 });
    chooseOnPanel("Save as PICT");
    EXPECT_TRUE(QDir(bundle->desktopFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(window->shown.position.panel, 0) << "no move to panel 1";
}

TEST_F(ContextMenus, CaptionItemsFollowTheEntryUnderThePointer)
{
    // With prefShowURL on, the link is drawn as its own entry after the submitter, which the link
    // items need.
    window->prefs.prefShowURL = true;
    showAt(5, 1);
    const QStringList tail = kCommandsAdd;
    EXPECT_EQ(captionMenu(inEntry(entry(" (loudly),")).x(), inEntry(entry(" (loudly),")).y()),
              QStringList({ "Search for \"loudly\"", "Copy \"loudly\"" }) + tail);
    EXPECT_EQ(captionMenu(inEntry(entry(" don't")).x(), inEntry(entry(" don't")).y()),
              QStringList({ "Search for \"don't\"", "Copy \"don't\"" }) + tail);
    const int submitter = entry("--Pat Q. Reader!");
    // Only the submitter's row comes from the table; x is 1. The label drops the "--" the entry is
    // stored with.
    EXPECT_EQ(captionMenu(1, inEntry(submitter).y()),
              QStringList({ "Search for Submitter \"Pat Q. Reader!\"", "Copy \"Pat Q. Reader!\"" }) + tail);
    // The link is the entry straight after the submitter.
    const int link = submitter + 1;
    EXPECT_EQ(captionMenu(1, inEntry(link).y()),
              QStringList({ "Search for URL \"http://example.org/pat\"", "Copy \"http://example.org/pat\"",
                            "Go to \"http://example.org/pat\"" })
                  + tail);
    // A point below the picture hits no entry, leaving just the commands.
    EXPECT_EQ(captionMenu(1, window->captionView->picture()->height() + 1), tail) << "below the caption";

    showAt(5, 2);
    // In 5/2 the mail link is the last entry drawn.
    const int mail = static_cast<int>(window->shown.wordPosW.size()) - 1;
    EXPECT_EQ(captionMenu(1, inEntry(mail).y()),
              QStringList({ "Search for URL \"pat@example.org\"", "Copy \"pat@example.org\"",
                            "E-mail \"pat@example.org\" (not recommended)" })
                  + tail);
}

TEST_F(ContextMenus, LinksNotShownOfferNoLinkItems)
{
    // With links hidden, the table ends with a "noURL" entry, and the row just past the submitter
    // offers no link items.
    window->prefs.prefShowURL = false;
    showAt(5, 1);
    ASSERT_EQ(window->shown.wordPosW.last(), "noURL");
    const int submitter = entry("--Pat Q. Reader!");
    const int belowSubmitter = window->shown.WordPosY[submitter] + 1;
    EXPECT_EQ(captionMenu(1, belowSubmitter), kCommandsAdd);
}

TEST_F(ContextMenus, AScrolledCaptionIsHitAtThePictureRow)
{
    showAt(6, 1);
    ASSERT_FALSE(window->ScrollBar1->isHidden()) << "the caption is longer than the area";
    const int submitter = entry("--Long Winded");
    // The submitter's row in the picture, found with the same 2-pixel inset that inEntry uses.
    const int row = window->shown.WordPosY[submitter] - 2;
    window->ScrollBar1->setValue(window->ScrollBar1->maximum());
    const int scroll = window->ScrollBar1->value();
    ASSERT_GT(scroll, 0);
    // The scrolled point must fall inside the visible area for a click there to be possible.
    ASSERT_LT(row - scroll, window->CaptCanv->height());
    // The hit adds the bar's value to y: with a row of 500 and a scroll of 300, the area point 200
    // lands on the submitter. With the bar back at 0, the same point lies higher in the picture
    // and misses it.
    EXPECT_EQ(captionMenu(3, row - scroll).first(), "Search for Submitter \"Long Winded\"");
    window->ScrollBar1->setValue(0);
    EXPECT_NE(captionMenu(3, row - scroll).first(), "Search for Submitter \"Long Winded\"");
}

TEST_F(ContextMenus, FavouriteItemTogglesAndNamesTheState)
{
    showAt(9, 1);
    // The panel menu holds only the commands, so item 1 is the favourite command.
    EXPECT_EQ(panelMenu()[1], "Add to Favorites");
    chooseOnPanel("Add to Favorites");
    // The key of 9/1 follows the 0 slot.
    EXPECT_EQ(window->favs.FavNumb, (QList<int> { 0, captionKey(9, 1) }));
    EXPECT_EQ(panelMenu()[1], "Remove from Favorites");
    // mid(2) skips the two items for the entry hit at (1, 1), leaving the commands with the item
    // now renamed.
    EXPECT_EQ(captionMenu(1, 1).mid(2), (QStringList { "Copy Caption", "Remove from Favorites", "Save as PICT" }));
    // Removal asks through a message box; its scripted answer is queued here.
    platform.messageAnswers = { 2 }; // "Remove"
    chooseOnCaption(1, 1, "Remove from Favorites");
    EXPECT_EQ(window->favs.FavNumb, QList<int> { 0 });
}

TEST_F(ContextMenus, CopyItems)
{
    showAt(5, 1);
    chooseOnPanel("Copy Caption");
    // Copy Caption takes the caption text alone, without the submitter or link parts.
    EXPECT_EQ(platform.clipboard, "Sing (loudly), don't whistle");
    chooseOnCaption(inEntry(entry(" (loudly),")).x(), inEntry(entry(" (loudly),")).y(), "Copy \"loudly\"");
    EXPECT_EQ(platform.clipboard, "loudly");
    chooseOnCaption(1, inEntry(entry("--Pat Q. Reader!")).y(), "Copy \"Pat Q. Reader!\"");
    EXPECT_EQ(platform.clipboard, "Pat Q. Reader!");
}

TEST_F(ContextMenus, LinkItemsGoThroughTheirWarnings)
{
    window->prefs.prefShowURL = true;
    showAt(5, 1);
    const int link = entry("--Pat Q. Reader!") + 1;
    // The answers are used in order: the first Go to is refused at its warning and the second
    // accepted. Each attempt shows an alert, two in all.
    platform.yesNoAnswers = { YesNo::No, YesNo::Yes };
    chooseOnCaption(1, inEntry(link).y(), "Go to \"http://example.org/pat\"");
    EXPECT_TRUE(platform.openedUrls.isEmpty()) << "No at the warning";
    chooseOnCaption(1, inEntry(link).y(), "Go to \"http://example.org/pat\"");
    EXPECT_EQ(platform.openedUrls, QStringList { "http://example.org/pat" });
    EXPECT_EQ(platform.alerts.size(), 2);

    showAt(5, 2);
    platform.yesNoAnswers = { YesNo::Yes };
    const int mail = static_cast<int>(window->shown.wordPosW.size()) - 1;
    chooseOnCaption(1, inEntry(mail).y(), "E-mail \"pat@example.org\" (not recommended)");
    // The mail item also puts the caption text alone on the clipboard before it opens the address.
    EXPECT_EQ(platform.clipboard, "Write me") << "the caption text alone";
    EXPECT_EQ(platform.openedUrls.last(), "mailto:pat@example.org");
}

// One row per kind of entry: name picks the point to click, item is the menu text, terms is the
// expected field text, and the three flags are the expected check boxes.
struct SearchCase {
    const char* name;
    const char* item; // chosen on the caption of panel 5, caption 1
    const char* terms;
    bool captions, submitters, links;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class ContextSearch : public ContextMenus, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(ContextSearch, OpensTheSheetWithTheWordAndOnePart)
{
    const SearchCase& c = GetParam();
    window->prefs.prefShowURL = true;
    showAt(5, 1);
    // Set to false so the test can tell that opening the sheet leaves it as it was.
    window->search.SearchAnd = false;
    QString field;
    bool selected = false;
    QList<bool> ticks;
    // The scripted platform calls this in place of running the sheet. It records the field,
    // whether all of it is selected and the three boxes, then cancels.
    platform.onSheet = [&](QDialog& d) {
        auto& sheet = dynamic_cast<SearchWin&>(d);
        field = sheet.searchField->text();
        selected = sheet.searchField->selectedText() == field;
        ticks = { sheet.CheckBoxCapt->isChecked(), sheet.CheckBoxAuth->isChecked(), sheet.CheckBoxURL->isChecked() };
        sheet.cancelSearch->click();
        return sheet.result();
    };
    const QMap<QString, QPoint> where {
        { "word", inEntry(entry(" whistle")) },
        { "submitter", { 1, inEntry(entry("--Pat Q. Reader!")).y() } },
        { "link", { 1, inEntry(entry("--Pat Q. Reader!") + 1).y() } },
    };
    // The case name picks its point from where.
    const QPoint at = where.value(QString::fromUtf8(c.name));
    chooseOnCaption(at.x(), at.y(), QString::fromUtf8(c.item));
    EXPECT_EQ(platform.sheetsShown, QStringList { "SearchWin" });
    EXPECT_EQ(field, QString::fromUtf8(c.terms));
    EXPECT_TRUE(selected);
    EXPECT_EQ(ticks, (QList<bool> { c.captions, c.submitters, c.links }));
    // The terms are stored in the search state before the sheet runs, so cancelling keeps them.
    EXPECT_EQ(window->search.searchTerms, QString::fromUtf8(c.terms)) << "kept though cancelled";
    EXPECT_FALSE(window->search.SearchAnd) << "untouched";
    EXPECT_EQ(window->shown.position.panel, 5) << "no search after cancel";
}

// Each instance is named by its case, for example the suffix /word.
INSTANTIATE_TEST_SUITE_P(
    Parts, ContextSearch,
    ::testing::Values(SearchCase{"word", "Search for \"whistle\"", "whistle", true, false, false},
                      SearchCase{"submitter", "Search for Submitter \"Pat Q. Reader!\"", "Pat Q. Reader!", false, true, false},
                      SearchCase{"link", "Search for URL \"http://example.org/pat\"", "http://example.org/pat", false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContextMenus, ConfirmedSearchFindsTheNextCaptionWithTheWord)
{
    showAt(5, 1);
    // Starting after the current caption keeps the search from stopping at 5/1 itself.
    window->search.searchStart = kStartAfterCurrent;
    platform.onSheet = [](QDialog& d) {
        auto& sheet = dynamic_cast<SearchWin&>(d);
        sheet.goSearch->click();
        return sheet.result();
    };
    chooseOnCaption(inEntry(entry(" whistle")).x(), inEntry(entry(" whistle")).y(), "Search for \"whistle\"");
    // 9/1 is the first caption the search finds after 5/1.
    EXPECT_EQ(window->shown.position.panel, 9);
    EXPECT_EQ(window->shown.position.caption, 1);
}

TEST_F(ContextMenus, SaveItemSavesTheCaptionShown)
{
    showAt(9, 1);
    chooseOnCaption(1, 1, "Save as PICT");
    EXPECT_TRUE(QFile::exists(savedFile(9, 1)));
}

// Items are matched by text regardless of letter case. The Copy item takes its word from between
// the quotes of its own text, so an action made here with any quoted word works.
TEST_F(ContextMenus, ItemsAreToldByTextInAnyCase)
{
    showAt(5, 1);
    QAction copy(QStringLiteral("COPY caption"));
    window->ZUBpanel->onContextualMenuAction(&copy);
    EXPECT_EQ(platform.clipboard, "Sing (loudly), don't whistle");
    QAction word(QStringLiteral("copy \"Tom & Jerry\""));
    window->CaptCanv->onContextualMenuAction(&word);
    EXPECT_EQ(platform.clipboard, "Tom & Jerry");
    QAction fav(QStringLiteral("add to FAVORITES"));
    window->CaptCanv->onContextualMenuAction(&fav);
    // Adding through the caption canvas stores the key of the caption shown.
    EXPECT_EQ(window->favs.FavNumb, (QList<int> { 0, captionKey(5, 1) }));
}

TEST_F(ContextMenus, AnAmpersandInAWordShowsAndCopiesAsWritten)
{
    // Panel 12's captions are replaced after opening; showAt then draws the new text.
    bundle->setCaptions(12, { QStringLiteral("Salt&pepper please<*>--Cook") });
    showAt(12, 1);
    QMenu menu;
    window->CaptCanv->onConstructContextualMenu(menu, inEntry(0).x(), inEntry(0).y());
    ASSERT_GE(menu.actions().size(), 2);
    // iconText gives the label as displayed, with its single ampersand.
    EXPECT_EQ(menu.actions()[1]->iconText(), "Copy \"Salt&pepper\"") << "shown with its ampersand";
    window->CaptCanv->onContextualMenuAction(menu.actions()[1]);
    // Choosing the item copies the word with one ampersand, not an escaped one.
    EXPECT_EQ(platform.clipboard, "Salt&pepper");
}

// The whole way: a contextual click on the canvas opens the menu; the
// user picks an item with the keys.
TEST_F(ContextMenus, ARightClickOpensTheMenuAndActsOnTheChosenItem)
{
    showAt(5, 1);
    QStringList shown;
    // The timer fires once the menu's event loop is running, and the keys it sends close the menu
    // so that sendEvent returns. The checks after sendEvent rely on that order.
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        shown = texts(*popup);
        // The second item: "Copy" with the word hit.
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    const QPoint p = inEntry(entry(" (loudly),"));
    // The event carries the canvas point and its global position, as a right click with the mouse
    // would.
    QContextMenuEvent event(QContextMenuEvent::Mouse, p, window->CaptCanv->mapToGlobal(p));
    QApplication::sendEvent(window->CaptCanv, &event);
    EXPECT_EQ(shown, QStringList({ "Search for \"loudly\"", "Copy \"loudly\"" }) + kCommandsAdd);
    EXPECT_EQ(platform.clipboard, "loudly");
}

} // namespace
} // namespace zub::test
