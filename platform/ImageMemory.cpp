#include "platform/ImageMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace zub {

void mapPagesNow(QImage& image)
{
    if (image.isNull())
        return;
    // Only whole pages inside the picture's memory: what lies beside it is
    // not the picture's to touch.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto bits = reinterpret_cast<std::uintptr_t>(image.bits());
    const std::uintptr_t first = (bits + page - 1) & ~(page - 1);
    const std::uintptr_t end = (bits + static_cast<std::uintptr_t>(image.sizeInBytes())) & ~(page - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
}

} // namespace zub
