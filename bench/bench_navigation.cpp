// One navigation step on the full sample archive, from the key press to the
// caption area repainted: the key goes to the real window (QTest::keyClick),
// then the caption area is repainted at once so the paint is in the time.
// Goal: every step under 16 ms (one frame); the counters give the mean, the
// 99th percentile and the slowest step in milliseconds.
//
// BM_NextCaption: Down arrow through every caption of a typical panel (the
// one with the median caption count), its caption file cached as it is
// after the first step.
// BM_NextPanel: Right arrow from panel to panel through the whole archive,
// decoding each panel's GIF. cold_file:1 empties the caption-file cache
// before each step so the step also reads and converts the caption file
// (a panel not seen before); cold_file:0 keeps every file once read (the
// default cache mode keeps everything).

#include "BenchSupport.h"

#include "shell/PictureCanvas.h"
#include "shell/ZUBwindow.h"

#include <QElapsedTimer>
#include <QTest>

using namespace zub;
using namespace zub::bench;

namespace {

// Puts the window on a position the way a step does (outside the timing).
void goTo(ZUBwindow& w, int panel, int caption)
{
    w.shown.CurrentPanelNum = panel;
    w.shown.CurrentCaptNum = caption;
    w.DoCurrentPanelCaption();
}

double timedStep(ZUBwindow& w, Qt::Key key)
{
    QElapsedTimer t;
    t.start();
    QTest::keyClick(&w, key);
    w.CaptCanv->repaint();
    return double(t.nsecsElapsed()) / 1e9;
}

void BM_NextCaption(benchmark::State& state)
{
    BenchPlatform p;
    ZUBwindow* w = openOn(state, p);
    if (!w)
        return;
    const ArchiveFacts& facts = archiveFacts();
    const int panel = facts.typicalPanel;
    const int count = w->numberOfCaptions(panel);
    goTo(*w, panel, 1);
    StepTimes steps;
    for (auto _ : state) {
        if (w->shown.CurrentCaptNum >= count || w->shown.CurrentPanelNum != panel)
            goTo(*w, panel, 1);
        const double s = timedStep(*w, Qt::Key_Down);
        if (w->shown.CurrentPanelNum != panel || w->shown.CurrentCaptNum < 2) {
            state.SkipWithError("Down did not move to the next caption");
            break;
        }
        state.SetIterationTime(s);
        steps.add(s);
    }
    steps.report(state);
    state.SetLabel("panel " + std::to_string(panel) + ", " + std::to_string(count) + " captions");
    closeMainWindow(true);
}
BENCHMARK(BM_NextCaption)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_NextPanel(benchmark::State& state)
{
    BenchPlatform p;
    ZUBwindow* w = openOn(state, p);
    if (!w)
        return;
    const bool coldFile = state.range(0) != 0;
    goTo(*w, 1, 1);
    StepTimes steps;
    for (auto _ : state) {
        if (w->shown.CurrentPanelNum >= kLastPanel)
            goTo(*w, 1, 1);
        if (coldFile)
            forgetCaptionFiles(*w);
        const int before = w->shown.CurrentPanelNum;
        const double s = timedStep(*w, Qt::Key_Right);
        if (w->shown.CurrentPanelNum <= before) {
            state.SkipWithError("Right did not move to the next panel");
            break;
        }
        state.SetIterationTime(s);
        steps.add(s);
    }
    steps.report(state);
    closeMainWindow(true);
}
BENCHMARK(BM_NextPanel)->ArgName("cold_file")->Arg(1)->Arg(0)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
