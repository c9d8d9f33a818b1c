// One navigation step on the full sample archive, from the key press to the
// caption area repainted: the key goes to the real window (QTest::keyClick),
// which repaints the caption area before the key handling returns (a step
// that did not paint it is an error). What the step leaves for the event
// loop (the number fields, labels and buttons it changed) is painted after
// the time is taken, as the event loop would after the key.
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
// default cache mode keeps everything), and every caption file is read
// into the cache before the walk, so no step reads one.
// Beside every step, in the same loop, its floor for the position the step
// lands on: reading that panel's GIF file with a plain QImageReader and
// drawing its caption picture once (the caption drawing the window uses, on
// the same caption line, font, size, width and options), without the
// window. Counters: mean_ms, p99_ms, max_ms of the step, floor_mean_ms, and
// ratio = step mean / floor mean. Goal: ratio within 1.5.

#include "BenchSupport.h"
#include "PaintCounter.h"

#include "captions/ArchiveRules.h"
#include "captions/ArchiveState.h"
#include "captions/CaptionLayout.h"
#include "captions/CaptionState.h"
#include "prefs/PrefsState.h"
#include "resources/Media.h"
#include "shell/ZUBwindow.h"
#include "widgets/PictureCanvas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QTest>

using namespace zub;
using namespace zub::bench;

namespace {

// Puts the window on a position the way a step does (outside the timing).
void goTo(ZUBwindow& w, int panel, int caption)
{
    w.shown.position = { panel, caption };
    w.DoCurrentPanelCaption();
}

using PaintCount = zub::test::PaintCounter;

// The step's time in seconds, or -1 when it did not repaint the caption area.
double timedStep(ZUBwindow& w, Qt::Key key, const PaintCount& captionArea)
{
    const int before = captionArea.paints;
    QElapsedTimer t;
    t.start();
    QTest::keyClick(&w, key);
    const double s = double(t.nsecsElapsed()) / 1e9;
    const bool painted = captionArea.paints > before;
    QCoreApplication::processEvents();
    return painted ? s : -1;
}

QString panelGifPath(int panel)
{
    return QStringLiteral(ZUB_APP_DIR "/ZUB_GIFs/panel") + threeDigits(panel) + QStringLiteral(".gif");
}

// The floor of a step landing on the window's position: that panel's GIF
// decoded and its caption picture drawn once. The caption line is taken
// before the timing (the floor is decoding and drawing, not finding text).
double timedFloor(ZUBwindow& w, const QImage& musicnote)
{
    const int panel = w.shown.position.panel;
    const int caption = w.shown.position.caption;
    const QString line = w.archive.cached(panel).isEmpty() ? captionLineOf(w.getCaptFile(panel), caption)
                                                           : w.archive.captionLine(panel, caption);
    const QString path = panelGifPath(panel);
    const int width = w.CaptCanv->width();
    QElapsedTimer t;
    t.start();
    const QImage gif = QImageReader(path).read();
    const CaptionDrawing drawing = DoCaptionGfx(line, caption, width, false, w.prefs.CurrentFont, w.prefs.CurrentSize,
                                                w.prefs.prefShowURL, w.prefs.PrefReplaceMusicNote, musicnote);
    const double s = double(t.nsecsElapsed()) / 1e9;
    benchmark::DoNotOptimize(gif.constBits());
    benchmark::DoNotOptimize(drawing.picture.constBits());
    return gif.isNull() || drawing.picture.isNull() ? -1 : s;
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
    const PaintCount captionArea(w->CaptCanv);
    StepTimes steps;
    for (auto _ : state) {
        if (w->shown.position.caption >= count || w->shown.position.panel != panel)
            goTo(*w, panel, 1);
        const double s = timedStep(*w, Qt::Key_Down, captionArea);
        if (w->shown.position.panel != panel || w->shown.position.caption < 2) {
            state.SkipWithError("Down did not move to the next caption");
            break;
        }
        if (s < 0) {
            state.SkipWithError("the step did not repaint the caption area");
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
    const Picture note = media::musicnote1();
    const QImage musicnote = note ? *note : QImage();
    if (!coldFile) {
        for (int p = kFirstPanel; p <= kLastPanel; ++p) {
            if (panelExists(p))
                w->getCaptFile(p);
        }
    }
    goTo(*w, 1, 1);
    const PaintCount captionArea(w->CaptCanv);
    StepTimes steps;
    PairedTimes floor("floor");
    for (auto _ : state) {
        if (w->shown.position.panel >= kLastPanel)
            goTo(*w, 1, 1);
        if (coldFile)
            forgetCaptionFiles(*w);
        const int before = w->shown.position.panel;
        const double s = timedStep(*w, Qt::Key_Right, captionArea);
        if (w->shown.position.panel <= before) {
            state.SkipWithError("Right did not move to the next panel");
            break;
        }
        if (s < 0) {
            state.SkipWithError("the step did not repaint the caption area");
            break;
        }
        const double f = timedFloor(*w, musicnote);
        if (f < 0) {
            state.SkipWithError("the floor could not decode or draw the panel it landed on");
            break;
        }
        state.SetIterationTime(s);
        steps.add(s);
        floor.add(s, f);
    }
    // The paired report first: its mean is the same, and the step's own
    // p99 and max join it.
    floor.report(state);
    steps.report(state);
    closeMainWindow(true);
}
BENCHMARK(BM_NextPanel)->ArgName("cold_file")->Arg(1)->Arg(0)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
