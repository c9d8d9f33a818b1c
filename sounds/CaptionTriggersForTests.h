#pragma once
// Parts of the caption-sound evaluator that tests try one at a time.

#include "sounds/CaptionTriggers.h"

#include <QString>

#include <functional>

namespace zub {

bool conditionHolds(const TriggerCondition& condition, const ShownCaption& shown);
QString chooseClip(const ClipChoice& choice, const std::function<double()>& random);

} // namespace zub
