#pragma once
// What tests ask of the Qt sound output, beyond what the program asks.

namespace zub {

// How many sinks of released sounds are set aside.
int setAsideSinkCount();

} // namespace zub
