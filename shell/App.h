#pragma once
// The application object and the start-up and shut-down of a run.

#include <QApplication>

namespace zub {

class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);
};

namespace single {
// The registered application object, or nullptr when it is not an App.
App* App();
} // namespace single

// A quit request: the main window closes (its closing steps run) and the
// event loop ends with exit code 0.
void requestQuit();
// The main window has run its closing steps and closed: the event loop
// ends with exit code 0.
void mainWindowClosed();
// Whether a quit request has been made in this run.
bool quitRequested();

// The whole run: start-up, event loop, finalisation; the exit status.
int runApplication(int& argc, char** argv);

} // namespace zub
