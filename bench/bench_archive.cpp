// Reading and drawing on the full sample archive, through the main window's
// own methods (the window is opened on the scripted platform as a start
// does; sounds on, scripted).
//
// BM_GetCaptFileCold: the caption-file cache emptied before each call, so
// each call opens, reads and converts the file. BM_GetCaptFileWarm: the
// cached text. BM_GetCaptionTextWholePanel: every caption of the panel in
// mode 2 (file cached), the time per panel, and per caption in the
// "per_caption" counter. For these three, largest:0 is the typical panel
// (median caption count), largest:1 the biggest caption file.
// BM_DoCaptionGfx: drawing one caption 572 pixels wide (the caption area)
// in the default font and size: longest:0 a typical caption (the median
// length on the typical panel), longest:1 the longest caption line of the
// archive. Goal: a typical caption under 2 ms.

#include "BenchSupport.h"

#include "shell/ZUBwindow.h"

#include <QElapsedTimer>

using namespace zub;
using namespace zub::bench;

namespace {

constexpr int kCaptionAreaWidth = 572;

std::string where(int panel, int caption = 0)
{
    std::string s = "panel " + std::to_string(panel);
    if (caption > 0)
        s += " caption " + std::to_string(caption);
    return s;
}

// Argument which: 0 the typical panel, 1 the biggest caption file.
int panelFor(std::int64_t which)
{
    const ArchiveFacts& f = archiveFacts();
    return which == 0 ? f.typicalPanel : f.largestFilePanel;
}

void BM_GetCaptFileCold(benchmark::State& state)
{
    BenchPlatform p;
    ZUBwindow* w = openOn(state, p);
    if (!w)
        return;
    const int panel = panelFor(state.range(0));
    qsizetype chars = 0;
    for (auto _ : state) {
        forgetCaptionFiles(*w);
        QElapsedTimer t;
        t.start();
        const QString text = w->getCaptFile(panel);
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        chars = text.size();
    }
    state.SetLabel(where(panel) + ", " + std::to_string(chars) + " characters");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * chars);
    closeMainWindow(true);
}
BENCHMARK(BM_GetCaptFileCold)->ArgName("largest")->Arg(0)->Arg(1)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_GetCaptFileWarm(benchmark::State& state)
{
    BenchPlatform p;
    ZUBwindow* w = openOn(state, p);
    if (!w)
        return;
    const int panel = panelFor(state.range(0));
    w->getCaptFile(panel);
    for (auto _ : state)
        benchmark::DoNotOptimize(w->getCaptFile(panel));
    state.SetLabel(where(panel));
    closeMainWindow(true);
}
BENCHMARK(BM_GetCaptFileWarm)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

void BM_GetCaptionTextWholePanel(benchmark::State& state)
{
    BenchPlatform p;
    ZUBwindow* w = openOn(state, p);
    if (!w)
        return;
    const int panel = panelFor(state.range(0));
    const int count = w->numberOfCaptions(panel);
    w->getCaptFile(panel);
    for (auto _ : state)
        for (int c = 1; c <= count; ++c)
            benchmark::DoNotOptimize(w->getCaptionText(panel, c, 2));
    state.SetLabel(where(panel) + ", " + std::to_string(count) + " captions");
    state.counters["per_caption"] = benchmark::Counter(
        double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    closeMainWindow(true);
}
BENCHMARK(BM_GetCaptionTextWholePanel)->ArgName("largest")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Argument which: 0 the typical caption, 1 the longest of the archive.
void BM_DoCaptionGfx(benchmark::State& state)
{
    BenchPlatform p;
    ZUBwindow* w = openOn(state, p);
    if (!w)
        return;
    const ArchiveFacts& f = archiveFacts();
    const bool longest = state.range(0) != 0;
    const int panel = longest ? f.longestPanel : f.typicalPanel;
    const int caption = longest ? f.longestCaption : f.typicalCaption;
    const int length = longest ? f.longestLength : f.typicalCaptionLength;
    w->getCaptFile(panel);
    int height = 0;
    for (auto _ : state) {
        const Picture picture = w->DoCaptionGfx(panel, caption, kCaptionAreaWidth, false);
        height = picture->height();
    }
    state.SetLabel(where(panel, caption) + ", " + std::to_string(length) + " characters, "
                   + std::to_string(height) + " px tall");
    closeMainWindow(true);
}
BENCHMARK(BM_DoCaptionGfx)->ArgName("longest")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
