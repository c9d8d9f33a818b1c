#include "shell/App.h"

#include "platform/PictFormat.h"
#include "platform/QtPlatform.h"
#include "shell/Media.h"
#include "shell/MenuBar1.h"
#include "shell/ZUBwindow.h"

namespace zub {

namespace {
bool quitRequest = false;
} // namespace

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Tapvane Quorl"));
    setOrganizationDomain(QStringLiteral("tapvane.net"));
}

namespace single {
zub::App* App()
{
    return qobject_cast<zub::App*>(QCoreApplication::instance());
}
} // namespace single

void requestQuit()
{
    quitRequest = true;
    // From inside the window's own close the closing steps are under way.
    if (zub::ZUBwindow* window = single::ZUBwindow(); window && !window->isClosing())
        window->close();
    QCoreApplication::exit(0);
}

bool quitRequested()
{
    return quitRequest;
}

void resetQuitRequest()
{
    quitRequest = false;
}

namespace {

// Makes the application object with its menu bar, then the main window,
// which opens (running its open event) before the first user event.
void startUp()
{
    single::MenuBar1();
    (new ZUBwindow())->show();
}

void finalise()
{
    media::releaseSounds();
    delete single::ZUBwindow();
    single::releaseMenuBar1();
}

} // namespace

int runApplication(int& argc, char** argv)
{
    registerPictFormat();
    zub::App app(argc, argv);
    QtPlatform desktop;
    setPlatform(&desktop);
    startUp();
    const int status = app.exec();
    finalise();
    setPlatform(nullptr);
    return status;
}

} // namespace zub
