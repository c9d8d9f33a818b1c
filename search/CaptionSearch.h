#pragma once
// The caption search's walk, widget-free. It reads the archive through
// callbacks and keeps, for the rest of the run, each panel's caption file as
// one folded UTF-8 text (SearchText.h): about the file's own size, and
// nothing per caption. The panel test scans that text; a panel that passes
// has its captions read from it one after the other. The archive does not
// change while the program runs, so nothing here is ever stale.
//
// When the archive names its caption folder, the files are read and folded
// on helper threads (ReadAhead.h): all of them, once the program has
// started (prepareAhead), or those a walk is about to reach. The walk
// itself, its order and its progress calls stay on the caller's thread.

#include "foundation/Vocabulary.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zub {

class ReadAhead;
class TextArena;

// Where the walk reads the archive.
struct SearchArchive {
    std::function<QString(int panel)> captionFile; // the caption file's text
    std::function<int(int panel)> captionCount;    // the caption count list's entry
    // The caption folder, whose files may be read straight (on helper
    // threads too); empty, or no function, when every file is to be asked
    // of captionFile. A file that cannot be read so is asked of it as well.
    std::function<QString()> captionFolder;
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
    ~CaptionSearch();
    CaptionSearch(CaptionSearch&&) noexcept;

    // Walks forward from the query's start to panel 500 (no wrap-around) and
    // gives the first caption whose chosen parts, joined with nothing between
    // them, hold every term (all) or one term (any); nothing when none does.
    // Only panels whose normalised file text holds at least one term are
    // looked at caption by caption.
    std::optional<Position> find(const SearchQuery& query, const KeepAlive& keepAlive = {});

    // Has every caption file not yet kept read and folded on `helpers`
    // threads, from now on, while the caller goes on; a walk takes over
    // whatever is not done when it gets there. Does nothing without a
    // caption folder or while such a preparation is under way.
    void prepareAhead(int helpers);

    // Forgets everything cached.
    void clear();
    // How many helper threads read ahead of a walk (0: the walk reads alone).
    void setReadAheadHelpers(int helpers) { helpers_ = helpers; }

    // The terms of a query as the walk tests them (defined with the walk).
    struct Term;

private:
    // Tests look inside through CaptionSearchForTests.h.
    friend bool panelCached(const CaptionSearch& search, int panel);

    struct PanelText {
        bool ready = false;
        bool noteForms = false; // the text holds an "o/"
        QByteArray folded;      // the caption file, folded, as UTF-8
    };

    void keep(int panel, QByteArray folded);
    const PanelText& panelText(int panel, ReadAhead* readAhead, const std::function<void()>& waiting);
    std::unique_ptr<ReadAhead> readAheadFrom(int panel, int helpers, size_t ahead);
    void keepPrepared();
    bool panelPasses(const PanelText& text, const std::vector<Term>& terms);
    std::optional<Position> findInUtf16(const SearchQuery& query, const KeepAlive& keepAlive);

    SearchArchive archive_;
    std::vector<PanelText> panels_;
    std::unique_ptr<TextArena> arena_;     // where the texts read straight are kept
    std::unique_ptr<ReadAhead> prepared_; // the preparation under way, if any
    int helpers_;
    std::string notes_;    // a panel's text with its note forms replaced
    std::string searched_; // one caption's searched text
};

} // namespace zub
