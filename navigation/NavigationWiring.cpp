// Binds the navigation controls and menu items to their handlers.

#include "navigation/NavigationWiring.h"

#include "navigation/HistoryCommands.h"
#include "navigation/MenuEntries.h"
#include "navigation/NumberFields.h"
#include "navigation/Steps.h"
#include "platform/KeyCodes.h"
#include "shell/ZUBwindow.h"
#include "widgets/MenuBar1.h"
#include "widgets/PictureCanvas.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace zub {

namespace {

// The number fields offer each key to their handlers before typing it. A
// line edit takes some Ctrl keys for itself (on X11 Ctrl+E moves to the end
// of the line, Ctrl+K cuts to it); the menu bar's shortcuts act in the
// fields all the same, all but the Edit menu's text-editing ones, which the
// field serves itself.
class NumberFieldKeys : public QObject {
public:
    NumberFieldKeys(ZUBwindow& w, const MenuBar1& bar)
        : QObject(&w)
        , w_(w)
        , bar_(bar)
    {
        w.PanelNoEF->installEventFilter(this);
        w.CaptNoEF->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            // Kept from the field, the key is left to the shortcuts.
            const QKeyCombination pressed = static_cast<QKeyEvent*>(event)->keyCombination();
            return bar_.isItemShortcut(pressed) && !bar_.isTextEditingShortcut(pressed);
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString key = keyText(*static_cast<QKeyEvent*>(event));
        if (watched == w_.PanelNoEF)
            return PanelNoEF_KeyDown(w_, key);
        if (watched == w_.CaptNoEF)
            return CaptNoEF_KeyDown(w_, key);
        return false;
    }

private:
    ZUBwindow& w_;
    const MenuBar1& bar_;
};

// A canvas handler that knows, while it runs, whether the click is contextual.
void bindMouseDown(ZUBwindow& w, PictureCanvas* canvas, bool (*handler)(ZUBwindow&, int, int))
{
    canvas->onMouseDown = [&w, canvas, handler](int x, int y) {
        w.contextualClick = canvas->contextualClick();
        const bool taken = handler(w, x, y);
        w.contextualClick = false;
        return taken;
    };
}

// The Edit menu's standard items act on the number field that has the focus.
template <typename Edit>
void bindEditItem(MenuBar1& bar, const char* name, Edit edit)
{
    QObject::connect(bar.action(QLatin1String(name)), &QAction::triggered, &bar, [edit] {
        if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            (field->*edit)();
    });
}

} // namespace

void wireNavigation(ZUBwindow& w, MenuBar1& bar)
{
    const std::pair<PictureCanvas*, bool (*)(ZUBwindow&, int, int)> buttons[] = {
        { w.ZUBpanel, &ZUBpanel_MouseDown },     { w.CapLastBut, &CapLastBut_MouseDown },
        { w.CapNextBut, &CapNextBut_MouseDown }, { w.CapPrevBut, &CapPrevBut_MouseDown },
        { w.CapOneBut, &CapOneBut_MouseDown },   { w.CapRandBut, &CapRandBut_MouseDown },
        { w.PanLastBut, &PanLastBut_MouseDown }, { w.PanNextBut, &PanNextBut_MouseDown },
        { w.PanPrevBut, &PanPrevBut_MouseDown }, { w.PanOneBut, &PanOneBut_MouseDown },
        { w.PanRandBut, &PanRandBut_MouseDown }, { w.CaptCanv, &CaptCanv_MouseDown },
    };
    for (const auto& [canvas, handler] : buttons)
        bindMouseDown(w, canvas, handler);
    new NumberFieldKeys(w, bar);

    bindEditItem(bar, "EditUndo", &QLineEdit::undo);
    bindEditItem(bar, "EditCut", &QLineEdit::cut);
    bindEditItem(bar, "EditCopy", &QLineEdit::copy);
    bindEditItem(bar, "EditPaste", &QLineEdit::paste);
    bindEditItem(bar, "EditClear", &QLineEdit::del);
    bindEditItem(bar, "EditSelectAll", &QLineEdit::selectAll);

    // The Previous menu's items form one array, bound by its name.
    QObject::connect(&bar, &MenuBar1::itemChosen, &w, [&w](MenuItem* item) {
        if (item->name.compare(QLatin1String("PrevEntry"), Qt::CaseInsensitive) == 0)
            _PrevEntry_Action(w, item->index);
    });
}

} // namespace zub
