// The caption search on the full sample archive, through the main window
// opened as a start does (sounds on, scripted).
//
// Each benchmark measures its yardsticks in the same run and prints them
// with the ratios:
// - grep_ms: `grep -ci TERM` over every file of the caption folder, as a
//   process started here (median of several runs);
// - floor_ms: the memory floor, one memchr over a buffer holding the
//   archive's caption text as UTF-16, for a byte that it does not hold.
//
// BM_SearchNoHit: goSearch from panel 1 for a term that is nowhere, with
// the search's cache warm: the whole archive walked, then the no-hit
// ending. Goal: at most half grep's time (vs_grep <= 0.5); aim: within
// 3 x the memory floor (vs_floor <= 3).
// BM_SearchHitAt400: the walk for a phrase first found in panel 400 (the
// walk alone; showing the caption it finds is the caption drawing's cost).
// BM_SearchFirstOfRun: the same no-hit search with every cache empty, as
// the first search of a run: every caption file read, converted, normalised
// and folded.

#include "BenchSupport.h"

#include "search/CaptionSearch.h"
#include "search/SearchRules.h"
#include "shell/ZUBwindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <array>
#include <cstring>

using namespace zub;
using namespace zub::bench;

namespace {

const QString kAbsentTerm = QStringLiteral("zebrafish quartet");

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

QString captionFolder()
{
    return QStringLiteral(ZUB_APP_DIR "/ZUB_Captions");
}

// grep -ci over the caption folder's files; milliseconds, and whether
// grep ran at all.
std::optional<double> grepMs(const QString& term, int runs)
{
    const QDir dir(captionFolder());
    QStringList args{ QStringLiteral("-ci"), term };
    for (const QString& name : dir.entryList({ QStringLiteral("*.txt") }, QDir::Files, QDir::Name))
        args.append(dir.filePath(name));
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess grep;
        grep.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer t;
        t.start();
        grep.start(QStringLiteral("grep"), args);
        if (!grep.waitForFinished(30000) || grep.exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

// One memchr over the archive's caption text as UTF-16.
double memoryFloorMs(ZUBwindow& w, int runs)
{
    QString all;
    for (int p = kFirstPanel; p <= kLastPanel; ++p)
        if (panelExists(p))
            all += w.getCaptFile(p);
    const auto* bytes = reinterpret_cast<const unsigned char*>(all.constData());
    const size_t size = size_t(all.size()) * sizeof(QChar);
    std::array<bool, 256> present{};
    for (size_t i = 0; i < size; ++i)
        present[bytes[i]] = true;
    const int absent = int(std::find(present.begin(), present.end(), false) - present.begin());
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        const void* found = std::memchr(bytes, absent, size);
        benchmark::DoNotOptimize(found);
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

void setNoHitSearch(ZUBwindow& w)
{
    w.search.searchTerms = kAbsentTerm;
    w.search.SearchAnd = true;
    w.search.SearchCapts = true;
    w.search.searchStart = kStartBeginning;
}

void reportAgainstYardsticks(benchmark::State& state, ZUBwindow& w, double searchMs, const QString& term)
{
    state.counters["search_ms"] = searchMs;
    if (const std::optional<double> grep = grepMs(term, 15)) {
        state.counters["grep_ms"] = *grep;
        state.counters["vs_grep"] = searchMs / *grep;
    }
    const double floor = memoryFloorMs(w, 51);
    state.counters["floor_ms"] = floor;
    state.counters["vs_floor"] = searchMs / floor;
}

void BM_SearchNoHit(benchmark::State& state)
{
    BenchPlatform p;
    ZUBwindow* w = openOn(state, p);
    if (!w)
        return;
    setNoHitSearch(*w);
    w->goSearch(); // the cache filled
    std::vector<double> times;
    for (auto _ : state) {
        setNoHitSearch(*w);
        QElapsedTimer t;
        t.start();
        w->goSearch();
        const double s = double(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(s);
        times.push_back(s * 1e3);
    }
    if (w->shown.CurrentPanelNum != 0)
        state.SkipWithError("the absent term was found");
    state.SetLabel("\"" + kAbsentTerm.toStdString() + "\" over " + std::to_string(kPanelCount) + " panels");
    reportAgainstYardsticks(state, *w, median(times), kAbsentTerm);
    closeMainWindow(true);
}
BENCHMARK(BM_SearchNoHit)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A three-word phrase of a panel-400 caption that the walk first finds there.
QString phraseFirstIn400(ZUBwindow& w, CaptionSearch& walk)
{
    const int count = w.numberOfCaptions(400);
    for (int c = 1; c <= count; ++c) {
        const QStringList words =
            w.getCaptionText(400, c, int(CaptionTextMode::Search)).section(QChar(u'\n'), 0, 0).split(u' ');
        for (qsizetype i = 0; i + 3 <= words.size(); ++i) {
            const QString phrase = words.mid(i, 3).join(u' ');
            if (phrase.contains(u',') || phrase.size() < 12)
                continue;
            SearchQuery q;
            q.terms = searchTermList(phrase);
            q.start = { kFirstPanel, 1 };
            const std::optional<Position> hit = walk.find(q);
            if (hit && hit->panel == 400)
                return phrase;
        }
    }
    return QString();
}

void BM_SearchHitAt400(benchmark::State& state)
{
    BenchPlatform p;
    ZUBwindow* w = openOn(state, p);
    if (!w)
        return;
    setNoHitSearch(*w);
    w->goSearch(); // the cache filled
    CaptionSearch& walk = *w->search.walk;
    const QString phrase = phraseFirstIn400(*w, walk);
    if (phrase.isEmpty()) {
        state.SkipWithError("no phrase first found in panel 400");
        closeMainWindow(true);
        return;
    }
    SearchQuery q;
    q.terms = searchTermList(phrase);
    q.start = { kFirstPanel, 1 };
    std::vector<double> times;
    Position found;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        found = walk.find(q).value_or(Position());
        const double s = double(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(s);
        times.push_back(s * 1e3);
    }
    state.SetLabel("\"" + phrase.toStdString() + "\" at " + std::to_string(found.panel) + "/"
                   + std::to_string(found.caption));
    reportAgainstYardsticks(state, *w, median(times), phrase);
    closeMainWindow(true);
}
BENCHMARK(BM_SearchHitAt400)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_SearchFirstOfRun(benchmark::State& state)
{
    BenchPlatform p;
    ZUBwindow* w = openOn(state, p);
    if (!w)
        return;
    std::vector<double> times;
    for (auto _ : state) {
        forgetCaptionFiles(*w);
        w->search.walk.reset();
        setNoHitSearch(*w);
        QElapsedTimer t;
        t.start();
        w->goSearch();
        const double s = double(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(s);
        times.push_back(s * 1e3);
    }
    state.SetLabel("every caption file read, normalised and folded");
    reportAgainstYardsticks(state, *w, median(times), kAbsentTerm);
    closeMainWindow(true);
}
BENCHMARK(BM_SearchFirstOfRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
