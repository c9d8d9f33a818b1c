#pragma once
// The caption search's walk, widget-free. It reads the archive through two
// callbacks and keeps, for the rest of the run, each panel's caption file
// with its note forms normalised and its letters folded (for the panel
// test), and, for the panels a test has passed, the searchable parts of each
// caption, folded and split once. The archive does not change while the
// program runs, so nothing here is ever stale.

#include "shell/Vocabulary.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace zub {

// Where the walk reads the archive.
struct SearchArchive {
    std::function<QString(int panel)> captionFile; // the caption file's text
    std::function<int(int panel)> captionCount;    // the caption count list's entry
};

struct SearchQuery {
    QStringList terms; // a term list (searchTermList), case as typed
    bool all = true;
    bool captions = true;
    bool authors = false;
    bool links = false;
    Position start;
};

// Called every `intervalMs` of work during a walk, so the window can show
// and turn its progress wheel.
struct KeepAlive {
    std::function<void()> call;
    int intervalMs = 15;
};

class CaptionSearch {
public:
    explicit CaptionSearch(SearchArchive archive);

    // Walks forward from the query's start to panel 500 (no wrap-around) and
    // gives the first caption whose chosen parts, joined with nothing between
    // them, hold every term (all) or one term (any); nothing when none does.
    // Only panels whose normalised file text holds at least one term are
    // looked at caption by caption.
    std::optional<Position> find(const SearchQuery& query, const KeepAlive& keepAlive = {});

    // Forgets everything cached.
    void clear();
    // Whether a panel's file text is cached (for tests).
    bool panelCached(int panel) const;

private:
    // One caption's searchable text, folded: caption text (line 1 of
    // getCaptionText in mode 3), name (line 2) and link (line 3) end to end.
    struct CaptionParts {
        QString joined;
        qsizetype nameAt = 0;
        qsizetype linkAt = 0;
    };
    struct PanelEntry {
        bool textCached = false;
        QByteArray foldedText; // UTF-8, half the bytes to scan
        bool captionsSplit = false;
        std::vector<CaptionParts> captions;
    };

    const QByteArray& panelText(int panel);
    // The panel's normalised, folded text as UTF-16, made afresh.
    QString panelText16(int panel);
    const std::vector<CaptionParts>& panelCaptions(int panel, int count);

    SearchArchive archive_;
    std::vector<PanelEntry> panels_;
};

} // namespace zub
