// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/Ticks.h"

#include <chrono>
#include <time.h>

uint32_t monotonicMs() {
    // The heuristic tour search reads this once per square entered, so its cost matters: the
    // coarse clock costs a few nanoseconds and is enough for milliseconds, steady_clock costs
    // several times more. steady_clock serves where there is no coarse clock.
#if defined(CLOCK_MONOTONIC_COARSE)
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u +
                                 static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
#else
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
#endif
}
