#pragma once
// Work a start can do before the window needs it. While the application
// object loads its plugins and connects to the display, a thread of its own
// loads the font configuration and decodes the pictures of the first frame,
// and, where a session bus is at hand, another connects it, since the menu
// bar asks it whether the desktop shows menus itself. So the window is
// drawn sooner; the order of what a start does that can be seen (the debug
// log, the count list, the preferences, the first caption or the
// disclaimer, the intro clip) is unchanged.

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

// Whether the session bus can be reached without starting one: an address
// in the environment (other than "autolaunch:"), or a socket "bus" of this
// user in the runtime folder.
bool sessionBusAtHand();
// With no session bus and no address, names an address the bus library
// turns down at once ("disabled:"), so nothing in the process (Qt's menu
// bar, accessibility or theme, a library) starts a bus launcher: the
// library would fork for it, and a fork while other threads allocate can
// leave the child stuck before its exec and the start waiting on it for
// good. Child processes inherit the address and do not start one either.
void keepBusLauncherAway();

} // namespace zub
