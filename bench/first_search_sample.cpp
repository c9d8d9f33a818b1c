// One sample of the first search of a run, in a process of its own (the
// parent is bench_search's BM_SearchFirstInNewProcess): the main window
// opens on the desktop platform (offscreen) as a start does, shows panel 1
// caption 1, and the search sheet is answered with the terms given; the time
// runs from the Return in the sheet to the end of the first paint of the
// caption area after the walk has found its hit.
//
// Usage: first_search_sample TERMS [USER_MS [unprepared]]
// USER_MS (default 1000) is the time between the window drawn and the
// Search button pressed; "unprepared" leaves out the search text's
// preparation that a start has done by then, so the walk reads everything.
// The preferences folder is $XDG_CONFIG_HOME (the parent writes a file there
// with the cache mode and sounds off). Prints one line:
//   first_search_ms=<ms> hit=<panel>/<caption> rss_start_mb=<mb> rss_before_mb=<mb> rss_after_mb=<mb>
// (resident size once the window is drawn, at the Return, after the hit).

#include "captions/CaptionState.h"
#include "platform/PictFormat.h"
#include "platform/QtPlatform.h"
#include "search/SearchCommands.h"
#include "search/SearchWin.h"
#include "shell/App.h"
#include "shell/ZUBwindow.h"
#include "widgets/MenuBar1.h"
#include "widgets/PictureCanvas.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using namespace zub;

// The desktop platform, with the program's file in the built bundle, so the
// window finds the bundle's media and the sample archive beside it.
class BundlePlatform : public QtPlatform {
public:
    QString executablePath() override { return QStringLiteral(ZUB_BUNDLE_DIR "/bin/tapvane-quorl"); }
};

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Counts the paints of one widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The event loop, idle, for `ms`.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_search_sample TERMS [USER_MS [unprepared]]\n");
        return 2;
    }
    const int userMs = argc > 2 ? std::atoi(argv[2]) : 1000;
    const bool prepare = !(argc > 3 && std::strcmp(argv[3], "unprepared") == 0);
    registerPictFormat();
    App app(argc, argv);
    const QString terms = QString::fromLocal8Bit(argv[1]);
    BundlePlatform desktop;
    setPlatform(&desktop);
    single::MenuBar1();
    auto* w = new ZUBwindow();
    w->show();
    const QDeadlineTimer exposed(5000);
    while (!(w->windowHandle() && w->windowHandle()->isExposed()) && !exposed.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double rssStart = residentMb();
    // As the start does a moment after the window is drawn (shell/App.cpp):
    // the search text prepared on helper threads.
    if (prepare)
        QTimer::singleShot(250, w, [w] { prepareSearch(*w); });
    // Panel 1 caption 1 on show, as the Search button would draw it first,
    // and a moment for the user to reach the Search button.
    w->shown.position = { 1, 1 };
    w->DoCurrentPanelCaption();
    settle(userMs);

    PaintWatch paints(w->CaptCanv);
    QElapsedTimer clock;
    double rssBefore = 0;
    // Inside the sheet's own loop: the terms typed, then Return.
    QTimer::singleShot(0, [&] {
        auto* sheet = qobject_cast<SearchWin*>(QApplication::activeModalWidget());
        if (!sheet) {
            std::fprintf(stderr, "no search sheet\n");
            std::_Exit(3);
        }
        sheet->searchField->setText(terms);
        QCoreApplication::processEvents();
        rssBefore = residentMb();
        paints.paints = 0;
        clock.start();
        QTest::keyClick(sheet->searchField, Qt::Key_Return);
    });
    SearchButton_MouseDown(*w, 3, 3);
    const QDeadlineTimer painted(5000);
    while (paints.paints == 0 && !painted.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const double rssAfter = residentMb();
    std::printf("first_search_ms=%.3f hit=%d/%d rss_start_mb=%.1f rss_before_mb=%.1f rss_after_mb=%.1f\n", ms,
                w->shown.position.panel, w->shown.position.caption, rssStart, rssBefore, rssAfter);
    std::fflush(stdout);
    // No closing steps: the preferences file stays as the parent wrote it.
    std::_Exit(paints.paints > 0 ? 0 : 4);
}
