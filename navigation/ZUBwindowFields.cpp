// The panel and caption number fields.

#include "shell/ZUBwindow.h"

#include "navigation/NavRules.h"
#include "platform/KeyCodes.h"
#include "platform/Platform.h"
#include "shell/PictureCanvas.h"

#include <QLabel>
#include <QLineEdit>

namespace zub {

namespace {

// Beeps, writes the still-current number back and selects it, so a refused entry leaves the
// position unchanged and ready to retype.
void refuse(QLineEdit* field, int current)
{
    platform().beep();
    field->setText(QString::number(current));
    ZUBwindow::focusAndSelect(field);
}

} // namespace

// Navigation keys act first; only Tab or a line end commits the typed panel number.
bool ZUBwindow::PanelNoEF_KeyDown(const QString& key)
{
    if (globalKeyDown(key))
        return true;
    if (key != QString(QChar(keycode::Tab)) && key != lineEnd())
        return false;
    // Nothing is shown yet: starting at panel 1 caption 1 gives a refusal a number to restore.
    if (CurrentPanelNum == 0) {
        CurrentPanelNum = 1;
        CurrentCaptNum = 1;
    }
    const int n = readAsNumber(PanelNoEF->text());
    if (panelNumberRefused(n)) {
        refuse(PanelNoEF, CurrentPanelNum);
        return true;
    }
    // A new panel starts at caption 1 with its backdrop, caption and total; the same number only
    // refreshes both fields.
    if (n != CurrentPanelNum) {
        CurrentPanelNum = n;
        CurrentCaptNum = 1;
        CaptNoEF->setText(QStringLiteral("1"));
        ZUBpanel->setBackdrop(getPanelPict(n));
        doCurrentCaption();
        CaptTotal->setText(QStringLiteral("of ") + QString::number(numberOfCaptions(n)));
    }
    updatePanelCaptEFs();
    focusCaptionField();
    return true;
}

bool ZUBwindow::CaptNoEF_KeyDown(const QString& key)
{
    if (globalKeyDown(key))
        return true;
    // Carriage return and line feed each commit here.
    if (key != QString(QChar(keycode::Tab)) && key != QString(QChar(keycode::CarriageReturn))
        && key != QString(QChar(keycode::LineFeed)))
        return false;
    const int n = readAsNumber(CaptNoEF->text());
    if (CurrentPanelNum == 0) {
        CurrentPanelNum = 1;
        CurrentCaptNum = 1;
    }
    // The limit is the current panel's caption count.
    if (captionNumberRefused(n, numberOfCaptions(CurrentPanelNum))) {
        refuse(CaptNoEF, CurrentCaptNum);
        return true;
    }
    CurrentCaptNum = n;
    DoCurrentPanelCaption();
    focusAndSelect(PanelNoEF);
    return true;
}

} // namespace zub
