// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Ticks.h"

#include <cstdint>

// Tells code that runs millions of times a second (the animations, the paint box's drawing)
// when about one screen frame has passed since it last showed something. The clock is read only
// every few calls: even that read would be a noticeable share of a search step.
class FrameClock {
public:
    static constexpr uint32_t FrameMs = 16;

    // callsPerCheck: how many calls of due() share one reading of the clock.
    explicit FrameClock(int callsPerCheck, uint32_t shownAt = GetTickCount())
        : m_callsPerCheck(callsPerCheck), m_shownAt(shownAt) {}

    // Counts one call; true when a frame has passed since shown().
    bool due() {
        if (++m_calls < m_callsPerCheck) return false;
        m_calls = 0;
        return GetTickCount() - m_shownAt >= FrameMs;
    }

    // Something has been shown just now.
    void shown() { m_shownAt = GetTickCount(); }

private:
    const int m_callsPerCheck;
    int m_calls = 0;
    uint32_t m_shownAt;
};
