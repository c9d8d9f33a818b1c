#pragma once
// Widget-free rules of moving through the archive: the key table, the
// missing-panel skips, the eight position steps with their start rule,
// and what the two number fields accept.

#include "foundation/Vocabulary.h"

#include <QString>

#include <functional>

namespace zub {

enum class Step {
    None,            // not one of ours: the key goes on to whoever wants it
    NextCaption,     // Down arrow, CapNextBut
    PrevCaption,     // Up arrow, CapPrevBut
    FirstCaption,    // Page Up, CapOneBut
    LastCaption,     // Page Down, CapLastBut
    NextPanel,       // Right arrow, PanNextBut
    PrevPanel,       // Left arrow, PanPrevBut
    PanelOne,        // Home, PanOneBut
    PanelLastKey,    // End key: its start test is on the caption number
    PanelLastButton, // PanLastBut: its start test is on the panel number
    RandomPanel,     // space bar, PanRandBut, plain click on ZUBpanel
    RandomCaption,   // backslash, CapRandBut, plain click on CaptCanv
};

// The key table: only the code of the key text's first character counts.
Step keyStep(int characterCode);
Step keyStep(const QString& keyText);

// True for the eight steps that compute a position; false for the two
// random steps and None.
bool isPositionStep(Step s);

// Missing-panel skips in the direction of travel.
int skipUp(int panel);   // 52 -> 53; 420, 421 -> 422
int skipDown(int panel); // 52 -> 51; 420, 421 -> 419

// The new position of a position step, start rule included. Steps that
// are not position steps return the position unchanged. At the ends of
// the archive the position stays where it is.
Position step(Step s, Position from, const CaptionCountFn& count);

// Numbers that the two number fields refuse.
bool panelNumberRefused(int n);
bool captionNumberRefused(int n, int captionCount);

} // namespace zub
