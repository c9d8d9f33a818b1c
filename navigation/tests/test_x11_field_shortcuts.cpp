// Every shortcut of the menu bar pressed with the focus in a number field,
// through the line edits as they behave on X11, where a line edit takes
// Ctrl+E (end of line) and other Ctrl keys for itself: each shortcut reaches
// its menu item, enabled, and leaves the field as it was, while the Edit
// menu's text-editing shortcuts act on the field. The test runs on an X
// server of its own (Xvfb), as the offscreen platform knows no X11 keys.

#include "MenuFixture.h"

#include "foundation/Vocabulary.h"
#include "platform/PictFormat.h"
#include "prefs/FavouritesState.h"
#include "widgets/MenuBar1.h"
#include "widgets/PictureCanvas.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zub::test {
namespace {

// Shortcut events that reach menu items are written down and go no further,
// so no command runs (no sheet opens, Quit does not quit).
class ShortcutLog : public QObject {
public:
    ShortcutLog() { qApp->installEventFilter(this); }
    ~ShortcutLog() override { qApp->removeEventFilter(this); }
    struct Reached {
        QAction* action = nullptr;
        bool enabled = false;
    };
    QList<Reached> reached;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* action = qobject_cast<QAction*>(watched);
        if (event->type() != QEvent::Shortcut || !action)
            return false;
        reached.append({ action, action->isEnabled() });
        return true;
    }
};

enum class State { Plain, Favourite, Email, Web };

struct ShortcutCase {
    const char* keys; // as the menu tree writes them
    const char* item;
    int index;
    State state;
};

// Every shortcut the menu bar gives an item, those of the Favorites item 0
// and of the numbered favourites included; the Edit menu's text-editing
// ones are in the next table.
const ShortcutCase kMenuShortcuts[] = {
    { "Cmd+Option+;", "AboutMenu", -1, State::Plain },
    { "Cmd+;", "FileFontsandPrefs", -1, State::Plain },
    { "Cmd+F", "FileSearch", -1, State::Plain },
    { "Cmd+G", "FileSearchMore", -1, State::Plain },
    { "Cmd+E", "FilecopycaptionsendEMail", -1, State::Email },
    { "Cmd+L", "FileOpenWebLink", -1, State::Web },
    { "Cmd+S", "FileSaveGfx", -1, State::Plain },
    { "Cmd+Shift+P", "FilePrintSetup", -1, State::Plain },
    { "Cmd+Option+P", "FilePrintwithOptions", -1, State::Plain },
    { "Cmd+P", "FilePrintthisPanelCaption", -1, State::Plain },
    { "Cmd+Q", "FileQuit", -1, State::Plain },
    { "Cmd+Option+C", "EditCopyWholeCaption", -1, State::Plain },
    { "Cmd+M", "favEntry", 0, State::Plain },
    { "Cmd+Option+M", "favEntry", 0, State::Favourite },
    { "Cmd+1", "faventry", 2, State::Plain },
    { "Cmd+2", "faventry", 3, State::Plain },
    { "Cmd+3", "faventry", 4, State::Plain },
    { "Cmd+4", "faventry", 5, State::Plain },
    { "Cmd+5", "faventry", 6, State::Plain },
    { "Cmd+6", "faventry", 7, State::Plain },
    { "Cmd+7", "faventry", 8, State::Plain },
    { "Cmd+8", "faventry", 9, State::Plain },
    { "Cmd+9", "faventry", 10, State::Plain },
    { "Cmd+[", "PrevEntry", 0, State::Plain },
    { "Cmd+]", "prevEntry", 1, State::Plain },
};

class FieldShortcuts : public MenuFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << "the window never became active";
        for (int panel = 20; panel <= 28; ++panel) {
            window->favs.FavNumb.append(captionKey(panel, 1));
            window->favs.FavCapt.append(QStringLiteral("%1/001").arg(panel));
            window->favs.favDate.append(1.0);
        }
        // The caption shown sits in the middle of the history.
        for (int panel : { 40, 41, 42 })
            showAt(panel, 1);
        window->SearchMore->show();
        field = GetParam() == QStringLiteral("PanelNoEF") ? window->PanelNoEF : window->CaptNoEF;
    }
    void enter(State state)
    {
        switch (state) {
        case State::Plain: showAt(41, 1); break;
        case State::Favourite: showAt(20, 1); break;
        case State::Email: showAt(41, 3); break;
        case State::Web: showAt(41, 2); break;
        }
        field->setFocus();
        field->setText(QStringLiteral("123"));
        field->setCursorPosition(0);
    }
    static void press(QWidget* target, const char* keys)
    {
        const QKeyCombination combination = shortcutFromText(QString::fromLatin1(keys))[0];
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    }

    QLineEdit* field = nullptr;
};

TEST_P(FieldShortcuts, EveryMenuShortcutReachesItsItemAndLeavesTheFieldAlone)
{
    // The fault this guards against lives in the X11 key bindings.
    QLineEdit probe;
    QKeyEvent ctrlE(QEvent::ShortcutOverride, Qt::Key_E, Qt::ControlModifier);
    QApplication::sendEvent(&probe, &ctrlE);
    ASSERT_TRUE(ctrlE.isAccepted()) << "a line edit here does not take Ctrl+E: not the X11 key bindings";

    for (const ShortcutCase& c : kMenuShortcuts) {
        SCOPED_TRACE(c.keys);
        enter(c.state);
        ShortcutLog log;
        press(field, c.keys);
        MenuItem* item = bar->item(QLatin1String(c.item), c.index);
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(log.reached.size(), 1) << "the shortcut did not reach a menu item";
        EXPECT_EQ(log.reached[0].action, item->action) << log.reached[0].action->text().toStdString();
        EXPECT_TRUE(log.reached[0].enabled);
        EXPECT_EQ(field->text(), QStringLiteral("123"));
        EXPECT_EQ(field->cursorPosition(), 0);
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
}

TEST_P(FieldShortcuts, TheTableHoldsEveryShortcutOfTheMenuBar)
{
    QStringList inTable;
    for (const ShortcutCase& c : kMenuShortcuts)
        inTable << QString::fromLatin1(c.keys);
    for (const char* editing : { "Cmd+Z", "Cmd+X", "Cmd+C", "Cmd+V", "Cmd+A" })
        inTable << QString::fromLatin1(editing);
    for (const MenuItem* it : bar->items()) {
        if (!it->isTitle && !it->shortcut.isEmpty()) {
            EXPECT_TRUE(inTable.contains(it->shortcut)) << it->name.toStdString() << " " << it->shortcut.toStdString();
        }
    }
}

TEST_P(FieldShortcuts, TheEditShortcutsActOnTheField)
{
    enter(State::Plain);
    press(field, "Cmd+A");
    EXPECT_EQ(field->selectedText(), QStringLiteral("123"));

    field->setSelection(0, 2);
    press(field, "Cmd+C");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12"));

    field->setSelection(1, 2);
    press(field, "Cmd+X");
    EXPECT_EQ(field->text(), QStringLiteral("1"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("23"));

    press(field, "Cmd+Z");
    EXPECT_EQ(field->text(), QStringLiteral("123"));

    field->setText(QStringLiteral("9"));
    field->setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("45"));
    press(field, "Cmd+V");
    EXPECT_EQ(field->text(), QStringLiteral("945"));
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldShortcuts, ::testing::Values("PanelNoEF", "CaptNoEF"),
                         [](const auto& info) { return std::string(info.param); });

// An X server of the test's own, for as long as the tests run.
class OwnXServer {
public:
    bool start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset", "-screen", "0",
                   "1024x768x24", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid_ < 0)
            return false;
        std::string number;
        pollfd wait { fds[0], POLLIN, 0 };
        char c = 0;
        while (number.find('\n') == std::string::npos && poll(&wait, 1, 20000) > 0 && read(fds[0], &c, 1) == 1)
            number += c;
        close(fds[0]);
        while (!number.empty() && (number.back() == '\n' || number.back() == ' '))
            number.pop_back();
        if (number.empty())
            return false;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        return true;
    }
    ~OwnXServer()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

private:
    pid_t pid_ = -1;
};

} // namespace
} // namespace zub::test

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    zub::test::OwnXServer server;
    if (!server.start()) {
        std::fprintf(stderr, "Xvfb did not start: this test needs it (tools/install-deps.sh installs xvfb)\n");
        return 1;
    }
    unsetenv("XAUTHORITY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("QT_QPA_PLATFORMTHEME");
    unsetenv("XDG_CURRENT_DESKTOP");
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    zub::registerPictFormat();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
