/*
 * Turns a Qt key press into the one-character text the handlers compare: named keys become their
 * keycode values, and any other key passes its event text through unless that text holds a control
 * character.
 */
#include "platform/KeyCodes.h"

#include <QKeyEvent>

namespace zub {

QString keyText(int qtKey, const QString& eventText)
{
    char16_t code = 0;
    switch (qtKey) {
    case Qt::Key_Home: code = keycode::Home; break;
    case Qt::Key_End: code = keycode::End; break;
    case Qt::Key_Backspace: code = keycode::Backspace; break;
    // Tab and Backtab give the same code, so Shift+Tab is not told apart here.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: code = keycode::Tab; break;
    // Both Return keys give LineFeed; CarriageReturn is never produced.
    case Qt::Key_Return:
    case Qt::Key_Enter: code = keycode::LineFeed; break;
    case Qt::Key_PageUp: code = keycode::PageUp; break;
    case Qt::Key_PageDown: code = keycode::PageDown; break;
    case Qt::Key_Escape: code = keycode::Escape; break;
    case Qt::Key_Left: code = keycode::Left; break;
    case Qt::Key_Right: code = keycode::Right; break;
    case Qt::Key_Up: code = keycode::Up; break;
    case Qt::Key_Down: code = keycode::Down; break;
    case Qt::Key_Space: code = keycode::Space; break;
    case Qt::Key_Backslash: code = keycode::Backslash; break;
    case Qt::Key_Delete: code = keycode::Delete; break;
    default:
        // Ctrl with a letter types a control character (Ctrl+A is 1, like
        // Home); those presses are commands, never navigation keys.
        for (const QChar c : eventText)
            if (c.unicode() < 32 || c.unicode() == 127)
                return {};
        // Ordinary text is returned as it stands, so an event with empty text gives an empty key
        // text.
        return eventText;
    }
    return QString(QChar(code));
}

QString keyText(const QKeyEvent& event)
{
    return keyText(event.key(), event.text());
}

} // namespace zub
