#pragma once
// Work a start can do before the window needs it. While the application
// object loads its plugins and connects to the display, a thread of its own
// loads the font configuration and decodes the pictures of the first frame,
// so the window is drawn sooner; the order of what a start does that can be
// seen (the debug log, the count list, the preferences, the first caption or
// the disclaimer, the intro clip) is unchanged.

#include <QString>

#include <thread>

namespace zub {

class EarlyStart {
public:
    // `executable` is the program's own file; its bundle holds the pictures.
    explicit EarlyStart(const QString& executable);
    // Waits for the thread: nothing it touches may go away under it.
    ~EarlyStart();
    EarlyStart(const EarlyStart&) = delete;
    EarlyStart& operator=(const EarlyStart&) = delete;

private:
    std::thread worker_;
};

// Connects the session bus on a thread of its own and, meanwhile, loads the
// font the menu bar is drawn in. The menu bar asks the bus whether the
// desktop shows menus itself; the answer can take a while (with no bus, the
// connection waits for a bus launcher to fail), and the fonts are needed
// next, so the two are done side by side. Made after the application object.
class SessionBusStart {
public:
    SessionBusStart();
    // Waits for the connection: the menu bar has waited for it anyway.
    ~SessionBusStart();
    SessionBusStart(const SessionBusStart&) = delete;
    SessionBusStart& operator=(const SessionBusStart&) = delete;

private:
    std::thread worker_;
};

// The running program's file, known before the application object exists.
QString runningExecutable();

} // namespace zub
