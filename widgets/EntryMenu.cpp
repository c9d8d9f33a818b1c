/*
 * Implements the menu that lists run-time entries below its built-in items. listEntries stores the
 * entries and sizes a window with entryWindow. It then grows or shrinks the pool of entry objects
 * through the make and close callbacks and calls fill, which rewrites each pooled object from its
 * slice of the list. Keys, the wheel, hovering an arrow row and the hover timer all scroll through
 * showWindowFrom, which clamps the window's first entry and refills. setEntryObjects must come
 * before the first listEntries, which calls make_ and close_.
 */
#include "widgets/EntryMenu.h"

#include "widgets/MenuBar1.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionMenuItem>
#include <QWheelEvent>

#include <algorithm>

namespace zub {

namespace {

// The application's look, with menus that scroll in one column where the
// style would lay a long menu out in columns past the screen's edge.
class ScrollingMenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_Menu_Scrollable)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Every EntryMenu shares one style instance. Parented to the application, it is deleted at exit;
// if it is ever deleted, the QPointer turns null and the next call makes a new one.
QStyle* scrollingMenuStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new ScrollingMenuStyle;
        style->setParent(qApp);
    }
    return style;
}

constexpr int kHoverScrollMs = 40;
// angleDelta counts eighths of a degree, so one usual 15-degree wheel notch is 120.
constexpr int kWheelNotch = 120;
constexpr int kRowsPerNotch = 3;

} // namespace

QString menuText(const QString& label)
{
    QString text = label;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Both arrow actions belong to the menu but join it only while the list is windowed. The timer
// repeats scrollEntries with whatever step the last mouse move chose.
EntryMenu::EntryMenu(const QString& title, QWidget* parent)
    : QMenu(title, parent)
    , up_(new QAction(QStringLiteral("\u25B2"), this))
    , down_(new QAction(QStringLiteral("\u25BC"), this))
{
    setStyle(scrollingMenuStyle());
    // The arrow rows only scroll: hovering them, not choosing them.
    up_->setEnabled(false);
    down_->setEnabled(false);
    hoverScroll_.setInterval(kHoverScrollMs);
    connect(&hoverScroll_, &QTimer::timeout, this, [this] { scrollEntries(hoverStep_); });
}

void EntryMenu::setEntryObjects(std::function<MenuItem*()> make, std::function<void(MenuItem*)> close)
{
    make_ = std::move(make);
    close_ = std::move(close);
}

// Neither close_ nor make_ runs here. Resetting listedFrom means a later listing cannot be taken
// for this one, and the next listEntries makes every object afresh.
void EntryMenu::forgetEntries()
{
    objects_.clear();
    entries_.clear();
    window_ = {};
    listedFrom.reset();
}

void EntryMenu::listEntries(QList<MenuEntry> entries, int firstIndex)
{
    entries_ = std::move(entries);
    firstIndex_ = firstIndex;
    // The arrow rows stand around the entry objects' run; they step out
    // while objects are made, which join the menu at its end.
    if (arrowsShown_) {
        removeAction(up_);
        removeAction(down_);
        arrowsShown_ = false;
    }
    // Passing the old first entry keeps the scroll position across listings, clamped to the new
    // length: 1500 entries, 40 rows and an old first of 1480 give a first of 1460.
    window_ = entryWindow(entryCount(), rowsThatFit(), window_.first);
    // Surplus objects are closed from the end and missing ones made, so afterwards the pool holds
    // exactly window_.rows objects, which fill relies on.
    while (objects_.size() > window_.rows)
        close_(objects_.takeLast());
    while (objects_.size() < window_.rows)
        objects_.append(make_());
    if (window_.windowed) {
        insertAction(objects_.first()->action, up_);
        addAction(down_);
        arrowsShown_ = true;
    }
    fill();
}

// Row r shows entry first + r, with array index firstIndex_ + first + r. Text and shortcut reach
// the QAction only when they differ from what the object already shows; the enabled state is set
// every time.
void EntryMenu::fill()
{
    for (int row = 0; row < window_.rows; ++row) {
        const int entry = window_.first + row;
        const MenuEntry& e = entries_[entry];
        MenuItem* item = objects_[row];
        item->index = firstIndex_ + entry;
        if (item->text != e.text) {
            item->text = e.text;
            item->action->setText(menuText(e.text));
        }
        if (item->shortcut != e.shortcut) {
            item->shortcut = e.shortcut;
            item->action->setShortcut(shortcutFromText(e.shortcut));
        }
        item->action->setEnabled(e.enabled);
    }
    // A scrolled window keeps the widest width it has had while open, so
    // the menu does not jump sideways under the pointer.
    if (window_.windowed && isVisible())
        setMinimumWidth(std::max(minimumWidth(), sizeHint().width()));
}

// For example, 9999 with 1500 entries and 40 rows becomes 1460. Nothing happens when the list is
// unwindowed or the window would not move, which spares a refill.
void EntryMenu::showWindowFrom(int first)
{
    if (!window_.windowed)
        return;
    first = std::clamp(first, 0, entryCount() - window_.rows);
    if (first == window_.first)
        return;
    window_.first = first;
    fill();
}

void EntryMenu::scrollEntries(int rows)
{
    showWindowFrom(scrolledFirst(window_, entryCount(), rows));
}

int EntryMenu::rowsThatFit() const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return kAllListed;
    QAction probe(QStringLiteral("000/000 Xg"));
    QStyleOptionMenuItem option;
    initStyleOption(&option, &probe);
    const int row = std::max(1, style()->sizeFromContents(QStyle::CT_MenuItem, &option,
                                                          QSize(0, fontMetrics().height()), this).height());
    const QMargins margins = contentsMargins();
    const int frame = 2 * (style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this)
                           + style()->pixelMetric(QStyle::PM_MenuVMargin, nullptr, this))
        + margins.top() + margins.bottom();
    // Built-in items count as whole rows (a separator is less): the window
    // errs on the short side.
    const int builtIn = static_cast<int>(actions().size() - objects_.size()) - (arrowsShown_ ? 2 : 0);
    // The screen's usable height minus the frame, divided by the height of one sample row, less
    // the built-in items and two more rows. For example, 1000 px, a 10 px frame, 22 px rows and 3
    // built-in items give 990 / 22 = 45, less 5, so 40.
    return (screen->availableGeometry().height() - frame) / row - builtIn - 2;
}

int EntryMenu::rowOf(const QAction* action) const
{
    if (!action)
        return -1;
    for (int row = 0; row < objects_.size(); ++row)
        if (objects_[row]->action == action)
            return row;
    return -1;
}

// The search starts one step past `entry`, so -1 with step 1 finds the first reachable entry and
// entryCount() with step -1 finds the last.
int EntryMenu::nextReachable(int entry, int step) const
{
    const bool disabledToo = style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, this);
    for (int e = entry + step; e >= 0 && e < entryCount(); e += step)
        if (disabledToo || entries_[e].enabled)
            return e;
    return -1;
}

bool EntryMenu::isFirstReachable(const QAction* action) const
{
    const bool disabledToo = style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, this);
    for (const QAction* a : actions()) {
        if (a == action)
            return true;
        if ((disabledToo || a->isEnabled()) && !a->isSeparator() && a->isVisible())
            return false;
    }
    return false;
}

// An entry outside the window, including -1 from a failed nextReachable, leaves the highlight
// alone.
void EntryMenu::activateEntry(int entry)
{
    const int row = entry - window_.first;
    if (row >= 0 && row < objects_.size())
        setActiveAction(objects_[row]->action);
}

// When the target entry is hidden, the window moves first; the entry is then either highlighted
// here or left to QMenu, which steps within the visible rows.
void EntryMenu::keyPressEvent(QKeyEvent* event)
{
    if (!window_.windowed) {
        QMenu::keyPressEvent(event);
        return;
    }
    const int count = entryCount();
    const int row = rowOf(activeAction());
    const int entry = row >= 0 ? window_.first + row : -1;
    const bool wraps = style()->styleHint(QStyle::SH_Menu_SelectionWrap, nullptr, this);
    switch (event->key()) {
    case Qt::Key_Down:
        if (activeAction() == down_) {
            scrollEntries(1);
            return;
        }
        if (entry >= 0) {
            const int next = nextReachable(entry, 1);
            if (next < 0 && wraps) {
                showWindowFrom(0); // the menu's own wrap then goes to its top
            } else if (next >= window_.first + window_.rows) {
                // The window moves as little as it can: first 100, 40 rows and next 140 give a
                // first of 101.
                showWindowFrom(firstShowing(window_, count, next));
                activateEntry(next);
                return;
            }
        }
        break;
    case Qt::Key_Up:
        if (!activeAction()) {
            // Up in a menu just opened goes to its last entry.
            showWindowFrom(count - window_.rows);
            activateEntry(nextReachable(count, -1));
            return;
        }
        if (activeAction() == up_) {
            scrollEntries(-1);
            return;
        }
        if (entry >= 0) {
            const int previous = nextReachable(entry, -1);
            if (previous >= 0 && previous < window_.first) {
                showWindowFrom(previous);
                activateEntry(previous);
                return;
            }
        } else if (wraps && activeAction() && activeAction() != down_ && isFirstReachable(activeAction())) {
            // From the top the menu wraps round to its last entry.
            showWindowFrom(count - window_.rows);
        }
        break;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        // Scrolls a whole window, then highlights the same row again, so the highlight stays put
        // while the entries under it change.
        scrollEntries(event->key() == Qt::Key_PageDown ? window_.rows : -window_.rows);
        if (row >= 0)
            setActiveAction(objects_[row]->action);
        return;
    case Qt::Key_Home:
        showWindowFrom(0);
        activateEntry(nextReachable(-1, 1));
        return;
    case Qt::Key_End:
        showWindowFrom(count - window_.rows);
        activateEntry(nextReachable(count, -1));
        return;
    default:
        break;
    }
    QMenu::keyPressEvent(event);
}

void EntryMenu::wheelEvent(QWheelEvent* event)
{
    if (!window_.windowed) {
        QMenu::wheelEvent(event);
        return;
    }
    wheelRest_ += event->angleDelta().y();
    // Integer division truncates toward zero. 200 gives one notch and keeps 80; -150 gives minus
    // one and keeps -30. Small high-resolution steps therefore add up across events.
    const int notches = wheelRest_ / kWheelNotch;
    wheelRest_ -= notches * kWheelNotch;
    // A positive delta moves the window up, three rows a notch.
    scrollEntries(-notches * kRowsPerNotch);
    event->accept();
}

void EntryMenu::mouseMoveEvent(QMouseEvent* event)
{
    QMenu::mouseMoveEvent(event);
    if (!window_.windowed)
        return;
    const QAction* under = actionAt(event->position().toPoint());
    // The step is -1 over the up arrow, 1 over the down arrow and 0 elsewhere. Only a change of
    // step acts: it scrolls once at once, then the timer repeats it every 40 ms.
    const int step = under && under == up_ ? -1 : under && under == down_ ? 1 : 0;
    if (step == hoverStep_)
        return;
    hoverStep_ = step;
    if (step == 0) {
        hoverScroll_.stop();
    } else {
        scrollEntries(step);
        hoverScroll_.start();
    }
}

void EntryMenu::stopHoverScroll()
{
    hoverStep_ = 0;
    hoverScroll_.stop();
}

void EntryMenu::leaveEvent(QEvent* event)
{
    stopHoverScroll();
    QMenu::leaveEvent(event);
}

void EntryMenu::hideEvent(QHideEvent* event)
{
    stopHoverScroll();
    wheelRest_ = 0;
    // Closed, the menu lists its list from the top again, where the
    // numbered entries' shortcuts are; not at once, since an entry chosen
    // in it acts only after the menu has hidden.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The menu may have reopened before this queued call runs; resetting it then would
            // jump the open list.
            if (isVisible())
                return;
            showWindowFrom(0);
            // Releases the width that fill grew while the menu was open.
            setMinimumWidth(0);
        },
        Qt::QueuedConnection);
    QMenu::hideEvent(event);
}

} // namespace zub
