#pragma once
// The sound clock, the last trigger rule that fired and the clip playing.

#include "resources/Media.h"

#include <QString>

namespace zub {

struct SoundState {
    double SoundsLastTime = 0; // date seconds of the last clip start
    QString SoundsLastSnd;
    SoundRef currentSound;
};

} // namespace zub
