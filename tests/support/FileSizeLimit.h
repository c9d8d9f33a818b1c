#pragma once
// A full disk without a mount: while one of these lives, no file of this
// process can grow past `bytes` (RLIMIT_FSIZE). A write past the limit
// fails with "file too large" (EFBIG) after writing what fits, as a write
// to a full disk fails with ENOSPC; the signal the kernel would send for it
// is ignored meanwhile. Both are restored when it goes.

#include <csignal>

#include <sys/resource.h>

namespace zub::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set.
    bool ok() const { return ok_; }

private:
    rlimit old_ {};
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};

} // namespace zub::test
