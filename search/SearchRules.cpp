/*
 * Widget-free rules used by goSearch: the terms text becomes a term list, the start setting and
 * current position become the walk's first position, and the start setting and sound preference
 * choose the no-hit sound. They read only their arguments.
 */
#include "search/SearchRules.h"

#include "captions/CaptionText.h"

namespace zub {

QStringList searchTermList(const QString& searchTerms)
{
    QStringList terms;
    const QStringList fields = searchTerms.split(QChar(u','));
    for (const QString& field : fields) {
        QString term = field.trimmed();
        // The note character becomes the ASCII note, the form the searched caption text uses.
        term.replace(kNoteChar, kAsciiNote);
        if (!term.isEmpty())
            terms.append(term);
    }
    return terms;
}

Position searchStartPosition(int searchStart, Position current, int currentCount)
{
    if (searchStart == kStartBeginning)
        return { kFirstPanel, 1 };
    if (searchStart == kStartPanel)
        return { current.panel, 1 };
    // Example: caption 5 of a panel with 5 captions gives caption 1 of the next panel number;
    // caption 3 of 5 gives caption 4.
    if (current.caption + 1 > currentCount)
        return { current.panel + 1, 1 };
    return { current.panel, current.caption + 1 };
}

bool noHitPlaysFoundClip(int searchStart, bool prefSounds)
{
    return searchStart == kStartBeginning && prefSounds;
}

} // namespace zub
