/*
 * Builds the application menu bar and keeps a MenuItem record for each title and item. items_
 * holds the records made at construction; items with an index of 0 or more are also grouped into
 * arrays keyed by their lower-cased name. Choosing an item emits itemChosen with its record.
 * Showing a title's menu, or a key press that matches an item's shortcut or a watched one, emits
 * enableMenuItems. install and closeItem add and remove run-time members at an array's end, past
 * the members built here.
 */
#include "widgets/MenuBar1.h"

#include "widgets/EntryMenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <functional>

namespace zub {

// "Cmd+Option+;" splits into key ";" and modifiers Cmd and Option, giving "Ctrl+Alt+;" in portable
// text. Other modifier names, such as Shift, pass unchanged, and empty text gives an empty
// sequence.
QKeySequence shortcutFromText(const QString& text)
{
    if (text.isEmpty())
        return {};
    // The key itself is the last character; it may be "+" or ";".
    const QString key = text.right(1);
    // Only the modifier part is split, so a "+" key survives: "Cmd++" gives "Ctrl++".
    const QString mods = text.left(text.size() - 1);
    QString portable;
    for (const QString& part : mods.split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("Cmd"))
            portable += QStringLiteral("Ctrl+");
        else if (part == QLatin1String("Option"))
            portable += QStringLiteral("Alt+");
        else
            portable += part + QLatin1Char('+');
    }
    return QKeySequence(portable + key, QKeySequence::PortableText);
}

namespace {

// A shortcut is looked up only after the focus widget was offered it as
// ShortcutOverride: the last moment to enable the item it belongs to. One
// override event travels from the window to the focus widget and up its
// parents; the hook runs at its first stop only, once per key press.
class ShortcutWatcher : public QObject {
public:
    ShortcutWatcher(QObject* parent, std::function<void(QKeyCombination)> onShortcutKey)
        : QObject(parent)
        , onShortcutKey_(std::move(onShortcutKey))
    {
        qApp->installEventFilter(this);
    }

protected:
    // Installed on the application, the filter sees the same override event at each receiver it
    // passes; current_ tells a repeat from a new press.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride) {
            // Any other event ends the key press whose override was seen
            // (bar what the hook itself sends), so a later override is a
            // new key press even where it reuses the same address.
            if (!inHook_)
                current_ = nullptr;
            return false;
        }
        if (event == current_)
            return false;
        current_ = event;
        inHook_ = true;
        onShortcutKey_(static_cast<QKeyEvent*>(event)->keyCombination());
        inHook_ = false;
        // The event is never consumed, so the shortcut still goes through its normal handling.
        return false;
    }

private:
    std::function<void(QKeyCombination)> onShortcutKey_;
    const QEvent* current_ = nullptr;
    bool inHook_ = false;
};

// The keypad's digits reach the shortcuts as the same digits.
QKeySequence withoutKeypad(QKeyCombination pressed)
{
    // For example, Ctrl with the keypad's 1 compares as Ctrl+1.
    return QKeySequence(QKeyCombination(pressed.keyboardModifiers() & ~Qt::KeypadModifier, pressed.key()));
}

} // namespace

// The builders run in order, so the menus appear as File, Edit, Favorites, Previous. The watcher
// is parented to the bar and goes with it.
MenuBar1::MenuBar1()
{
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    for (MenuItem* it : items_)
        if (it->isTitle)
            connect(it->menu, &QMenu::aboutToShow, this, &MenuBar1::enableMenuItems);
    new ShortcutWatcher(this, [this](QKeyCombination pressed) {
        if (isItemShortcut(pressed))
            emit enableMenuItems();
    });
}

// EntryMenus drop their pointers to the objects first. Members past each array's `built` count are
// not in items_, so they are deleted here; items_ then deletes everything else once, built array
// members included.
MenuBar1::~MenuBar1()
{
    for (MenuItem* it : items_)
        if (auto* entries = qobject_cast<EntryMenu*>(it->isTitle ? it->menu : nullptr))
            entries->forgetEntries();
    for (const ItemArray& array : std::as_const(arrays_))
        qDeleteAll(array.members.mid(array.built));
    qDeleteAll(items_);
}

// Watched sequences are checked first. Items with empty shortcut text never match.
bool MenuBar1::isItemShortcut(QKeyCombination pressed) const
{
    const QKeySequence keys = withoutKeypad(pressed);
    if (watched_.contains(keys))
        return true;
    for (MenuItem* it : items_)
        if (!it->isTitle && it->action && !it->shortcut.isEmpty() && it->action->shortcut() == keys)
            return true;
    return false;
}

// action() ends the program if one of these six items is missing. Delete has no shortcut and never
// matches.
bool MenuBar1::isTextEditingShortcut(QKeyCombination pressed) const
{
    const QKeySequence keys = withoutKeypad(pressed);
    for (const char* name : { "EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll" }) {
        const QKeySequence shortcut = action(QLatin1String(name))->shortcut();
        if (!shortcut.isEmpty() && shortcut == keys)
            return true;
    }
    return false;
}

// With `entries`, the title gets an EntryMenu parented to the bar; otherwise it gets a plain QMenu
// from addMenu. Either way its action is the menu's menuAction.
void MenuBar1::addTitle(const QString& name, const QString& text, bool entries)
{
    auto* title = new MenuItem;
    title->name = name;
    title->text = text;
    title->isTitle = true;
    if (entries) {
        title->menu = new EntryMenu(text, this);
        addMenu(title->menu);
    } else {
        title->menu = addMenu(text);
    }
    title->menu->setObjectName(name);
    title->action = title->menu->menuAction();
    items_.append(title);
}

// The title must already exist, since menuNamed returns null otherwise. Text "-" makes a
// separator, which takes no shortcut and ignores `kind`. Each item starts enabled only if
// autoEnable.
MenuItem* MenuBar1::addItem(const QString& menuTitleName, const QString& name, MenuItem::Kind kind,
                            int index, const QString& text, const QString& shortcut, bool autoEnable)
{
    QMenu* menu = menuNamed(menuTitleName);
    auto* it = new MenuItem;
    it->name = name;
    it->kind = kind;
    it->index = index;
    it->text = text;
    it->autoEnable = autoEnable;
    it->menu = menu;
    if (text == QLatin1String("-")) {
        it->action = menu->addSeparator();
    } else {
        it->shortcut = shortcut;
        it->action = menu->addAction(text);
        it->action->setShortcut(shortcutFromText(shortcut));
        switch (kind) {
        case MenuItem::Kind::About: it->action->setMenuRole(QAction::AboutRole); break;
        case MenuItem::Kind::Preferences: it->action->setMenuRole(QAction::PreferencesRole); break;
        case MenuItem::Kind::Quit: it->action->setMenuRole(QAction::QuitRole); break;
        case MenuItem::Kind::Plain: it->action->setMenuRole(QAction::NoRole); break;
        }
    }
    it->action->setObjectName(name);
    it->action->setEnabled(autoEnable);
    bindAction(it);
    items_.append(it);
    if (index >= 0) {
        // Names differing only in case share one array: "PrevEntry" and "prevEntry" make one array
        // whose `built` ends at 3.
        ItemArray& array = arrays_[name.toLower()];
        array.members.append(it);
        array.built = array.members.size();
    }
    return it;
}

void MenuBar1::bindAction(MenuItem* item)
{
    connect(item->action, &QAction::triggered, this, [this, item] { emit itemChosen(item); });
}

// File menu.
void MenuBar1::Untitled0()
{
    using K = MenuItem::Kind;
    const QString m = QStringLiteral("FileMenu");
    addTitle(m, QStringLiteral("&File"));
    addItem(m, QStringLiteral("AboutMenu"), K::About, -1, QStringLiteral("About Tapvane Quorl..."), QStringLiteral("Cmd+Option+;"), true);
    addItem(m, QStringLiteral("FileFontsandPrefs"), K::Preferences, -1, QStringLiteral("Fonts and Prefs"), QStringLiteral("Cmd+;"), true);
    addItem(m, QStringLiteral("UntitledItem"), K::About, -1, QStringLiteral("-"), {}, true);
    addItem(m, QStringLiteral("FileSearch"), K::Plain, -1, QStringLiteral("Search"), QStringLiteral("Cmd+F"), false);
    addItem(m, QStringLiteral("FileSearchMore"), K::Plain, -1, QStringLiteral("Search More"), QStringLiteral("Cmd+G"), false);
    addItem(m, QStringLiteral("UntitledItem"), K::Plain, -1, QStringLiteral("-"), {}, true);
    addItem(m, QStringLiteral("FilecopycaptionsendEMail"), K::Plain, -1, QStringLiteral("Copy Caption, Send E-Mail"), QStringLiteral("Cmd+E"), false);
    addItem(m, QStringLiteral("FileOpenWebLink"), K::Plain, -1, QStringLiteral("Open Web Link"), QStringLiteral("Cmd+L"), false);
    addItem(m, QStringLiteral("UntitledItem"), K::Plain, -1, QStringLiteral("-"), {}, true);
    addItem(m, QStringLiteral("FileSaveGfx"), K::Plain, -1, QStringLiteral("Save as PICT"), QStringLiteral("Cmd+S"), false);
    addItem(m, QStringLiteral("UntitledItem"), K::Plain, -1, QStringLiteral("-"), {}, true);
    addItem(m, QStringLiteral("FilePrintSetup"), K::Plain, -1, QStringLiteral("Print Setup..."), QStringLiteral("Cmd+Shift+P"), true);
    addItem(m, QStringLiteral("FilePrintwithOptions"), K::Plain, -1, QStringLiteral("Print with Options..."), QStringLiteral("Cmd+Option+P"), true);
    addItem(m, QStringLiteral("FilePrintthisPanelCaption"), K::Plain, -1, QStringLiteral("Print this Panel/Caption"), QStringLiteral("Cmd+P"), true);
    addItem(m, QStringLiteral("UntitledItem"), K::Plain, -1, QStringLiteral("-"), {}, true);
    addItem(m, QStringLiteral("FileQuit"), K::Quit, -1, QStringLiteral("Quit"), QStringLiteral("Cmd+Q"), true);
}

// Edit menu.
void MenuBar1::Untitled1()
{
    using K = MenuItem::Kind;
    const QString m = QStringLiteral("EditMenu");
    addTitle(m, QStringLiteral("&Edit"));
    addItem(m, QStringLiteral("EditUndo"), K::Plain, -1, QStringLiteral("&Undo"), QStringLiteral("Cmd+Z"), true);
    addItem(m, QStringLiteral("UntitledMenu1"), K::Plain, -1, QStringLiteral("-"), {}, true);
    addItem(m, QStringLiteral("EditCut"), K::Plain, -1, QStringLiteral("Cu&t"), QStringLiteral("Cmd+X"), true);
    addItem(m, QStringLiteral("EditCopy"), K::Plain, -1, QStringLiteral("&Copy"), QStringLiteral("Cmd+C"), true);
    addItem(m, QStringLiteral("EditCopyWholeCaption"), K::Plain, -1, QStringLiteral("Copy Whole Caption"), QStringLiteral("Cmd+Option+C"), false);
    addItem(m, QStringLiteral("EditPaste"), K::Plain, -1, QStringLiteral("&Paste"), QStringLiteral("Cmd+V"), true);
    addItem(m, QStringLiteral("EditClear"), K::Plain, -1, QStringLiteral("&Delete"), {}, true);
    addItem(m, QStringLiteral("UntitledMenu0"), K::Plain, -1, QStringLiteral("-"), {}, true);
    addItem(m, QStringLiteral("EditSelectAll"), K::Plain, -1, QStringLiteral("Select &All"), QStringLiteral("Cmd+A"), true);
}

// Favorites menu.
void MenuBar1::Untitled2()
{
    using K = MenuItem::Kind;
    const QString m = QStringLiteral("FavoritesMenu");
    addTitle(m, QStringLiteral("Favorites"), true);
    addItem(m, QStringLiteral("favEntry"), K::Plain, 0, QStringLiteral("0 favorites"), {}, false);
    addItem(m, QStringLiteral("faventry"), K::Plain, 1, QStringLiteral("-"), {}, true);
}

// Previous menu.
void MenuBar1::Untitled3()
{
    using K = MenuItem::Kind;
    const QString m = QStringLiteral("PreviousMenu");
    addTitle(m, QStringLiteral("Previous"), true);
    addItem(m, QStringLiteral("PrevEntry"), K::Plain, 0, QStringLiteral("Back"), QStringLiteral("Cmd+["), false);
    addItem(m, QStringLiteral("prevEntry"), K::Plain, 1, QStringLiteral("Forward"), QStringLiteral("Cmd+]"), false);
    addItem(m, QStringLiteral("PrevEntry"), K::Plain, 2, QStringLiteral("-"), {}, true);
}

QMenu* MenuBar1::menuNamed(const QString& titleName) const
{
    for (MenuItem* it : items_)
        if (it->isTitle && it->name.compare(titleName, Qt::CaseInsensitive) == 0)
            return it->menu;
    return nullptr;
}

MenuBar1::ItemArray* MenuBar1::arrayNamed(const QString& name)
{
    const auto found = arrays_.find(name.toLower());
    // An absent or empty array gives null, so callers can use first() and last() on any array
    // returned.
    return found == arrays_.end() || found->members.isEmpty() ? nullptr : &*found;
}

const MenuBar1::ItemArray* MenuBar1::arrayNamed(const QString& name) const
{
    const auto found = arrays_.find(name.toLower());
    return found == arrays_.end() || found->members.isEmpty() ? nullptr : &*found;
}

MenuItem* MenuBar1::item(const QString& name, int index) const
{
    if (index >= 0) {
        // Members of an array stand in index order, one index apart.
        const ItemArray* array = arrayNamed(name);
        if (!array)
            return nullptr;
        // Guesses the position from the first member's index: with the first at 0, index 5 is
        // tried at position 5. A miss falls back to a full scan.
        const qsizetype at = index - array->members.first()->index;
        if (at >= 0 && at < array->members.size() && array->members[at]->index == index)
            return array->members[at];
        for (MenuItem* it : array->members)
            if (it->index == index)
                return it;
        return nullptr;
    }
    // Items outside every array are found by a case-insensitive scan of items_; run-time members
    // are found only through their array.
    for (MenuItem* it : items_)
        if (!it->isTitle && it->index == index && it->name.compare(name, Qt::CaseInsensitive) == 0)
            return it;
    return nullptr;
}

MenuItem& MenuBar1::itemNamed(const QString& name, int index) const
{
    if (MenuItem* it = item(name, index))
        return *it;
    // qFatal ends the program, so any reference returned is to an existing item.
    if (index >= 0)
        qFatal("The menu bar has no item named %s with index %d", qPrintable(name), index);
    qFatal("The menu bar has no item named %s", qPrintable(name));
}

QAction* MenuBar1::action(const QString& name) const
{
    return itemNamed(name).action;
}

void MenuBar1::install(MenuItem* item)
{
    // The item arrives with name, text and autoEnable set. It takes the next index after the
    // array's last member, and its action goes at the end of that member's menu. It joins the
    // array, not items_.
    ItemArray* array = arrayNamed(item->name);
    if (!array)
        qFatal("The menu bar has no item array named %s", qPrintable(item->name));
    const MenuItem* last = array->members.last();
    item->index = last->index + 1;
    item->menu = last->menu;
    item->action = item->menu->addAction(item->text);
    item->action->setObjectName(item->name);
    item->action->setEnabled(item->autoEnable);
    bindAction(item);
    array->members.append(item);
}

void MenuBar1::watchShortcut(const QString& shortcutText)
{
    // The watched keys also count in isItemShortcut and so also emit enableMenuItems.
    watched_.append(shortcutFromText(shortcutText));
}

void MenuBar1::closeItem(MenuItem* item)
{
    ItemArray* array = arrayNamed(item->name);
    if (!array)
        return;
    // Entries are closed from the end; the last member goes at once.
    const qsizetype at = array->members.lastIndexOf(item);
    // Members built at construction are never removed. An item that is not found gives -1, which
    // is below any `built` count, so it is ignored too.
    if (at < array->built)
        return;
    array->members.removeAt(at);
    delete item->action; // leaves its menu
    delete item;
}

} // namespace zub
