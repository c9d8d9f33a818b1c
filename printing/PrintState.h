#pragma once
// The print settings kept for the run.

#include <QString>

#include <cstdint>

namespace zub {

struct PrintState {
    QString printSU; // the page setup as its settings text
    int printPan = 0;
    int PrintStart = 0;
    int printEnd = 0;
    std::uint8_t printPrefs = 7; // bit 1 picture and notice, 2 panel label, 4 numbered captions
    bool printGo = false;
    int PrintRangeOption = -1; // 0 all, 1 one, 2 a range, -1 none yet
};

} // namespace zub
