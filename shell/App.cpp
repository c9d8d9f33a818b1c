#include "shell/App.h"
#include "shell/AppForTests.h"

#include "platform/PictFormat.h"
#include "platform/QtPlatform.h"
#include "search/SearchCommands.h"
#include "shell/EarlyStart.h"
#include "widgets/LazyIconStyle.h"
#include "resources/Media.h"
#include "widgets/MenuBar1.h"
#include "shell/ZUBwindow.h"

#include <QTimer>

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
    zub::ZUBwindow* window = single::ZUBwindow();
    if (!window) {
        QCoreApplication::exit(0);
        return;
    }
    // From inside the window's own close (its close button) the closing
    // steps are under way, and the close ends the run once they are done:
    // leaving the event loop before then would end every wait in them at
    // once, the quit clip's included.
    if (!window->isClosing())
        window->close();
}

void mainWindowClosed()
{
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

// Releases the held sound output once the main window has been drawn. The
// first paint of one of its widgets has been handled and handed to the
// display server by the time a zero timer posted from it fires; the server
// then still has to draw it, and loading the sound libraries at that moment
// slows it, so the release waits a moment more. A window that is not drawn
// soon (shown where nobody looks) does not keep the sounds back for long.
// Once the sounds are loaded, the search has the archive's text prepared on
// helper threads, so that the first search finds it ready.
class FirstPaintWatch : public QObject {
public:
    static constexpr int kDrawingMs = 50;
    static constexpr int kLongestHoldMs = 1000;
    static constexpr int kSearchTextMs = 250;

    explicit FirstPaintWatch(QtPlatform& desktop)
        : desktop_(desktop)
    {
        desktop_.holdSoundOutput();
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(kLongestHoldMs, this, [this] { desktop_.releaseSoundOutput(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == single::ZUBwindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(kDrawingMs, this, [this] { desktop_.releaseSoundOutput(); });
            QTimer::singleShot(kSearchTextMs, this, [] {
                if (ZUBwindow* window = single::ZUBwindow(); window && !window->isClosing())
                    prepareSearch(*window);
            });
        }
        return false;
    }

private:
    QtPlatform& desktop_;
};

// Makes the application object with its menu bar, then the main window,
// which opens (running its open event) before the first user event.
void startUp()
{
    single::MenuBar1();
    (new ZUBwindow())->show();
    media::forgetEarlyPictures();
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
    EarlyStart early(runningExecutable());
    zub::App app(argc, argv);
    app.setStyle(new LazyIconStyle);
    QtPlatform desktop;
    setPlatform(&desktop);
    FirstPaintWatch firstPaint(desktop);
    startUp();
    const int status = app.exec();
    finalise();
    setPlatform(nullptr);
    return status;
}

} // namespace zub
