// The menu-enabling hook and the binding of items by name.

#include "WindowFixture.h"

#include "navigation/MenuEntries.h"
#include "widgets/MenuBar1.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace zub::test {
namespace {

class MenuHook : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        writeArchive();
        open();
    }
};

// Ctrl+G is the shortcut of FileSearchMore, which is built disabled; the single trigger shows that
// the hook enabled it before Qt decided whether the shortcut acts.
TEST_F(MenuHook, RunsBeforeAShortcutOfAnItemBuiltDisabledActs)
{
    MenuBar1& bar = *single::MenuBar1();
    QAction* more = bar.action(QStringLiteral("FileSearchMore"));
    ASSERT_FALSE(more->isEnabled());
    QSignalSpy triggered(more, &QAction::triggered);
    int hooks = 0;
    QObject::connect(&bar, &MenuBar1::enableMenuItems, window, [&] {
        ++hooks;
        more->setEnabled(true);
    });
    QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
    // At least once: the test only needs the hook to have run before the action.
    EXPECT_GE(hooks, 1);
    EXPECT_EQ(triggered.count(), 1);
}

// Ctrl+K and the Down arrow are not item shortcuts, and pressing them must not run the hook.
TEST_F(MenuHook, KeysThatAreNoShortcutLeaveTheMenusAlone)
{
    MenuBar1& bar = *single::MenuBar1();
    QSignalSpy hook(&bar, &MenuBar1::enableMenuItems);
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(hook.count(), 0);
}

TEST_F(MenuHook, RunsBeforeAMenuShows)
{
    MenuBar1& bar = *single::MenuBar1();
    QSignalSpy hook(&bar, &MenuBar1::enableMenuItems);
    for (const char* name : { "FileMenu", "EditMenu", "FavoritesMenu", "PreviousMenu" }) {
        QMenu* menu = bar.menuNamed(QLatin1String(name));
        ASSERT_NE(menu, nullptr);
        // Emitting aboutToShow by hand fires each menu's hook connection once, four times in all.
        emit menu->aboutToShow();
    }
    EXPECT_EQ(hook.count(), 4);
}

// The window system hands a key to the window, which passes it to the focus
// widget and up its parents; QTest can also send it to a widget straight.
TEST_F(MenuHook, RunsOncePerShortcutKeyPress)
{
    MenuBar1& bar = *single::MenuBar1();
    window->CaptNoEF->setFocus();
    QSignalSpy hook(&bar, &MenuBar1::enableMenuItems);
    // Sent to the window handle, the key takes the window system's path to the focused field and
    // must run the hook once, not once per widget it passes.
    QTest::keyClick(window->windowHandle(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(hook.count(), 1);
    QTest::keyClick(window->windowHandle(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(hook.count(), 2);
    // Sent straight to the focused field, it still runs the hook once.
    QTest::keyClick(window->CaptNoEF, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(hook.count(), 3);
}

TEST_F(MenuHook, RunsForAKeypadDigitWithCtrl)
{
    MenuBar1& bar = *single::MenuBar1();
    window->CaptNoEF->setFocus();
    QSignalSpy hook(&bar, &MenuBar1::enableMenuItems);
    // A keypad 2 with Ctrl counts as Ctrl+2, so the keypad modifier must not keep the hook from
    // running.
    QTest::keyClick(window->windowHandle(), Qt::Key_2, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(hook.count(), 1);
}

using MenuHookDeathTest = MenuHook;

TEST_F(MenuHookDeathTest, AnItemTheEnablingNamesThatIsMissingEndsTheProgram)
{
    // Renaming the item makes the enabling's lookup by its built name fail; EXPECT_DEATH runs the
    // call in a child process and matches the message.
    single::MenuBar1()->item(QStringLiteral("FileSaveGfx"))->name = QStringLiteral("FileSaveGfxGone");
    EXPECT_DEATH(Event_EnableMenuItems(*window), "no item named FileSaveGfx");
}

TEST_F(MenuHookDeathTest, AMissingItemEndsTheStart)
{
    // action() is the start-up lookup, so a missing name ends the program with that name.
    EXPECT_DEATH(single::MenuBar1()->action(QStringLiteral("FileNoSuchItem")), "no item named FileNoSuchItem");
}

} // namespace
} // namespace zub::test
