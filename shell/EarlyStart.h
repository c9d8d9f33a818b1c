#pragma once
// Work a start can do before the window needs it. While the application
// object loads its plugins and connects to the display, a thread of its own
// loads the font configuration and decodes the pictures of the first frame,
// and another connects the session bus, which the menu bar asks whether the
// desktop shows menus itself. So the window is drawn sooner; the order of
// what a start does that can be seen (the debug log, the count list, the
// preferences, the first caption or the disclaimer, the intro clip) is
// unchanged.

#include <QString>

#include <thread>

namespace zub {

class EarlyStart {
public:
    // `executable` is the program's own file; its bundle holds the pictures.
    explicit EarlyStart(const QString& executable);
    // Waits for the threads: nothing they touch may go away under them.
    ~EarlyStart();
    EarlyStart(const EarlyStart&) = delete;
    EarlyStart& operator=(const EarlyStart&) = delete;

private:
    std::thread bus_;
    std::thread worker_;
};

// The running program's file, known before the application object exists.
QString runningExecutable();

} // namespace zub
