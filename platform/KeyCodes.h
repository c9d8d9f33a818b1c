#pragma once
// Key presses as the one-character key texts the handlers compare:
// arrows, Home, End, Page Up and Page Down as the classic control codes,
// Return and Enter as the line feed.

#include <QString>

class QKeyEvent;

namespace zub {

namespace keycode {
constexpr char16_t Home = 1;
constexpr char16_t End = 4;
constexpr char16_t Backspace = 8;
constexpr char16_t Tab = 9;
constexpr char16_t LineFeed = 10;
constexpr char16_t PageUp = 11;
constexpr char16_t PageDown = 12;
constexpr char16_t CarriageReturn = 13;
constexpr char16_t Escape = 27;
constexpr char16_t Left = 28;
constexpr char16_t Right = 29;
constexpr char16_t Up = 30;
constexpr char16_t Down = 31;
constexpr char16_t Space = 32;
constexpr char16_t Backslash = 92;
constexpr char16_t Delete = 127;
} // namespace keycode

// Key text of a Qt key: the event's text for ordinary characters, empty
// for a Ctrl combination that types a control character.
QString keyText(int qtKey, const QString& eventText);
QString keyText(const QKeyEvent& event);

} // namespace zub
