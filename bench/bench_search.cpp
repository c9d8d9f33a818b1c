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
// BM_SearchEveryCaption: all of "the" and an absent term, cache warm: every
// panel passes the panel test, so every caption of the archive is read and
// tested, and none is a hit.
// BM_SearchFirstOfRun: the same no-hit search with every cache empty, as
// the first search of a run: every caption file read, converted, normalised
// and folded (in a process that has searched before).
// BM_SearchFirstInNewProcess/ram:N/user_ms:M: the first search of a run as
// a user meets it: per sample a new process (first_search_sample) opens the
// main window with the cache mode <RAM=00N>, shows panel 1 caption 1, waits
// M ms (a user reaching for the Search button; the start prepares the
// search text meanwhile), and is given a phrase first found in panel 500;
// the time runs from the Return in the search sheet to the caption area
// painted with the hit. grep -ci over the same files runs beside each
// sample. Goal: at most grep's time (vs_grep <= 1), aim half. user_ms:0 is
// a search at once, with nothing prepared: every file read by the walk.
// Memory: the resident size once the window is drawn, at the Return and
// after the hit; the search text and a whole-archive walk add at most 15 MB
// to the first (walk_mb).

#include "BenchSupport.h"

#include "captions/ArchiveRules.h"
#include "captions/CaptionState.h"
#include "captions/CaptionText.h"
#include "search/CaptionSearch.h"
#include "search/SearchRules.h"
#include "shell/ZUBwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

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
    if (!w->shown.position.nothingShown())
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
            w.getCaptionText(400, c, CaptionTextMode::Search).section(QChar(u'\n'), 0, 0).split(u' ');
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

void BM_SearchEveryCaption(benchmark::State& state)
{
    BenchPlatform p;
    ZUBwindow* w = openOn(state, p);
    if (!w)
        return;
    auto set = [w] {
        setNoHitSearch(*w);
        w->search.searchTerms = QStringLiteral("the,") + kAbsentTerm;
    };
    set();
    w->goSearch(); // the cache filled
    std::vector<double> times;
    for (auto _ : state) {
        set();
        QElapsedTimer t;
        t.start();
        w->goSearch();
        const double s = double(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(s);
        times.push_back(s * 1e3);
    }
    if (!w->shown.position.nothingShown())
        state.SkipWithError("the absent term was found");
    state.SetLabel("all of \"the\" and \"" + kAbsentTerm.toStdString() + "\": every caption tested");
    reportAgainstYardsticks(state, *w, median(times), QStringLiteral("the"));
    closeMainWindow(true);
}
BENCHMARK(BM_SearchEveryCaption)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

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

// A three-word phrase of a panel-500 caption text that no other caption
// file holds in any letter case, read from the files themselves (so the
// walk's panel test fails everywhere before 500).
QString phraseOnlyIn500()
{
    std::vector<QString> others;
    QString last;
    for (int p = kFirstPanel; p <= kLastPanel; ++p) {
        if (!panelExists(p))
            continue;
        QFile file(QStringLiteral("%1/%2.txt").arg(captionFolder()).arg(p, 3, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const QString text = captionFileText(file.readAll());
        if (p == kLastPanel)
            last = text;
        else
            others.push_back(text);
    }
    for (const QString& line : last.split(kLineEnd)) {
        const QStringList words = line.section(QStringLiteral("<*>"), 0, 0).split(u' ', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i + 3 <= words.size(); ++i) {
            const QString phrase = words.mid(i, 3).join(u' ');
            if (phrase.size() < 12 || phrase.contains(QRegularExpression(QStringLiteral("[,/<>\\x80-\\x{ffff}]"))))
                continue;
            if (std::none_of(others.begin(), others.end(),
                             [&](const QString& t) { return t.contains(phrase, Qt::CaseInsensitive); }))
                return phrase;
        }
    }
    return QString();
}

struct FirstSample {
    double ms = 0;
    QString hit;
    double rssStart = 0;
    double rssBefore = 0;
    double rssAfter = 0;
};

std::optional<FirstSample> runFirstSample(const QString& phrase, const QString& configHome, int userMs)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    QStringList args{ phrase, QString::number(userMs) };
    if (userMs == 0)
        args.append(QStringLiteral("unprepared"));
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/first_search_sample"), args);
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression(
        QStringLiteral("first_search_ms=([0-9.]+) hit=(\\S+) rss_start_mb=([0-9.]+) rss_before_mb=([0-9.]+) "
                       "rss_after_mb=([0-9.]+)"))
                                          .match(out);
    if (!m.hasMatch())
        return std::nullopt;
    return FirstSample{ m.captured(1).toDouble(), m.captured(2), m.captured(3).toDouble(), m.captured(4).toDouble(),
                        m.captured(5).toDouble() };
}

void BM_SearchFirstInNewProcess(benchmark::State& state)
{
    const BenchPlatform p;
    if (!p.problem().isEmpty()) {
        state.SkipWithError(p.problem().toStdString().c_str());
        return;
    }
    const QString phrase = phraseOnlyIn500();
    if (phrase.isEmpty()) {
        state.SkipWithError("no phrase found only in panel 500");
        return;
    }
    QTemporaryDir config;
    QDir().mkpath(config.path());
    QFile prefs(config.path() + QStringLiteral("/net.tapvane.TapvaneQuorl Prefs"));
    // A preferences file without "<sounds>": no clips, only the cache mode.
    if (!prefs.open(QIODevice::WriteOnly)
        || prefs.write(QStringLiteral("<RAM=%1>\n").arg(state.range(0), 3, 10, QLatin1Char('0')).toLatin1()) < 0) {
        state.SkipWithError("cannot write the preferences file");
        return;
    }
    prefs.close();
    const int userMs = int(state.range(1));
    runFirstSample(phrase, config.path(), userMs); // the disk cache settles
    std::vector<double> ours, greps, growth, start, before, after;
    QString hit;
    for (auto _ : state) {
        const std::optional<FirstSample> s = runFirstSample(phrase, config.path(), userMs);
        const std::optional<double> g = grepMs(phrase, 1);
        if (!s || !g) {
            state.SkipWithError(!s ? "the sample process failed" : "grep did not run");
            return;
        }
        state.SetIterationTime(s->ms / 1e3);
        ours.push_back(s->ms);
        greps.push_back(*g);
        start.push_back(s->rssStart);
        before.push_back(s->rssBefore);
        after.push_back(s->rssAfter);
        growth.push_back(s->rssAfter - s->rssStart);
        hit = s->hit;
    }
    if (!hit.startsWith(QStringLiteral("500/")))
        state.SkipWithError("the phrase was not found in panel 500");
    state.SetLabel("\"" + phrase.toStdString() + "\" at " + hit.toStdString());
    state.counters["first_ms"] = median(ours);
    state.counters["grep_ms"] = median(greps);
    state.counters["vs_grep"] = median(ours) / median(greps);
    state.counters["rss_start_mb"] = median(start);
    state.counters["rss_before_mb"] = median(before);
    state.counters["rss_after_mb"] = median(after);
    state.counters["walk_mb"] = median(growth);
    state.counters["walk_max_mb"] = *std::max_element(growth.begin(), growth.end());
}
BENCHMARK(BM_SearchFirstInNewProcess)
    ->ArgNames({ "ram", "user_ms" })
    ->Args({ 0, 1000 })
    ->Args({ 1, 1000 })
    ->Args({ 0, 0 })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

} // namespace
