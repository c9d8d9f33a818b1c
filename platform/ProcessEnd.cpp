/*
 * Flushes all output streams, then exits skipping exit-time clean-up.
 */
#include "platform/ProcessEnd.h"

#include <cstdio>
#include <cstdlib>

namespace zub {

void endProcess(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace zub
