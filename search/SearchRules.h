#pragma once
// The caption search's rules without any widget: its settings, the term
// list, where a walk starts and how a walk ends.

#include "search/SearchState.h"
#include "foundation/Vocabulary.h"

#include <QString>
#include <QStringList>

namespace zub {

// Values of SearchState::searchStart that the dialog and Search More write;
// any value other than 0 and 1 acts as 2.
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
