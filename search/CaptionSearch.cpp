#include "search/CaptionSearch.h"
#include "search/CaptionSearchForTests.h"

#include "captions/ArchiveRules.h"
#include "captions/CaptionText.h"
#include "search/FoldedFind.h"
#include "search/ReadAhead.h"
#include "search/SearchText.h"
#include "search/TextArena.h"

#include <QElapsedTimer>

#include <string_view>

namespace zub {

// A term folded as UTF-8, whether the note forms of a text can change
// whether it is found there, and if so what the text as written must hold
// for it to be found once they are replaced.
struct CaptionSearch::Term {
    std::string folded;
    bool notesMatter = false;
    std::string asWritten;
};

namespace {

// How far the helpers read ahead of the walk: enough to keep them all busy,
// little enough that a walk ending early has not read much more.
constexpr size_t kReadAheadPanels = 48;

// Calls the keep-alive when its interval of work has passed.
class KeepAliveClock {
public:
    explicit KeepAliveClock(const KeepAlive& k) : k_(k)
    {
        if (k_.call)
            timer_.start();
    }
    void tick()
    {
        if (k_.call && timer_.elapsed() >= k_.intervalMs) {
            k_.call();
            timer_.restart();
        }
    }

private:
    const KeepAlive& k_;
    QElapsedTimer timer_;
};

bool contains(std::string_view text, std::string_view term)
{
    return foldedContains(QByteArrayView(text.data(), qsizetype(text.size())),
                          QByteArrayView(term.data(), qsizetype(term.size())));
}

// All terms: every one is found; any term: at least one is.
bool captionMatches(std::string_view searched, const std::vector<CaptionSearch::Term>& terms, bool all)
{
    for (const CaptionSearch::Term& term : terms) {
        const bool found = contains(searched, term.folded);
        if (found != all)
            return found; // a miss decides "all", a find decides "any"
    }
    return all;
}

} // namespace

CaptionSearch::CaptionSearch(SearchArchive archive)
    : archive_(std::move(archive))
    , panels_(kLastPanel + 1)
    , arena_(std::make_unique<TextArena>())
    , helpers_(readAheadHelpers())
{
}

CaptionSearch::~CaptionSearch() = default;
CaptionSearch::CaptionSearch(CaptionSearch&&) noexcept = default;

void CaptionSearch::clear()
{
    prepared_.reset(); // its helpers write into the arena
    panels_.assign(kLastPanel + 1, PanelText());
    arena_ = std::make_unique<TextArena>();
}

bool panelCached(const CaptionSearch& search, int panel)
{
    return panel >= kFirstPanel && panel <= kLastPanel && search.panels_[size_t(panel)].ready;
}

void CaptionSearch::keep(int panel, QByteArray folded)
{
    PanelText& entry = panels_[size_t(panel)];
    entry.noteForms = holdsNoteForm(std::string_view(folded.constData(), size_t(folded.size())));
    entry.folded = std::move(folded);
    entry.ready = true;
}

std::unique_ptr<ReadAhead> CaptionSearch::readAheadFrom(int panel, int helpers, size_t ahead)
{
    const QString folder = archive_.captionFolder ? archive_.captionFolder() : QString();
    if (folder.isEmpty())
        return nullptr;
    std::vector<int> wanted;
    for (int p = std::max(panel, kFirstPanel); p <= kLastPanel; ++p)
        if (panelExists(p) && !panels_[size_t(p)].ready)
            wanted.push_back(p);
    if (wanted.empty())
        return nullptr;
    // The helpers share this function: it reads nothing but its own copy of
    // the folder's name, and the arena is theirs to share.
    const QString base = folder + QLatin1Char('/');
    return std::make_unique<ReadAhead>(
        std::move(wanted),
        [base, arena = arena_.get()](int p, std::string& scratch) {
            return foldedCaptionFileAt(base + captionFileName(p), scratch, *arena);
        },
        helpers, ahead);
}

void CaptionSearch::prepareAhead(int helpers)
{
    if (!prepared_)
        prepared_ = readAheadFrom(kFirstPanel, helpers, ReadAhead::kNoLimit);
}

void CaptionSearch::keepPrepared()
{
    if (prepared_ && prepared_->takeReady([this](int panel, QByteArray folded) { keep(panel, std::move(folded)); }))
        prepared_.reset();
}

const CaptionSearch::PanelText& CaptionSearch::panelText(int panel, ReadAhead* readAhead,
                                                         const std::function<void()>& waiting)
{
    PanelText& entry = panels_[size_t(panel)];
    if (entry.ready)
        return entry;
    std::optional<QByteArray> folded;
    if (readAhead && readAhead->holds(panel))
        folded = readAhead->take(panel, waiting);
    // Not read straight: the archive's own reader, with its alerts.
    if (!folded)
        folded = foldedUtf8(archive_.captionFile(panel));
    keep(panel, std::move(*folded));
    return entry;
}

bool CaptionSearch::panelPasses(const PanelText& text, const std::vector<Term>& terms)
{
    const std::string_view asWritten(text.folded.constData(), size_t(text.folded.size()));
    notes_.clear();
    for (const Term& term : terms) {
        if (!term.notesMatter || !text.noteForms) {
            if (contains(asWritten, term.folded))
                return true;
            continue;
        }
        if (!contains(asWritten, term.asWritten))
            continue;
        // The whole file with every note form as the ASCII note, made once
        // per panel for the terms that need it.
        if (notes_.empty())
            appendNotesReplaced(asWritten, notes_);
        if (contains(notes_, term.folded))
            return true;
    }
    return false;
}

std::optional<Position> CaptionSearch::find(const SearchQuery& query, const KeepAlive& keepAlive)
{
    if (query.terms.isEmpty())
        return std::nullopt; // no panel can pass the panel test
    std::vector<Term> terms;
    for (const QString& term : query.terms) {
        // Half a surrogate pair has no UTF-8: such a term is looked for in
        // the UTF-16 text itself.
        if (!term.isValidUtf16())
            return findInUtf16(query, keepAlive);
        const QByteArray folded = foldedUtf8(term);
        Term t{ std::string(folded.constData(), size_t(folded.size())), false, {} };
        t.notesMatter = noteFormsCanMatter(t.folded);
        t.asWritten = longestStretchWithoutGrave(t.folded);
        terms.push_back(std::move(t));
    }
    const SearchedParts parts{ query.captions, query.authors, query.links };

    KeepAliveClock clock(keepAlive);
    const std::function<void()> waiting = [&clock] { clock.tick(); };
    // What a preparation has done so far is kept; it goes on beside the
    // walk, or else the walk has its own helpers read ahead of it.
    keepPrepared();
    std::unique_ptr<ReadAhead> own;
    if (!prepared_)
        own = readAheadFrom(query.start.panel, helpers_, kReadAheadPanels);
    ReadAhead* readAhead = prepared_ ? prepared_.get() : own.get();
    std::optional<Position> hit;
    for (int p = std::max(query.start.panel, kFirstPanel); p <= kLastPanel && !hit; ++p) {
        clock.tick();
        if (!panelExists(p))
            continue;
        const PanelText& text = panelText(p, readAhead, waiting);
        if (!panelPasses(text, terms))
            continue;

        // The captions one after the other: caption n is the n-th piece of
        // the text split at the line end, the empty text past the last.
        const std::string_view all(text.folded.constData(), size_t(text.folded.size()));
        const int count = archive_.captionCount(p);
        const int first = p == query.start.panel ? std::max(query.start.caption, 1) : 1;
        size_t at = 0;
        for (int c = 1; c < first && at <= all.size(); ++c) {
            const size_t end = all.find('\n', at);
            at = end == std::string_view::npos ? all.size() + 1 : end + 1;
        }
        for (int c = first; c <= count && at <= all.size(); ++c) {
            const size_t end = all.find('\n', at);
            const std::string_view line = all.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
            at = end == std::string_view::npos ? all.size() + 1 : end + 1;
            searchedCaptionText(line, parts, searched_);
            if (captionMatches(searched_, terms, query.all)) {
                hit = Position{ p, c };
                break;
            }
        }
        // Past the file's last line every caption is empty and holds no term.
    }
    if (own) {
        own->stop();
        own->takeReady([this](int panel, QByteArray folded) { keep(panel, std::move(folded)); });
    }
    keepPrepared();
    return hit;
}

// The walk as the rules state it, on the UTF-16 text: for terms that hold
// half a surrogate pair, which only a text's own code units can match.
std::optional<Position> CaptionSearch::findInUtf16(const SearchQuery& query, const KeepAlive& keepAlive)
{
    QStringList terms;
    for (const QString& term : query.terms)
        terms.append(foldCase(term));
    auto holds = [&terms](const QString& text, bool all) {
        for (const QString& term : terms) {
            const bool found = foldedContains(QStringView(text), QStringView(term));
            if (found != all)
                return found;
        }
        return all;
    };
    KeepAliveClock clock(keepAlive);
    for (int p = std::max(query.start.panel, kFirstPanel); p <= kLastPanel; ++p) {
        clock.tick();
        if (!panelExists(p))
            continue;
        const QString file = archive_.captionFile(p);
        if (!holds(foldCase(replaceNoteForms(file, kAsciiNote)), false))
            continue;
        const QStringList lines = file.split(kLineEnd);
        const int count = archive_.captionCount(p);
        for (int c = p == query.start.panel ? std::max(query.start.caption, 1) : 1; c <= count; ++c) {
            const QStringList t =
                captionText(lines.value(c - 1), CaptionTextMode::Search, false).split(kLineEnd);
            const QString searched = (query.captions ? t.value(0) : QString())
                + (query.authors ? t.value(1) : QString()) + (query.links ? t.value(2) : QString());
            if (holds(foldCase(searched), query.all))
                return Position{ p, c };
        }
    }
    return std::nullopt;
}

} // namespace zub
