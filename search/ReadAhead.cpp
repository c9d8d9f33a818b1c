/*
 * Reads caption files straight from disk and folds them, and runs a pool of threads that prepare a
 * sorted list of panels ahead of one consumer. Each panel has a slot with started, done and taken
 * flags. These flags, the next index, the last slot taken and the count of untaken slots are
 * shared under one mutex and signalled by one condition variable. Helpers start slots in list
 * order, no further than ahead_ past the last slot taken unless there is no limit. The consumer
 * either takes one panel at a time, reading it itself when no helper has begun it, or collects
 * every finished slot at once.
 */
#include "search/ReadAhead.h"

#include "search/SearchText.h"
#include "search/TextArena.h"

#include <QFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zub {

std::optional<QByteArray> foldedCaptionFileAt(const QString& path, std::string& scratch, TextArena& arena)
{
    const QByteArray name = QFile::encodeName(path);
    // Each failure below returns nothing rather than an error, so the text can be asked of another
    // reader.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // One byte more than the file's size, so its end is seen in one read;
    // a file that has grown since is read on to its end all the same.
    const size_t expected = static_cast<size_t>(std::max<off_t>(info.st_size, 0)) + 1;
    if (scratch.size() < expected)
        scratch.resize(expected);
    size_t got = 0;
    for (;;) {
        // A file longer than its stat size fills the buffer; doubling the buffer makes room to
        // read on.
        if (got == scratch.size())
            scratch.resize(scratch.size() * 2);
        const ssize_t n = ::read(fd, scratch.data() + got, scratch.size() - got);
        // A read interrupted by a signal is retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    // An empty file also returns nothing.
    if (got == 0)
        return std::nullopt;
    const QByteArrayView bytes(scratch.data(), static_cast<qsizetype>(got));
    // The folded size is known before folding, so the arena gives exactly that much space; when it
    // gives none, the text is folded into a QByteArray of its own.
    const qsizetype size = foldedCaptionFileSize(bytes);
    char* kept = arena.allocate(size_t(size));
    if (!kept)
        return foldedCaptionFile(bytes);
    foldCaptionFile(bytes, kept);
    // fromRawData does not copy: the result points into the arena and is good only while that
    // arena lives.
    return QByteArray::fromRawData(kept, size);
}

// ahead_ is at least one, and left_ counts the slots not yet taken, one slot per panel.
ReadAhead::ReadAhead(std::vector<int> panels, PrepareText prepare, int helpers, size_t ahead)
    : panels_(std::move(panels))
    , prepare_(std::move(prepare))
    , ahead_(std::max<size_t>(ahead, 1))
    , slots_(panels_.size())
    , left_(panels_.size())
{
    // Helpers are capped at the panel count; a negative count means no helpers.
    const size_t wanted = std::min(static_cast<size_t>(std::max(helpers, 0)), panels_.size());
    if (wanted == 0)
        return;
    try {
        // The starter thread spawns the other helpers and then helps itself, so the constructor
        // never waits on thread creation. It checks stopping_ before each spawn, so stop is not
        // kept waiting on new threads.
        starter_ = std::thread([this, more = wanted - 1] {
            for (size_t i = 0; i < more; ++i) {
                {
                    const std::lock_guard<std::mutex> lock(mutex_);
                    if (stopping_)
                        break;
                }
                std::thread helper;
                try {
                    helper = std::thread([this] { help(); });
                } catch (const std::system_error&) {
                    break; // no more threads to be had: fewer help
                }
                const std::lock_guard<std::mutex> lock(mutex_);
                helpers_.push_back(std::move(helper));
            }
            help();
        });
    } catch (const std::system_error&) {
        // No thread to be had: the walk reads everything itself.
    }
}

ReadAhead::~ReadAhead()
{
    // Joins every thread before the members they use go away.
    stop();
}

void ReadAhead::stop()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    // Wakes the helpers waiting on the window so they see stopping_ and return.
    changed_.notify_all();
    // The starter first: once it is done no helper is added.
    if (starter_.joinable())
        starter_.join();
    // stop may run twice, once by a caller and once by the destructor; clearing helpers_ makes
    // these joins a no-op the second time.
    for (std::thread& helper : helpers_)
        helper.join();
    helpers_.clear();
}

void ReadAhead::help()
{
    std::string scratch;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // The predicate first skips slots already started, take's among them. A helper then goes
        // on when stopping, when nothing is left, when there is no limit, or when next_ lies
        // inside the window: with ahead_ 48 and lastTaken_ 10, up to index 57.
        changed_.wait(lock, [this] {
            while (next_ < slots_.size() && slots_[next_].started)
                ++next_;
            return stopping_ || next_ >= slots_.size() || ahead_ == kNoLimit || next_ < lastTaken_ + ahead_;
        });
        if (stopping_ || next_ >= slots_.size())
            return;
        const size_t index = next_++;
        slots_[index].started = true;
        // The file is read with the mutex released, so the caller and the other helpers can claim
        // and take slots meanwhile.
        lock.unlock();
        std::optional<QByteArray> text = prepare_(panels_[index], scratch);
        lock.lock();
        slots_[index].text = std::move(text);
        slots_[index].done = true;
        // Wakes a take waiting on this slot and any helpers waiting for work.
        changed_.notify_all();
    }
}

size_t ReadAhead::slotOf(int panel) const
{
    // A binary search, so panels_ must be in ascending order; an absent panel maps to
    // slots_.size().
    const auto at = std::lower_bound(panels_.begin(), panels_.end(), panel);
    return at != panels_.end() && *at == panel ? size_t(at - panels_.begin()) : slots_.size();
}

bool ReadAhead::holds(int panel) const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    const size_t index = slotOf(panel);
    return index < slots_.size() && !slots_[index].taken;
}

std::optional<QByteArray> ReadAhead::take(int panel, const std::function<void()>& waiting)
{
    std::unique_lock<std::mutex> lock(mutex_);
    const size_t index = slotOf(panel);
    // A panel not in the list, or one already taken, returns nothing, and the caller reads it
    // another way.
    if (index >= slots_.size() || slots_[index].taken)
        return std::nullopt;
    Slot& slot = slots_[index];
    slot.taken = true;
    --left_;
    // Taking a slot moves the window on, so helpers may start further ahead.
    lastTaken_ = std::max(lastTaken_, index + 1);
    if (!slot.started) {
        // Nobody has started on it: here and now, and the helpers may go on
        // past it.
        slot.started = true;
        lock.unlock();
        // The helpers are woken first, so they can move past this slot while the caller reads it.
        changed_.notify_all();
        std::optional<QByteArray> text = prepare_(panel, callerScratch_);
        lock.lock();
        slot.done = true;
        return text;
    }
    changed_.notify_all();
    while (!slot.done) {
        // Waits in 2 ms slices so the waiting callback runs regularly, and calls it with the mutex
        // released so the helpers are not held up.
        changed_.wait_for(lock, std::chrono::milliseconds(2));
        if (!slot.done && waiting) {
            lock.unlock();
            waiting();
            lock.lock();
        }
    }
    std::optional<QByteArray> text = std::move(slot.text);
    slot.text.reset();
    return text;
}

bool ReadAhead::takeReady(const std::function<void(int panel, QByteArray text)>& keep)
{
    std::vector<std::pair<int, QByteArray>> ready;
    bool finished = false;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (size_t i = 0; i < slots_.size(); ++i) {
            Slot& slot = slots_[i];
            // Slots not yet done stay for later; a slot already taken is never given twice.
            if (!slot.done || slot.taken)
                continue;
            slot.taken = true;
            --left_;
            // A slot whose read failed is marked taken but yields nothing.
            if (slot.text)
                ready.emplace_back(panels_[i], std::move(*slot.text));
            slot.text.reset();
        }
        finished = left_ == 0;
    }
    // keep runs after the lock is dropped, so helpers are not blocked while it works.
    for (auto& [panel, text] : ready)
        keep(panel, std::move(text));
    // True once every slot has been taken, whether by take or here.
    return finished;
}

int readAheadHelpers()
{
    // One thread fewer than the ideal count, kept within 0 to 7: 4 gives 3, 1 gives 0, 16 gives 7.
    return std::clamp(QThread::idealThreadCount() - 1, 0, 7);
}

} // namespace zub
