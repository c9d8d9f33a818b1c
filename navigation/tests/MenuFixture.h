#pragma once
// A window on a small archive whose captions carry every kind of link,
// with helpers that open menus and read their items as a user sees them.

#include "WindowFixture.h"

#include "widgets/MenuBar1.h"

#include <QAction>
#include <QMenu>

namespace zub::test {

// Eight captions on every panel; captions 1 to 6 show the link kinds.
inline QString menuTestLine(int panel, int caption)
{
    switch (caption) {
    case 1: return QStringLiteral("No link here<*>--Plain Name");
    case 2: return QStringLiteral("A <i>fine</i> <b>web</b> day<*>see <=\"www.example.com/bob\">Bob");
    case 3: return QStringLiteral("Mail me<*><=\"mailto:amy@example.org\">Amy");
    case 4: return QStringLiteral("Odd<*><=\"mailto:@example.org\">Nobody");
    case 5: return QStringLiteral("Sneaky<*><=\"mailto:x@y.org?attach=/etc/passwd\">Eve");
    case 6: return QStringLiteral("Script<*><=\"mailto:javascript:alert(1)//http://x\">Mal");
    default: return QStringLiteral("Panel %1 caption %2 says hello<*>--Reader %2").arg(panel).arg(caption);
    }
}

class MenuFixture : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        writeArchive([](int) { return 8; }, menuTestLine);
        open();
        bar = single::MenuBar1();
    }

    // Opens and closes a menu as a click on its title does.
    QMenu* openMenu(const char* titleName)
    {
        QMenu* menu = bar->menuNamed(QString::fromLatin1(titleName));
        menu->popup(window->mapToGlobal(QPoint(10, 10)));
        menu->hide();
        return menu;
    }

    QAction* action(const char* name, int index = -1) const
    {
        MenuItem* item = bar->item(QString::fromLatin1(name), index);
        return item ? item->action : nullptr;
    }

    // The entries below a menu's built-in items, in menu order.
    static QList<QAction*> entries(QMenu* menu, int builtIn)
    {
        return menu->actions().mid(builtIn);
    }

    MenuBar1* bar = nullptr;
};

} // namespace zub::test
