#pragma once
// What tests ask of the application, beyond what the program asks.

namespace zub {

// Forgets a quit request, so the next test starts with none.
void resetQuitRequest();

} // namespace zub
