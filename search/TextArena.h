#pragma once
// Memory for the search texts of a run. A fresh page costs a fault the
// first time it is written, and a fault is dear (in a virtual machine far
// dearer than writing the page), while the texts are written once and then
// only read; so the arena takes its memory in pieces of 2 MiB, aligned so
// that the system may back each with one large page (one fault for the
// piece), and hands it out in file-sized parts, to any thread. Nothing is
// given back before the arena goes.

#include <cstddef>
#include <mutex>
#include <vector>

namespace zub {

class TextArena {
public:
    TextArena() = default;
    ~TextArena();
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;

    // `size` bytes that stay put until the arena goes; nullptr when no
    // memory could be had (the caller then finds its own).
    char* allocate(size_t size);

private:
    struct Piece {
        void* base = nullptr;
        size_t size = 0;
    };
    char* map(size_t size, bool largePage);

    std::mutex mutex_;
    std::vector<Piece> pieces_;
    char* next_ = nullptr;
    size_t left_ = 0;
};

} // namespace zub
