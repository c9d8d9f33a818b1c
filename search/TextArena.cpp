#include "search/TextArena.h"

#include <cstdint>

#include <sys/mman.h>

namespace zub {

namespace {

// A piece holds some hundred caption files; a file larger than a quarter of
// it gets a piece of its own, so little of a piece is ever left unused.
constexpr size_t kPieceSize = size_t(2) << 20;
constexpr size_t kOwnPiece = kPieceSize / 4;

} // namespace

TextArena::~TextArena()
{
    for (const Piece& piece : pieces_)
        ::munmap(piece.base, piece.size);
}

char* TextArena::map(size_t size, bool largePage)
{
    pieces_.reserve(pieces_.size() + 1); // so that keeping the piece cannot fail
    // For a large page the piece must start on a multiple of its size: map
    // one more piece's worth and give back what lies outside.
    const size_t mapped = largePage ? size + kPieceSize : size;
    void* base = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        return nullptr;
    char* start = static_cast<char*>(base);
    if (largePage) {
        const auto address = reinterpret_cast<std::uintptr_t>(base);
        const size_t skip = (kPieceSize - address % kPieceSize) % kPieceSize;
        if (skip > 0)
            ::munmap(base, skip);
        if (mapped - skip > size)
            ::munmap(start + skip + size, mapped - skip - size);
        start += skip;
#if defined(MADV_HUGEPAGE)
        ::madvise(start, size, MADV_HUGEPAGE); // a hint: without it, small pages
#endif
    }
    pieces_.push_back({ start, size });
    return start;
}

char* TextArena::allocate(size_t size)
{
    if (size == 0)
        return nullptr;
    const std::lock_guard<std::mutex> lock(mutex_);
    if (size >= kOwnPiece)
        return map(size, false);
    if (size > left_) {
        char* piece = map(kPieceSize, true);
        if (!piece)
            return nullptr;
        next_ = piece;
        left_ = kPieceSize;
    }
    char* part = next_;
    next_ += size;
    left_ -= size;
    return part;
}

} // namespace zub
