#pragma once
// The program's one menu bar: File, Edit, Favorites and Previous.

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMenuBar>
#include <QString>

class QAction;
class QMenu;

namespace zub {

// One item of the menu tree, with the fields the menus are built from.
struct MenuItem {
    enum class Kind { Plain, About, Preferences, Quit };

    // Run-time entries are items of small derived classes, closed through the bar.
    virtual ~MenuItem() = default;

    QString name;        // several items may share one; matched without regard to case
    int index = -1;      // position within an item array, -1 for a lone item
    QString text;        // "&" marks the access key; "-" makes a separator
    QString shortcut;    // as written in the menu tree ("Cmd+Option+;"), empty for none
    bool autoEnable = true;
    Kind kind = Kind::Plain;
    QAction* action = nullptr;
    QMenu* menu = nullptr; // the menu the item sits in; for a title, its own menu
    bool isTitle = false;
};

// "Cmd" is Ctrl and "Option" is Alt here.
QKeySequence shortcutFromText(const QString& text);

class MenuBar1 : public QMenuBar {
    Q_OBJECT
public:
    MenuBar1();
    ~MenuBar1() override;

    // The menu built under the title item of that name.
    QMenu* menuNamed(const QString& titleName) const;
    // The item of that name (case ignored) and index (-1 for a lone item):
    // a built item or an entry installed since; nullptr when there is none.
    MenuItem* item(const QString& name, int index = -1) const;
    // The same for a name the program itself uses: a missing item is a
    // fault of the program, which ends at once with the name it looked for.
    MenuItem& itemNamed(const QString& name, int index = -1) const;
    // The items as built; entries installed later are not among them.
    const QList<MenuItem*>& items() const { return items_; }

    // The action of the lone item of that name (case ignored). A missing
    // item is a fault of the program: start-up ends at once.
    QAction* action(const QString& name) const;

    // Takes a made item into the bar: its name and index name an item
    // array's member, and it becomes that array's next member, after its
    // last one. A name that names no array is a fault of the program.
    void install(MenuItem* item);
    // A shortcut that the menu enabling may give an item later: pressing it
    // runs the enabling hook as the items' own shortcuts do.
    void watchShortcut(const QString& shortcutText);
    // Closes (removes) a run-time item.
    void closeItem(MenuItem* item);

    // Whether a key press is one of the items' shortcuts; a key of the
    // keypad counts as the same key elsewhere, as the shortcuts take it.
    bool isItemShortcut(QKeyCombination pressed) const;
    // Whether it is the shortcut of one of the Edit menu's text-editing
    // items (Undo, Cut, Copy, Paste, Select All), which act on the text
    // field with the focus.
    bool isTextEditingShortcut(QKeyCombination pressed) const;

signals:
    void itemChosen(zub::MenuItem* item);
    // The menu-enabling hook: before a menu shows, and before a key that
    // is one of the items' shortcuts acts (a disabled action ignores its
    // shortcut, so its state must be brought up to date first).
    void enableMenuItems();

private:
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();

    // `entries`: a menu that lists entries made at run time (EntryMenu).
    void addTitle(const QString& name, const QString& text, bool entries = false);
    MenuItem* addItem(const QString& menuTitleName, const QString& name, MenuItem::Kind kind,
                      int index, const QString& text, const QString& shortcut, bool autoEnable);
    void bindAction(MenuItem* item);

    // The members of one item array, in index order: the built ones, then
    // the entries installed at run time.
    struct ItemArray {
        QList<MenuItem*> members;
        qsizetype built = 0;
    };
    ItemArray* arrayNamed(const QString& name);
    const ItemArray* arrayNamed(const QString& name) const;

    QList<MenuItem*> items_;
    QHash<QString, ItemArray> arrays_; // by lower-case name
    QList<QKeySequence> watched_;
};

} // namespace zub
