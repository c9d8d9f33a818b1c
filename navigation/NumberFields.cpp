// The panel and caption number fields.

#include "navigation/NumberFields.h"

#include "captions/CaptionState.h"
#include "foundation/Vocabulary.h"
#include "navigation/NavRules.h"
#include "navigation/Steps.h"
#include "platform/KeyCodes.h"
#include "platform/Platform.h"
#include "shell/ZUBwindow.h"
#include "widgets/PictureCanvas.h"

#include <QLabel>
#include <QLineEdit>

namespace zub {

namespace {

// Beeps, puts the current number back and selects it, so the user can type again at once.
void refuse(QLineEdit* field, int current)
{
    platform().beep();
    field->setText(QString::number(current));
    ZUBwindow::focusAndSelect(field);
}

} // namespace

bool PanelNoEF_KeyDown(ZUBwindow& w, const QString& key)
{
    // A key that the window takes as navigation acts here, before the field can type it.
    if (w.globalKeyDown(key))
        return true;
    // Only Tab or the line end commits the number. Any other key returns false and is typed into
    // the field.
    if (key != QString(QChar(keycode::Tab)) && key != QString(kLineEnd))
        return false;
    // The start rule is applied first, so a refusal restores a real panel number even when nothing
    // was shown.
    w.shown.position = startPosition(w.shown.position);
    const int n = readAsNumber(w.PanelNoEF->text());
    if (panelNumberRefused(n)) {
        refuse(w.PanelNoEF, w.shown.position.panel);
        return true;
    }
    // A new panel starts at caption 1. Entering the same panel keeps the shown caption.
    if (n != w.shown.position.panel) {
        w.shown.position = { n, 1 };
        w.CaptNoEF->setText(QStringLiteral("1"));
        w.ZUBpanel->setBackdrop(w.getPanelPict(n));
        w.doCurrentCaption();
    }
    w.updatePanelCaptEFs();
    ZUBwindow::focusAndSelect(w.CaptNoEF);
    return true;
}

bool CaptNoEF_KeyDown(ZUBwindow& w, const QString& key)
{
    if (w.globalKeyDown(key))
        return true;
    // The caption field accepts either a carriage return or a line feed as the line end.
    if (key != QString(QChar(keycode::Tab)) && key != QString(QChar(keycode::CarriageReturn))
        && key != QString(QChar(keycode::LineFeed)))
        return false;
    const int n = readAsNumber(w.CaptNoEF->text());
    w.shown.position = startPosition(w.shown.position);
    // The caption is checked against the count of the panel after the start rule, so with nothing
    // shown it is checked against the start panel.
    if (captionNumberRefused(n, w.numberOfCaptions(w.shown.position.panel))) {
        refuse(w.CaptNoEF, w.shown.position.caption);
        return true;
    }
    w.shown.position.caption = n;
    w.DoCurrentPanelCaption();
    // Focus returns to the panel field, ready for the next pair of numbers.
    ZUBwindow::focusAndSelect(w.PanelNoEF);
    return true;
}

} // namespace zub
