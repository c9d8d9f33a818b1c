#include "search/CaptionSearch.h"

#include "captions/CaptionText.h"
#include "search/FoldedFind.h"

#include <QElapsedTimer>

namespace zub {

namespace {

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

// The searched text of one caption: the chosen parts joined with nothing
// between them. Every choice but captions-and-links is one stretch of the
// joined parts, so only that one is copied, into `scratch`.
QStringView searchedText(const QString& joined, qsizetype nameAt, qsizetype linkAt,
                         const SearchQuery& q, QString& scratch)
{
    const QStringView all(joined);
    if (q.captions && q.links && !q.authors) {
        scratch.resize(0);
        scratch.append(all.first(nameAt));
        scratch.append(all.sliced(linkAt));
        return scratch;
    }
    if (!q.captions && !q.authors && !q.links)
        return {};
    const qsizetype from = q.captions ? 0 : q.authors ? nameAt : linkAt;
    const qsizetype to = q.links ? all.size() : q.authors ? linkAt : nameAt;
    return all.sliced(from, to - from);
}

// All terms: every one is found; any term: at least one is.
bool captionMatches(QStringView searched, const QStringList& terms, bool all)
{
    for (const QString& term : terms) {
        const bool found = foldedContains(searched, term);
        if (found != all)
            return found; // a miss decides "all", a find decides "any"
    }
    return all;
}

} // namespace

CaptionSearch::CaptionSearch(SearchArchive archive)
    : archive_(std::move(archive))
    , panels_(kLastPanel + 1)
{
}

void CaptionSearch::clear()
{
    panels_.assign(kLastPanel + 1, PanelEntry());
}

bool CaptionSearch::panelCached(int panel) const
{
    return panel >= kFirstPanel && panel <= kLastPanel && panels_[panel].textCached;
}

const QByteArray& CaptionSearch::panelText(int panel)
{
    PanelEntry& entry = panels_[panel];
    if (!entry.textCached) {
        // Every note form counts as one ASCII note, as getCaptionText reads them.
        entry.foldedText = foldCaseUtf8(replaceNoteForms(archive_.captionFile(panel), kAsciiNote));
        entry.textCached = true;
    }
    return entry.foldedText;
}

QString CaptionSearch::panelText16(int panel)
{
    return foldCase(replaceNoteForms(archive_.captionFile(panel), kAsciiNote));
}

const std::vector<CaptionSearch::CaptionParts>& CaptionSearch::panelCaptions(int panel, int count)
{
    PanelEntry& entry = panels_[panel];
    if (!entry.captionsSplit || static_cast<int>(entry.captions.size()) < count) {
        const QStringList lines = archive_.captionFile(panel).split(kLineEnd);
        entry.captions.assign(static_cast<size_t>(std::max(count, 0)), CaptionParts());
        for (int c = 1; c <= count; ++c) {
            // The caption's text as the search reads it: caption text, name
            // and, with a link, the link, one per line (mode 3).
            const QString line = c <= lines.size() ? lines.at(c - 1) : QString();
            const QString text = captionText(line, static_cast<int>(CaptionTextMode::Search), false);
            const QStringList parts = text.split(kLineEnd);
            CaptionParts& out = entry.captions[static_cast<size_t>(c - 1)];
            const QString caption = parts.value(0);
            const QString name = parts.value(1);
            out.nameAt = caption.size();
            out.linkAt = caption.size() + name.size();
            out.joined = foldCase(QString(caption + name + parts.value(2)));
        }
        entry.captionsSplit = true;
    }
    return entry.captions;
}

std::optional<Position> CaptionSearch::find(const SearchQuery& query, const KeepAlive& keepAlive)
{
    if (query.terms.isEmpty())
        return std::nullopt; // no panel can pass the panel test
    QStringList terms;
    QList<QByteArray> terms8;
    bool halfSurrogates = false;
    for (const QString& term : query.terms) {
        terms.append(foldCase(term));
        terms8.append(foldCaseUtf8(term));
        halfSurrogates = halfSurrogates || !term.isValidUtf16();
    }

    KeepAliveClock clock(keepAlive);
    QString scratch;
    for (int p = std::max(query.start.panel, kFirstPanel); p <= kLastPanel; ++p) {
        clock.tick();
        if (!panelExists(p))
            continue;
        bool passes = false;
        if (halfSurrogates) {
            // Half a surrogate pair has no UTF-8; such a term is looked for
            // in the UTF-16 text itself.
            const QString fileText = panelText16(p);
            for (const QString& term : terms)
                if ((passes = foldedContains(QStringView(fileText), QStringView(term))))
                    break;
        } else {
            const QByteArray& fileText = panelText(p);
            for (const QByteArray& term : terms8)
                if ((passes = foldedContains(QByteArrayView(fileText), QByteArrayView(term))))
                    break;
        }
        if (!passes)
            continue;

        const int count = archive_.captionCount(p);
        const std::vector<CaptionParts>& captions = panelCaptions(p, count);
        const int first = p == query.start.panel ? std::max(query.start.caption, 1) : 1;
        for (int c = first; c <= count; ++c) {
            const CaptionParts& parts = captions[static_cast<size_t>(c - 1)];
            const QStringView searched = searchedText(parts.joined, parts.nameAt, parts.linkAt, query, scratch);
            if (captionMatches(searched, terms, query.all))
                return Position{ p, c };
        }
    }
    return std::nullopt;
}

} // namespace zub
