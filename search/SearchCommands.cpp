// The search commands and the walk as the window runs it.

#include "search/SearchCommands.h"

#include "captions/ArchiveFiles.h"
#include "captions/CaptionState.h"
#include "captions/DisplayRefresh.h"
#include "platform/Platform.h"
#include "prefs/PrefsState.h"
#include "resources/Media.h"
#include "search/CaptionSearch.h"
#include "search/ReadAhead.h"
#include "search/SearchRules.h"
#include "search/SearchWin.h"
#include "shell/ZUBwindow.h"
#include "widgets/MenuBar1.h"
#include "widgets/PictureCanvas.h"
#include "widgets/ProgressWheel.h"

#include <QAction>

#include <algorithm>

namespace zub {

namespace {

// Made on first use and kept in w.search.walk for the rest of the run. Its three callbacks capture
// the window by reference, so every later walk reads caption files, caption counts and the folder
// through this window, and the cache must not outlive it.
CaptionSearch& walkCache(ZUBwindow& w)
{
    if (!w.search.walk)
        w.search.walk = std::make_shared<CaptionSearch>(
            SearchArchive{ [&w](int panel) { return w.getCaptFile(panel); },
                           [&w](int panel) { return w.numberOfCaptions(panel); },
                           [&w] { return captionFolder(w); } });
    return *w.search.walk;
}

// The new-search sequence: the start caption first.
void newSearch(ZUBwindow& w)
{
    showStartCaption(w);
    searchThroughSheet(w);
}

// The continue sequence: the last settings, after the caption shown now.
void searchMore(ZUBwindow& w)
{
    w.search.searchStart = kStartAfterCurrent;
    w.goSearch();
}

// Only a search from the beginning with sounds on tries the found clip. When that clip cannot be
// had, control falls through to the beep, as it does for every other no-hit walk.
void noHitSound(ZUBwindow& w)
{
    if (noHitPlaysFoundClip(w.search.searchStart, w.prefs.prefSounds)) {
        if (const SoundRef found = media::search_found()) {
            found->play();
            return;
        }
        // Without its clip the ending is still heard.
    }
    platform().beep();
}

} // namespace

// Builds the query from the settings and runs the walk on this thread. The current panel's caption
// count is fetched only when the start is after the current caption; otherwise 0 is passed,
// because searchStartPosition then ignores it.
void goSearch(ZUBwindow& w)
{
    const Position current = w.shown.position;
    // Any setting other than 0 and 1 counts as after the current caption, the same way SearchWin
    // and searchStartPosition treat it.
    const bool afterCurrent = w.search.searchStart != kStartBeginning && w.search.searchStart != kStartPanel;
    SearchQuery query;
    query.terms = searchTermList(w.search.searchTerms);
    query.all = w.search.SearchAnd;
    query.captions = w.search.SearchCapts;
    query.authors = w.search.searchAuths;
    query.links = w.search.searchURLs;
    query.start = searchStartPosition(w.search.searchStart, current,
                                      afterCurrent ? w.numberOfCaptions(current.panel) : 0);

    // A long walk lets the wheel turn; input made meanwhile acts after it.
    const KeepAlive keepAlive{ [&w] {
                                  w.ProgressWheel1->show();
                                  platform().keepResponsive();
                              },
                               w.search.keepAliveMs };
    // Each keep-alive turn shows the wheel and lets the platform handle pending input, so the
    // wheel appears only once a walk takes long enough to call it.
    const std::optional<Position> hit = walkCache(w).find(query, keepAlive);
    platform().longWorkDone();

    if (hit) {
        w.shown.position = *hit;
        w.DoCurrentPanelCaption();
        w.SearchMore->setEnabled(true);
        w.SearchMore->show();
    } else {
        noHitSound(w);
        w.SearchMore->setEnabled(false);
        w.SearchMore->hide();
        // After a miss, the start is reset to the beginning, so the next sheet opens with 001/001
        // checked.
        w.search.searchStart = kStartBeginning;
    }
    w.ProgressWheel1->hide();
    // Cleared whatever the outcome, so searchGo is true only between a confirmed sheet and the
    // walk it starts.
    w.search.searchGo = false;
}

void searchThroughSheet(ZUBwindow& w)
{
    // The sheet is modal. It writes the settings and searchGo into w.search when confirmed, and
    // clears searchGo when cancelled, before showSheet returns.
    SearchWin sheet(w.search, w.shown.position, w.prefs.PrefReplaceMusicNote, &w);
    platform().showSheet(sheet);
    if (w.search.searchGo)
        w.goSearch();
}

// The clamp also guarantees one helper on a single processor, where readAheadHelpers gives 0.
void prepareSearch(ZUBwindow& w)
{
    // Two helpers at most: the program is idle, other programs need not be.
    walkCache(w).prepareAhead(std::clamp(readAheadHelpers(), 1, 2));
}

bool SearchButton_MouseDown(ZUBwindow& w, int, int)
{
    newSearch(w);
    return false;
}

bool _FileSearch_Action(ZUBwindow& w)
{
    newSearch(w);
    return false;
}

bool SearchMore_MouseDown(ZUBwindow& w, int, int)
{
    searchMore(w);
    return false;
}

bool _FileSearchMore_Action(ZUBwindow& w)
{
    searchMore(w);
    return false;
}

// Buttons are bound through their onMouseDown callbacks and menu items through QAction::triggered.
// Every lambda captures the window by reference, and the menu lambdas drop the handlers' return
// values.
void wireSearch(ZUBwindow& w, MenuBar1& bar)
{
    w.SearchButton->onMouseDown = [&w](int x, int y) { return SearchButton_MouseDown(w, x, y); };
    w.SearchMore->onMouseDown = [&w](int x, int y) { return SearchMore_MouseDown(w, x, y); };
    QObject::connect(bar.action(QStringLiteral("FileSearch")), &QAction::triggered, &w,
                     [&w] { _FileSearch_Action(w); });
    QObject::connect(bar.action(QStringLiteral("FileSearchMore")), &QAction::triggered, &w,
                     [&w] { _FileSearchMore_Action(w); });
}

} // namespace zub
