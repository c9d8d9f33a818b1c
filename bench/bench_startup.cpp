// Start-up to the main window shown, in-process and offscreen, beside a bare
// QMainWindow of the same size with a four-menu bar made, shown and exposed
// the same way.
//
// Ours: the menu bar, then the main window through its accessor on the
// scripted platform pointed at the built bundle and the full sample archive,
// with no preferences file (so sounds are on; the intro clip is opened and
// "played" by the scripted platform, which decodes nothing). Each start is
// torn down afterwards (window and menu bar deleted) outside the timing.
// Argument media_each_start: 1 forgets every picture and sound after each
// teardown so each start loads them again as a real start does; 0 keeps
// them loaded from the first start.
//
// BM_StartupMainVsBare times both alternately in one loop, so the two
// figures come from the same stretch of the run; its "ratio" counter is
// ours over the bare window's, from the medians of the per-start times.

#include "BenchSupport.h"

#include "shell/ZUBwindow.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>

#include <algorithm>
#include <vector>

using namespace zub;
using namespace zub::bench;

namespace {

QMainWindow* openBareWindow()
{
    auto* w = new QMainWindow;
    w->setWindowTitle(QStringLiteral("Bare"));
    for (const char* title : { "&File", "&Edit", "Favorites", "Previous" })
        w->menuBar()->addMenu(QString::fromLatin1(title));
    w->setCentralWidget(new QWidget);
    w->resize(600, 450 + w->menuBar()->sizeHint().height());
    return showAndExpose(w) ? w : nullptr;
}

double timeBareStart()
{
    QElapsedTimer t;
    t.start();
    QMainWindow* w = openBareWindow();
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    delete w;
    return w ? seconds : -1;
}

double timeMainStart(bool forgetMedia)
{
    QElapsedTimer t;
    t.start();
    ZUBwindow* w = openMainWindow();
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    closeMainWindow(forgetMedia);
    return w ? seconds : -1;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool ready(benchmark::State& state, const BenchPlatform& p)
{
    const QString problem = p.problem();
    if (problem.isEmpty())
        return true;
    state.SkipWithError(problem.toStdString().c_str());
    return false;
}

void BM_StartupMainWindow(benchmark::State& state)
{
    BenchPlatform p;
    if (!ready(state, p))
        return;
    const bool forgetMedia = state.range(0) != 0;
    // The first window of the process pays for the style, fonts and the
    // platform's own set-up: not part of either figure.
    timeBareStart();
    timeMainStart(forgetMedia);
    for (auto _ : state) {
        const double s = timeMainStart(forgetMedia);
        if (s < 0) {
            state.SkipWithError("main window never exposed");
            break;
        }
        state.SetIterationTime(s);
    }
    closeMainWindow(true);
}
BENCHMARK(BM_StartupMainWindow)->ArgName("media_each_start")->Arg(1)->Arg(0)
    ->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartupBareWindow(benchmark::State& state)
{
    timeBareStart();
    for (auto _ : state) {
        const double s = timeBareStart();
        if (s < 0) {
            state.SkipWithError("bare window never exposed");
            break;
        }
        state.SetIterationTime(s);
    }
}
BENCHMARK(BM_StartupBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartupMainVsBare(benchmark::State& state)
{
    BenchPlatform p;
    if (!ready(state, p))
        return;
    const bool forgetMedia = state.range(0) != 0;
    timeBareStart();
    timeMainStart(forgetMedia);
    std::vector<double> mains;
    std::vector<double> bares;
    for (auto _ : state) {
        const double bare = timeBareStart();
        const double main = timeMainStart(forgetMedia);
        if (bare < 0 || main < 0) {
            state.SkipWithError("a window never exposed");
            break;
        }
        bares.push_back(bare);
        mains.push_back(main);
        state.SetIterationTime(main);
    }
    closeMainWindow(true);
    const double m = median(mains);
    const double b = median(bares);
    state.counters["main_ms"] = 1e3 * m;
    state.counters["bare_ms"] = 1e3 * b;
    state.counters["ratio"] = b > 0 ? m / b : 0;
}
BENCHMARK(BM_StartupMainVsBare)->ArgName("media_each_start")->Arg(1)->Arg(0)
    ->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
