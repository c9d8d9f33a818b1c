// Resident size of the process (VmRSS) on the full sample archive: before
// the main window (the yardstick: the application object, fonts and the
// benchmark library, what any Qt program of ours holds), after the window
// has opened as a start does, and after stepping through 200 panels with the
// Right arrow (each panel's GIF decoded, its caption file cached in the
// default mode that keeps every file read). Run it alone, in a process of
// its own (--benchmark_filter=Resident), so nothing else has grown the heap.

#include "BenchSupport.h"

#include "captions/CaptionState.h"
#include "shell/ZUBwindow.h"
#include "widgets/PictureCanvas.h"

#include <QFile>
#include <QTest>

using namespace zub;
using namespace zub::bench;

namespace {

// Resident size in megabytes, from /proc/self/status.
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

void BM_ResidentSize(benchmark::State& state)
{
    BenchPlatform p;
    const double before = residentMb();
    ZUBwindow* w = openOn(state, p);
    if (!w)
        return;
    const double started = residentMb();
    double stepped = started;
    for (auto _ : state) {
        w->shown.position = { 1, 1 };
        w->DoCurrentPanelCaption();
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(w, Qt::Key_Right);
            w->CaptCanv->repaint();
        }
        stepped = residentMb();
    }
    state.counters["before_window_mb"] = before;
    state.counters["after_start_mb"] = started;
    state.counters["after_200_panels_mb"] = stepped;
    state.counters["start_growth_mb"] = started - before;
    state.counters["steps_growth_mb"] = stepped - started;
    closeMainWindow(true);
}
BENCHMARK(BM_ResidentSize)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
