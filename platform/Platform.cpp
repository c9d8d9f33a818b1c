/*
 * Keeps the installed Platform pointer; platform() asserts it was set first.
 */
#include "platform/Platform.h"

namespace zub {

namespace {
Platform* installed = nullptr;
}

Platform& platform()
{
    Q_ASSERT(installed);
    return *installed;
}

void setPlatform(Platform* p)
{
    installed = p;
}

} // namespace zub
