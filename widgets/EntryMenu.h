#pragma once
// The Favorites and Previous menus: built-in items, then entries made at
// run time from the favourites or the history. A menu taller than the
// screen scrolls in one column. A list longer than kAllListed is listed a
// window of rows at a time (widgets/EntryWindow.h), which the wheel, the
// arrow keys, Page Up, Page Down, Home, End and the two arrow rows above and
// below it scroll through the whole list.

#include "widgets/EntryWindow.h"
#include "widgets/MenuEntry.h"

#include <QList>
#include <QMenu>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

namespace zub {

struct MenuItem;

// What a menu's entries were made from: the list's keys and labels, with
// their placeholder element 0, and the key of the caption shown.
struct EntrySource {
    QList<int> keys;
    QStringList labels;
    int shownKey = 0;
    friend bool operator==(const EntrySource&, const EntrySource&) = default;
};

// How an entry's label shows in a menu: an ampersand as written, not as the
// mark of an access key.
QString menuText(const QString& label);

class EntryMenu : public QMenu {
    Q_OBJECT
public:
    explicit EntryMenu(const QString& title, QWidget* parent = nullptr);

    // How entry objects come and go: `make` installs a new one as the last
    // member of this menu's item array, `close` takes one out.
    void setEntryObjects(std::function<MenuItem*()> make, std::function<void(MenuItem*)> close);

    // Lists `entries` below the built-in items, the first as array member
    // `firstIndex`. The entry objects of the last listing are kept and
    // rewritten; only the difference is made or closed.
    void listEntries(QList<MenuEntry> entries, int firstIndex);
    // The entry objects now in the menu, in menu order.
    const QList<MenuItem*>& entryObjects() const { return objects_; }
    // Drops the entry objects without closing them (their owner is going).
    void forgetEntries();
    // What the last listing was made from, so an unchanged one is skipped.
    std::optional<EntrySource> listedFrom;

    EntryWindow window() const { return window_; }
    int entryCount() const { return static_cast<int>(entries_.size()); }
    // Moves the window by `rows` entries (negative: up).
    void scrollEntries(int rows);
    // How many rows of entries fit on the screen under the built-in items.
    int rowsThatFit() const;
    // The two arrow rows of a windowed list (nullptr while all are listed).
    QAction* upArrow() const { return arrowsShown_ ? up_ : nullptr; }
    QAction* downArrow() const { return arrowsShown_ ? down_ : nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void fill();
    void showWindowFrom(int first);
    // The row of an entry object, -1 for any other action.
    int rowOf(const QAction* action) const;
    // The next entry from `entry` in direction `step` that keyboard moves
    // stop on, -1 when there is none.
    int nextReachable(int entry, int step) const;
    // Whether no action above `action` is one that keyboard moves stop on.
    bool isFirstReachable(const QAction* action) const;
    void activateEntry(int entry);
    void stopHoverScroll();

    QList<MenuEntry> entries_;
    int firstIndex_ = 0;
    EntryWindow window_;
    QList<MenuItem*> objects_;
    QAction* up_ = nullptr;
    QAction* down_ = nullptr;
    bool arrowsShown_ = false;
    QTimer hoverScroll_;
    int hoverStep_ = 0;
    int wheelRest_ = 0;
    std::function<MenuItem*()> make_;
    std::function<void(MenuItem*)> close_;
};

} // namespace zub
