#include "util/Ticks.h"

#include <time.h>

uint32_t GetTickCount() {
    // The coarse clock is enough for a millisecond counter and costs a few nanoseconds,
    // which matters because the heuristic tour search reads it once per square entered.
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u +
                                 static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
}
