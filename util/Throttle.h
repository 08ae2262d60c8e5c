// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Ticks.h"

#include <cstdint>

// Tells code that runs millions of times a second (the searches' yield points, the animations,
// the board surface's drawing) when an interval has passed since it last acted. The clock is read
// only every few calls: even that read would be a noticeable share of a search step.
class Throttle {
public:
    // callsPerCheck: how many calls of due() share one reading of the clock.
    Throttle(uint32_t callsPerCheck, uint32_t intervalMs, uint32_t markedAt = monotonicMs())
        : m_callsPerCheck(callsPerCheck), m_intervalMs(intervalMs), m_markedAt(markedAt) {}

    // Counts one call; true when intervalMs have passed since mark() (read every
    // callsPerCheck-th call).
    bool due() {
        if (++m_calls < m_callsPerCheck) return false;
        m_calls = 0;
        return monotonicMs() - m_markedAt >= m_intervalMs;
    }

    // The throttled thing has just been done.
    void mark() { m_markedAt = monotonicMs(); }

    void setRate(uint32_t callsPerCheck, uint32_t intervalMs) {
        m_callsPerCheck = callsPerCheck;
        m_intervalMs = intervalMs;
        m_calls = 0;
    }

private:
    uint32_t m_callsPerCheck;
    uint32_t m_intervalMs;
    uint32_t m_markedAt;
    uint32_t m_calls = 0;
};

// About one screen frame: how often animations and long drawings are shown.
constexpr uint32_t FrameMs = 16;

// The searches' yield points share one throttle for processing events: at most once per
// interval (10 ms by default), which keeps the window responsive at screen rate without slowing
// a search down. An interval of 0 processes at every yield point (tests).
void setEventInterval(uint32_t milliseconds);

// Whether this yield point processes events; if so, the caller finishes its drawing and then
// calls QCoreApplication::processEvents().
bool eventsDue();
