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
// BM_LongestCaptionVsTextLayout: the longest caption of the archive drawn
// 572 pixels wide, against its yardstick in the same iterations: Qt's
// QTextLayout laying out the same plain text (caption, name and link on
// their own lines) in the same font and size into the same width and
// drawing it on a picture of the same kind. Goal: ratio within 1.5.
// BM_CaptionTextGrowth: the text of every caption of one caption file (as
// the search takes it, mode 3) for 97 captions (the typical panel), 447
// (the biggest file of the sample archive) and 999 (the stress archive,
// `cmake --build build --target stress_archive`), against the yardstick of
// splitting the same file into its lines once and reading each line's text
// from its piece. Goal: linear in the file's size, so the ratio stays flat
// as the count grows.

#include "BenchSupport.h"

#include "captions/ArchiveRules.h"
#include "captions/CaptionText.h"
#include "prefs/PrefsState.h"
#include "shell/ZUBwindow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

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
            benchmark::DoNotOptimize(w->getCaptionText(panel, c, CaptionTextMode::Copy));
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

// The yardstick: the plain text laid out by QTextLayout, lines centred in
// the width, drawn on a white 72 dpi picture as tall as the layout.
QImage drawWithTextLayout(const QString& text, const QString& family, int size, int width)
{
    QImage scratch(1, 1, QImage::Format_RGB32);
    scratch.setDotsPerMeterX(2835);
    scratch.setDotsPerMeterY(2835);
    QFont font(family);
    font.setPointSizeF(size);
    QTextLayout layout(text, font, &scratch);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 2;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    QImage picture(width, int(y) + 1, QImage::Format_RGB32);
    picture.setDotsPerMeterX(2835);
    picture.setDotsPerMeterY(2835);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    layout.draw(&painter, QPointF(0, 0));
    return picture;
}

void BM_LongestCaptionVsTextLayout(benchmark::State& state)
{
    BenchPlatform p;
    ZUBwindow* w = openOn(state, p);
    if (!w)
        return;
    const ArchiveFacts& f = archiveFacts();
    QString plain = w->getCaptionText(f.longestPanel, f.longestCaption, CaptionTextMode::NotesPlain);
    plain.replace(kLineEnd, QChar::LineSeparator);
    PairedTimes times("textlayout");
    int height = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const Picture ours = w->DoCaptionGfx(f.longestPanel, f.longestCaption, kCaptionAreaWidth, false);
        const qint64 oursNs = t.nsecsElapsed();
        t.restart();
        const QImage theirs = drawWithTextLayout(plain, w->prefs.CurrentFont, w->prefs.CurrentSize, kCaptionAreaWidth);
        const qint64 theirNs = t.nsecsElapsed();
        benchmark::DoNotOptimize(theirs.constBits());
        height = ours->height();
        times.add(double(oursNs) / 1e9, double(theirNs) / 1e9);
        state.SetIterationTime(double(oursNs) / 1e9);
    }
    times.report(state);
    state.SetLabel(where(f.longestPanel, f.longestCaption) + ", " + std::to_string(f.longestLength)
                   + " characters, " + std::to_string(height) + " px tall");
    closeMainWindow(true);
}
BENCHMARK(BM_LongestCaptionVsTextLayout)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The text of a caption file: 0 the typical panel, 1 the biggest file of the
// sample archive, 2 panel 1 of the stress archive.
QString growthFile(std::int64_t which, int& count)
{
    const ArchiveFacts& f = archiveFacts();
    const QString folder = which == 2 ? QStringLiteral(ZUB_BUILD_DIR "/stress-archive/ZUB_Captions")
                                      : QStringLiteral(ZUB_APP_DIR "/ZUB_Captions");
    const int panel = which == 0 ? f.typicalPanel : which == 1 ? f.largestFilePanel : 1;
    QFile file(QStringLiteral("%1/%2.txt").arg(folder, threeDigits(panel)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QFile list(folder + QStringLiteral("/052.txt"));
    count = list.open(QIODevice::ReadOnly) ? captionCountAt(countListText(list.readAll()), panel) : 0;
    return captionFileText(file.readAll());
}

void BM_CaptionTextGrowth(benchmark::State& state)
{
    int count = 0;
    const QString text = growthFile(state.range(0), count);
    if (text.isEmpty() || count < 1) {
        state.SkipWithError("no caption file (build zub_archive, or stress_archive for 999)");
        return;
    }
    CaptionFileCache cache;
    storeCaptionFile(cache, 1, text, 0);
    PairedTimes times("split_once");
    qint64 oursTotalNs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        qsizetype total = 0;
        for (int n = 1; n <= count; ++n)
            total += captionText(cache.captionLine(1, n), 3, false).size();
        const qint64 oursNs = t.nsecsElapsed();
        t.restart();
        const QStringList lines = cache.cached(1).split(kLineEnd);
        for (int n = 1; n <= count; ++n)
            total -= captionText(lines.value(n - 1), 3, false).size();
        const qint64 splitNs = t.nsecsElapsed();
        if (total != 0) {
            state.SkipWithError("the two readings differ");
            break;
        }
        oursTotalNs += oursNs;
        times.add(double(oursNs) / 1e9, double(splitNs) / 1e9);
        state.SetIterationTime(double(oursNs) / 1e9);
    }
    times.report(state);
    state.counters["captions"] = count;
    if (state.iterations() > 0)
        state.counters["ns_per_char"] = double(oursTotalNs) / double(state.iterations()) / double(text.size());
    state.SetLabel(std::to_string(count) + " captions, " + std::to_string(text.size()) + " characters");
}
BENCHMARK(BM_CaptionTextGrowth)->ArgName("file")->Arg(0)->Arg(1)->Arg(2)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
