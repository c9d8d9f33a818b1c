#pragma once
// Prepares the search text of panels on helper threads: ahead of a walk,
// which goes on in panel order on the user-interface thread, or ahead of
// the first search, once the program has started. The helpers never touch
// the window or the archive cache, and never alert: a file they cannot read
// is left for the walk, which asks the archive for it when it gets there,
// so any alert comes at the same step of the walk as without them.

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zub {

class TextArena;

// One panel's folded text (SearchText.h), or nothing when it could not be
// had so. `scratch` is the calling thread's own buffer, kept between calls.
using PrepareText = std::function<std::optional<QByteArray>(int panel, std::string& scratch)>;

// A caption file read and folded, its text kept in `arena` (or on its own
// when the arena has no memory): nothing when it is missing, no plain file,
// unreadable or empty.
std::optional<QByteArray> foldedCaptionFileAt(const QString& path, std::string& scratch, TextArena& arena);

class ReadAhead {
public:
    static constexpr size_t kNoLimit = std::numeric_limits<size_t>::max();

    // `panels` in increasing order, prepared in that order by `helpers`
    // threads besides the caller's, at most `ahead` panels past the last one
    // taken (kNoLimit: all of them, whether taken or not). The caller starts
    // one helper, which starts the others: a thread is slow to make, and
    // the caller has panels to read meanwhile.
    ReadAhead(std::vector<int> panels, PrepareText prepare, int helpers, size_t ahead);
    // Stops the helpers and waits for them (each finishes the file in hand).
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Whether `panel` is one of the panels and not yet taken.
    bool holds(int panel) const;
    // The text of `panel` (one it holds), taken: prepared here when no
    // helper has started on it, else waited for, calling `waiting` now and
    // then. Nothing when it could not be prepared.
    std::optional<QByteArray> take(int panel, const std::function<void()>& waiting);
    // Takes every panel prepared so far and not yet taken, with its text.
    // True when nothing is left to take.
    bool takeReady(const std::function<void(int panel, QByteArray text)>& keep);
    // Stops the helpers and waits for them.
    void stop();

private:
    struct Slot {
        bool started = false;
        bool done = false;
        bool taken = false;
        std::optional<QByteArray> text;
    };
    void help();
    size_t slotOf(int panel) const;

    std::vector<int> panels_;
    PrepareText prepare_;
    size_t ahead_;
    std::vector<Slot> slots_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    size_t next_ = 0;      // no slot below this is left for the helpers
    size_t lastTaken_ = 0; // one past the highest slot taken
    size_t left_;          // slots not yet taken
    bool stopping_ = false;
    std::thread starter_;
    std::vector<std::thread> helpers_;
    std::string callerScratch_;
};

// How many helper threads a walk's read-ahead uses here: one fewer than the
// processors this process may run on, at most seven.
int readAheadHelpers();

} // namespace zub
