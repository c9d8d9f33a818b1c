#pragma once
// The caption search's rules without any widget: its settings, the term
// list, where a walk starts and how a walk ends.

#include "shell/Vocabulary.h"

#include <QString>
#include <QStringList>

namespace zub {

// What the search dialog, the Search More commands and the caption context
// menu set before a search; kept for the run only.
struct SearchSettings {
    QString searchTerms; // as entered: terms separated by commas, untrimmed
    bool SearchAnd = true;    // every term (true) or any term (false)
    bool SearchCapts = true;  // the caption text is searched
    bool searchAuths = false; // the submitter's name is searched
    bool searchURLs = false;  // the submitter's link is searched
    int searchStart = 0;      // 0 panel 1 caption 1, 1 the current panel, else after the current caption
    bool searchGo = false;    // the dialog was confirmed and its opener should search
};

inline constexpr int kStartBeginning = 0;
inline constexpr int kStartPanel = 1;
inline constexpr int kStartAfterCurrent = 2;

// The terms of a terms text: split at every comma, each field trimmed, the
// note character turned into the ASCII note; empty fields are dropped.
QStringList searchTermList(const QString& searchTerms);

// Where a walk starts. After the current caption, past the panel's last
// caption, is caption 1 of the next panel number, existing or not (501 after
// panel 500). `currentCount` is the current panel's caption count.
Position searchStartPosition(int searchStart, Position current, int currentCount);

// How a walk that found nothing is heard: the found clip only for a search
// from the beginning with sounds on; a beep otherwise.
bool noHitPlaysFoundClip(int searchStart, bool prefSounds);

} // namespace zub
