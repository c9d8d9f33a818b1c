#pragma once
// The search tests' archive held in memory, and the walk written straight
// from the rules (each caption read through the caption text of mode 3,
// texts compared with Qt's case-insensitive contains) that the search's
// own walk must agree with.

#include "captions/ArchiveRules.h"
#include "captions/CaptionText.h"
#include "search/CaptionSearch.h"

#include <gtest/gtest.h>

#include <QMap>

#include <optional>
#include <ostream>

namespace zub {
inline void PrintTo(const Position& p, std::ostream* os)
{
    *os << p.panel << "/" << p.caption;
}
} // namespace zub

namespace zub::test {

// Panels with captions as lines; every other existing panel has one
// caption "nothing here<*>--Nobody". Reads are counted.
class MemoryArchive {
public:
    QMap<int, QStringList> panels;
    QMap<int, int> extraCount; // a count list entry larger than the file's lines
    QMap<int, int> reads;

    QStringList linesOf(int p) const
    {
        return panels.value(p, { QStringLiteral("nothing here<*>--Nobody") });
    }
    SearchArchive source()
    {
        return { [this](int p) {
                    EXPECT_TRUE(panelExists(p)) << "read panel " << p;
                    ++reads[p];
                    return linesOf(p).join(kLineEnd);
                },
                 [this](int p) { return int(linesOf(p).size()) + extraCount.value(p); },
                 {} };
    }
};

inline std::optional<Position> plainWalk(MemoryArchive& a, const SearchQuery& q)
{
    for (int p = q.start.panel; p <= kLastPanel; ++p) {
        if (!panelExists(p))
            continue;
        const QString file = a.linesOf(p).join(kLineEnd);
        const QString normalised = replaceNoteForms(file, kAsciiNote);
        bool passes = false;
        for (const QString& t : q.terms)
            passes = passes || normalised.contains(t, Qt::CaseInsensitive);
        if (!passes)
            continue;
        const int count = int(a.linesOf(p).size()) + a.extraCount.value(p);
        for (int c = p == q.start.panel ? q.start.caption : 1; c <= count; ++c) {
            const QStringList t = captionText(captionLineOf(file, c), 3, true).split(kLineEnd);
            const QString searched = (q.captions ? t.value(0) : QString()) + (q.authors ? t.value(1) : QString())
                + (q.links ? t.value(2) : QString());
            int found = 0;
            for (const QString& term : q.terms)
                found += searched.contains(term, Qt::CaseInsensitive);
            if (q.all ? found == q.terms.size() : found > 0)
                return Position{ p, c };
        }
    }
    return std::nullopt;
}

} // namespace zub::test
