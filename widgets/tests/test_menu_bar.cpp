// The menu bar as built, and its items reaching the window's handlers.

#include "WindowFixture.h"

#include "captions/CaptionState.h"
#include "captions/HistoryState.h"
#include "navigation/HistoryCommands.h"
#include "navigation/MenuEnabling.h"
#include "navigation/MenuEntries.h"
#include "navigation/NavRules.h"
#include "widgets/EntryMenu.h"
#include "widgets/MenuBar1.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace zub::test {
namespace {

// One expected menu item, named by its menu's title name, its item name and its index.
struct ItemCase {
    const char* menu;
    const char* name;
    int index;
    const char* text;
    const char* keys; // portable text of the shortcut
    bool enabled;
};

// Labels each generated case as menu/name/index in the test output.
void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.menu << "/" << c.name << "/" << c.index; }

class MenuItems : public ::testing::TestWithParam<ItemCase> {
protected:
    // Releases the single bar after each case.
    void TearDown() override { single::releaseMenuBar1(); }
};

TEST_P(MenuItems, ItemIsBuiltWithItsTextShortcutAndState)
{
    const ItemCase c = GetParam();
    MenuBar1* bar = single::MenuBar1();
    QMenu* menu = bar->menuNamed(QString::fromLatin1(c.menu));
    ASSERT_NE(menu, nullptr);
    MenuItem* item = nullptr;
    // The comparison is exact here, unlike item(); the text is part of the match because names may
    // repeat. The last match wins.
    for (MenuItem* it : bar->items())
        if (!it->isTitle && it->menu == menu && it->name == QLatin1String(c.name) && it->index == c.index
            && it->text == QString::fromUtf8(c.text))
            item = it;
    ASSERT_NE(item, nullptr);
    // A "-" text makes a separator action, so its text, shortcut and state are not checked.
    if (QString::fromLatin1(c.text) == QLatin1String("-")) {
        EXPECT_TRUE(item->action->isSeparator());
        return;
    }
    EXPECT_EQ(item->action->text(), QString::fromUtf8(c.text));
    // Keys are Qt portable text with Ctrl and Alt; an empty keys string expects no shortcut.
    EXPECT_EQ(item->action->shortcut(), QKeySequence(QString::fromLatin1(c.keys), QKeySequence::PortableText));
    EXPECT_EQ(item->action->isEnabled(), c.enabled);
    // One flag checks both: in these cases, the items built disabled are exactly those that are
    // not auto-enabled.
    EXPECT_EQ(item->autoEnable, c.enabled);
}

INSTANTIATE_TEST_SUITE_P(File, MenuItems, ::testing::Values(
    ItemCase { "FileMenu", "AboutMenu", -1, "About Tapvane Quorl...", "Ctrl+Alt+;", true },
    ItemCase { "FileMenu", "FileFontsandPrefs", -1, "Fonts and Prefs", "Ctrl+;", true },
    ItemCase { "FileMenu", "UntitledItem", -1, "-", "", true },
    ItemCase { "FileMenu", "FileSearch", -1, "Search", "Ctrl+F", false },
    ItemCase { "FileMenu", "FileSearchMore", -1, "Search More", "Ctrl+G", false },
    ItemCase { "FileMenu", "FilecopycaptionsendEMail", -1, "Copy Caption, Send E-Mail", "Ctrl+E", false },
    ItemCase { "FileMenu", "FileOpenWebLink", -1, "Open Web Link", "Ctrl+L", false },
    ItemCase { "FileMenu", "FileSaveGfx", -1, "Save as PICT", "Ctrl+S", false },
    ItemCase { "FileMenu", "FilePrintSetup", -1, "Print Setup...", "Ctrl+Shift+P", true },
    ItemCase { "FileMenu", "FilePrintwithOptions", -1, "Print with Options...", "Ctrl+Alt+P", true },
    ItemCase { "FileMenu", "FilePrintthisPanelCaption", -1, "Print this Panel/Caption", "Ctrl+P", true },
    ItemCase { "FileMenu", "FileQuit", -1, "Quit", "Ctrl+Q", true }));

INSTANTIATE_TEST_SUITE_P(Edit, MenuItems, ::testing::Values(
    ItemCase { "EditMenu", "EditUndo", -1, "&Undo", "Ctrl+Z", true },
    ItemCase { "EditMenu", "UntitledMenu1", -1, "-", "", true },
    ItemCase { "EditMenu", "EditCut", -1, "Cu&t", "Ctrl+X", true },
    ItemCase { "EditMenu", "EditCopy", -1, "&Copy", "Ctrl+C", true },
    ItemCase { "EditMenu", "EditCopyWholeCaption", -1, "Copy Whole Caption", "Ctrl+Alt+C", false },
    ItemCase { "EditMenu", "EditPaste", -1, "&Paste", "Ctrl+V", true },
    ItemCase { "EditMenu", "EditClear", -1, "&Delete", "", true },
    ItemCase { "EditMenu", "UntitledMenu0", -1, "-", "", true },
    ItemCase { "EditMenu", "EditSelectAll", -1, "Select &All", "Ctrl+A", true }));

// Members of one array differ in case (PrevEntry, prevEntry), and the case-ignoring match keeps
// them together at indexes 0 to 2.
INSTANTIATE_TEST_SUITE_P(FavoritesAndPrevious, MenuItems, ::testing::Values(
    ItemCase { "FavoritesMenu", "favEntry", 0, "0 favorites", "", false },
    ItemCase { "FavoritesMenu", "faventry", 1, "-", "", true },
    ItemCase { "PreviousMenu", "PrevEntry", 0, "Back", "Ctrl+[", false },
    ItemCase { "PreviousMenu", "prevEntry", 1, "Forward", "Ctrl+]", false },
    ItemCase { "PreviousMenu", "PrevEntry", 2, "-", "", true }));

TEST(MenuBar, HasFourMenusInOrderAndThirtyFourItems)
{
    MenuBar1* bar = single::MenuBar1();
    QStringList titles;
    for (QAction* a : bar->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList { QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("Favorites"),
                                     QStringLiteral("Previous") }));
    // The count includes the title items, which the case lookup above leaves out with its isTitle
    // check.
    EXPECT_EQ(bar->items().size(), 34);
    EXPECT_EQ(bar->menuNamed(QStringLiteral("FileMenu"))->actions().size(), 16);
    // Names are matched without regard to case.
    EXPECT_EQ(bar->item(QStringLiteral("PREVENTRY"), 1)->text, QStringLiteral("Forward"));
    EXPECT_EQ(bar->item(QStringLiteral("FAVENTRY"), 0)->text, QStringLiteral("0 favorites"));
    single::releaseMenuBar1();
}

TEST(MenuBar, EveryItemAndMenuTheEnablingSetsIsThere)
{
    MenuBar1* bar = single::MenuBar1();
    // Every item the menu enabling names must exist, so that a lookup there finds it.
    for (const ItemName& name : enabled::items)
        EXPECT_NE(bar->item(QLatin1String(name.name), name.index), nullptr) << name.name << " " << name.index;
    // Both menus the enabling fills with run-time entries must be built as EntryMenu.
    for (const char* menu : { enabled::favouritesMenu, enabled::historyMenu })
        EXPECT_NE(qobject_cast<EntryMenu*>(bar->menuNamed(QLatin1String(menu))), nullptr) << menu;
    single::releaseMenuBar1();
}

TEST(MenuBar, ShortcutTextsMapCmdToCtrlAndOptionToAlt)
{
    EXPECT_EQ(shortcutFromText(QStringLiteral("Cmd+Option+;")), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Semicolon));
    EXPECT_EQ(shortcutFromText(QStringLiteral("Cmd+Shift+P")), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    EXPECT_EQ(shortcutFromText(QStringLiteral("Cmd+[")), QKeySequence(Qt::CTRL | Qt::Key_BracketLeft));
    // An empty text gives an empty sequence, the case of an item built with no shortcut.
    EXPECT_TRUE(shortcutFromText(QString()).isEmpty());
}

// Builds a history by visiting 40/9, 12/1 and 7/3, then goes back to 12/1, so both Back and
// Forward have somewhere to go.
class HistoryMenu : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        writeArchive([](int) { return 10; });
        open();
        for (const auto& [panel, caption] : { std::pair { 40, 9 }, std::pair { 12, 1 }, std::pair { 7, 3 } }) {
            window->shown.position = { panel, caption };
            window->DoCurrentPanelCaption();
        }
        window->shown.position = { 12, 1 };
        window->DoCurrentPanelCaption();
    }
    // Back and Forward are built disabled; they are chosen here as the
    // menus would offer them once enabled.
    void choose(const char* name, int index)
    {
        QAction* action = single::MenuBar1()->item(QString::fromLatin1(name), index)->action;
        action->setEnabled(true);
        action->trigger();
    }
    Position position() const { return window->shown.position; }
};

TEST_F(HistoryMenu, ForwardItemReachesTheArrayHandlerWithIndexOne)
{
    // The assertion expects no second entry for the return to 12/1.
    ASSERT_EQ(window->history.PrevNumb, (QList<int> { 0, 7003, 12001, 40009 }));
    // The Forward item is named "prevEntry"; its handler is bound to "PrevEntry".
    choose("prevEntry", 1);
    // Forward from 12/1 reaches 7/3; the two Backs then pass 12/1 and reach 40/9.
    EXPECT_EQ(position(), (Position { 7, 3 }));
    EXPECT_EQ(window->focusWidget(), window->CaptNoEF);
    choose("PrevEntry", 0);
    choose("PrevEntry", 0);
    EXPECT_EQ(position(), (Position { 40, 9 }));
    choose("PrevEntry", 0); // the oldest: nothing older
    EXPECT_EQ(position(), (Position { 40, 9 }));
    // Choosing Back and Forward moves through the history without changing it.
    EXPECT_EQ(window->history.PrevNumb, (QList<int> { 0, 7003, 12001, 40009 }));
}

// The built members take indexes 0 to 2 (Back, Forward, separator), so run-time entries start at
// 3.
TEST_F(HistoryMenu, EntryIndexesCountFromThree)
{
    // Index 5, the third entry, leads to 40/9, while the handler still returns false.
    EXPECT_FALSE(_PrevEntry_Action(*window, 5));
    EXPECT_EQ(position(), (Position { 40, 9 }));
    _PrevEntry_Action(*window, 3);
    EXPECT_EQ(position(), (Position { 7, 3 }));
    // Past the last entry the handler leaves the position as it is.
    _PrevEntry_Action(*window, 9); // past the history: nothing
    EXPECT_EQ(position(), (Position { 7, 3 }));
}

} // namespace
} // namespace zub::test
