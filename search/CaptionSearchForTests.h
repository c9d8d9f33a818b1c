#pragma once
// What tests ask of the caption search, beyond what the program asks.

#include "search/CaptionSearch.h"

namespace zub {

// Whether a panel's file text is kept, read and folded.
bool panelCached(const CaptionSearch& search, int panel);

} // namespace zub
