// The preferences file with many favourites, through the main window's own
// methods on the sample archive (the favourites cycle through its
// captions): BM_PrefsLoad reads a file of 20,000 or 150,000 favourites
// (each one's label made from its caption, as a start does), BM_PrefsSave
// writes them whole (as a quit does). Each against its yardstick in the
// same iterations: reading the file and splitting it into lines, and
// writing the same bytes with a plain file write put on the disk (fsync). Goal: linear, so the
// ratio stays flat from 20,000 to 150,000, and a start or quit with
// 150,000 favourites well under a second on the preferences' side.

#include "BenchSupport.h"

#include "prefs/FavouritesState.h"
#include "prefs/PrefsLines.h"
#include "shell/ZUBwindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <unistd.h>

using namespace zub;
using namespace zub::bench;

namespace {

QString prefsPath(const BenchPlatform& p)
{
    return QDir(p.scripted.prefsFolder).filePath(QStringLiteral("net.tapvane.TapvaneQuorl Prefs"));
}

// The file the program writes for `count` favourites.
QByteArray prefsBytes(ZUBwindow& w, int count)
{
    PrefsData data;
    int panel = 1;
    int caption = 0;
    for (int i = 0; i < count; ++i) {
        if (++caption > w.numberOfCaptions(panel)) {
            caption = 1;
            do
                panel = panel >= kLastPanel ? kFirstPanel : panel + 1;
            while (!panelExists(panel) || w.numberOfCaptions(panel) < 1);
        }
        data.favourites.append({ captionKey(panel, caption), 1700000000.0 + i });
    }
    return prefsText(data).toUtf8();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// The yardstick of a save: the bytes written and put on the disk.
void writeAndSync(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(bytes);
        f.flush();
        ::fsync(f.handle());
    }
}

void forgetFavourites(ZUBwindow& w)
{
    w.favs.FavNumb = { 0 };
    w.favs.FavCapt = { QString() };
    w.favs.favDate = { 0.0 };
}

void BM_PrefsLoad(benchmark::State& state)
{
    BenchPlatform p;
    ZUBwindow* w = openOn(state, p);
    if (!w)
        return;
    const QByteArray bytes = prefsBytes(*w, int(state.range(0)));
    writeBytes(prefsPath(p), bytes);
    PairedTimes times("read_and_split");
    double total = 0;
    for (auto _ : state) {
        forgetFavourites(*w);
        QElapsedTimer t;
        t.start();
        w->PrefsLoad();
        const double ours = double(t.nsecsElapsed()) / 1e9;
        if (w->favs.FavNumb.size() != state.range(0) + 1) {
            state.SkipWithError("not every favourite was read");
            break;
        }
        t.restart();
        QFile f(prefsPath(p));
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(prefsTextLines(QString::fromUtf8(f.readAll())).size());
        times.add(ours, double(t.nsecsElapsed()) / 1e9);
        state.SetIterationTime(ours);
        total += ours;
    }
    times.report(state);
    if (state.iterations() > 0)
        state.counters["us_per_favourite"] = total * 1e6 / double(state.iterations()) / double(state.range(0));
    closeMainWindow(false);
}

void BM_PrefsSave(benchmark::State& state)
{
    BenchPlatform p;
    ZUBwindow* w = openOn(state, p);
    if (!w)
        return;
    const QByteArray bytes = prefsBytes(*w, int(state.range(0)));
    writeBytes(prefsPath(p), bytes);
    w->PrefsLoad();
    const QString plain = QDir(p.scripted.prefsFolder).filePath(QStringLiteral("plain"));
    PairedTimes times("write_and_sync");
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        w->PrefsSave();
        const double ours = double(t.nsecsElapsed()) / 1e9;
        t.restart();
        writeAndSync(plain, bytes);
        times.add(ours, double(t.nsecsElapsed()) / 1e9);
        state.SetIterationTime(ours);
    }
    if (!p.scripted.alerts.isEmpty())
        state.SkipWithError("the save failed");
    times.report(state);
    closeMainWindow(false);
}

BENCHMARK(BM_PrefsLoad)->Arg(20000)->Arg(150000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrefsSave)->Arg(20000)->Arg(150000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
