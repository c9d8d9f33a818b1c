#pragma once
// What tests ask of the media catalogue, beyond what the program asks.

namespace zub::media {

// Forgets every kept picture and sound, as at the start of a run.
void resetForTest();

} // namespace zub::media
