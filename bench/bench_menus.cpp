// The menu enabling with many favourites, on the real window and menu bar.
//
// BM_EnablingAfterAStep/favourites:N: the caption shown changes (as after a
// step), then the enabling runs once, as before a menu shortcut acts: the
// Favorites entries are listed anew for the new caption.
// BM_EnablingUnchanged/favourites:N: the enabling runs again with nothing
// changed, as for a second shortcut key (Ctrl+Q after Ctrl+G).
// BM_FavoritesMenuOpens/favourites:N: the caption shown changes, then the
// Favorites menu opens (its enabling, the toolkit's layout of the menu and
// its showing) and closes.
//
// Yardstick, timed in the same iterations: a fresh menu given as many bare
// actions, with the same texts, as the Favorites menu lists (every
// favourite up to kAllListed, the rows that fit on the screen beyond) and,
// for BM_FavoritesMenuOpens, opened and closed. Counters: mean_ms, the
// yardstick's bare_mean_ms, ratio = mean / yardstick mean, and
// ns_per_favourite, which stays flat as the list grows when the work is
// linear in it. Goals: ratio within 2 where the menu lists every favourite
// (up to kAllListed); beyond that ns_per_favourite no higher at 150,000
// favourites than at 20,000, and every measure under 16 ms (one frame) at
// 150,000.

#include "BenchSupport.h"

#include "captions/CaptionState.h"
#include "foundation/Vocabulary.h"
#include "prefs/FavouritesState.h"
#include "shell/ZUBwindow.h"
#include "widgets/EntryMenu.h"
#include "widgets/MenuBar1.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>

using namespace zub;
using namespace zub::bench;

namespace {

// `count` favourites over the sample archive's first captions, labelled as
// the window labels them.
void giveFavourites(ZUBwindow& w, int count)
{
    w.favs.FavNumb = { 0 };
    w.favs.FavCapt = { QString() };
    w.favs.favDate = { 0.0 };
    for (int i = 0; i < count; ++i) {
        const int panel = 1 + i % 497;
        w.favs.FavNumb.append(captionKey(panel, 1 + i / 497));
        w.favs.FavCapt.append(QStringLiteral("%1/%2 A caption of the usual length, cut at sixty characters...")
                                  .arg(panel, 3, 10, QLatin1Char('0'))
                                  .arg(1 + i / 497, 3, 10, QLatin1Char('0')));
        w.favs.favDate.append(1.0);
    }
}

EntryMenu& favouritesMenu()
{
    return *qobject_cast<EntryMenu*>(single::MenuBar1()->menuNamed(QStringLiteral("FavoritesMenu")));
}

// Another caption shown, without drawing it: the key the entries depend on.
void stepShownCaption(ZUBwindow& w)
{
    w.shown.position = { w.shown.position.panel == 7 ? 8 : 7, 1 };
}

double seconds(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

// A fresh menu with the bare actions the Favorites menu lists now; opened
// and closed too when `open` is set.
double timedBareMenu(const ZUBwindow& w, bool open)
{
    const int rows = favouritesMenu().window().rows;
    QElapsedTimer t;
    t.start();
    {
        QMenu menu;
        for (int i = 1; i <= rows; ++i)
            menu.addAction(w.favs.FavCapt[i]);
        if (open) {
            menu.popup(QPoint(0, 0));
            menu.hide();
        }
    }
    return seconds(t);
}

enum class Measure { AfterAStep, Unchanged, MenuOpens };

void runEnabling(benchmark::State& state, Measure measure)
{
    BenchPlatform p;
    ZUBwindow* w = openOn(state, p);
    if (!w)
        return;
    const int count = static_cast<int>(state.range(0));
    giveFavourites(*w, count);
    MenuBar1& bar = *single::MenuBar1();
    emit bar.enableMenuItems();
    PairedTimes times("bare");
    for (auto _ : state) {
        if (measure != Measure::Unchanged)
            stepShownCaption(*w);
        QElapsedTimer t;
        t.start();
        if (measure == Measure::MenuOpens) {
            favouritesMenu().popup(QPoint(0, 0));
            favouritesMenu().hide();
        } else {
            emit bar.enableMenuItems();
        }
        const double ours = seconds(t);
        QCoreApplication::processEvents();
        const double bare = timedBareMenu(*w, measure == Measure::MenuOpens);
        state.SetIterationTime(ours);
        times.add(ours, bare);
    }
    times.report(state);
    state.counters["ns_per_favourite"] = state.counters["mean_ms"] * 1e6 / count;
    state.counters["rows_listed"] = favouritesMenu().window().rows;
    closeMainWindow(false);
}

void BM_EnablingAfterAStep(benchmark::State& state) { runEnabling(state, Measure::AfterAStep); }
void BM_EnablingUnchanged(benchmark::State& state) { runEnabling(state, Measure::Unchanged); }
void BM_FavoritesMenuOpens(benchmark::State& state) { runEnabling(state, Measure::MenuOpens); }

} // namespace

BENCHMARK(BM_EnablingAfterAStep)->ArgName("favourites")->Arg(300)->Arg(1000)->Arg(20000)->Arg(150000)
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnablingUnchanged)->ArgName("favourites")->Arg(300)->Arg(1000)->Arg(20000)->Arg(150000)
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FavoritesMenuOpens)->ArgName("favourites")->Arg(300)->Arg(1000)->Arg(20000)->Arg(150000)
    ->UseManualTime()->Unit(benchmark::kMillisecond);
