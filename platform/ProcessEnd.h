#pragma once
// The last step of a run.

namespace zub {

// Ends the process with `status` once the program's own shut-down is done:
// the standard streams are flushed, and the libraries' exit-time clean-up
// is left out. Qt Multimedia 6.4 tears its PulseAudio connection down at
// exit without the lock its audio thread works under, and that thread,
// still running, then aborts or crashes now and then; nothing of that
// clean-up is needed by a process that is ending.
[[noreturn]] void endProcess(int status);

} // namespace zub
