// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// Letting the platform process its pending messages from inside a running search.
//
// The searches offer to do so at every yield point, millions of times a second. Processing is
// throttled to at most once per interval (milliseconds), which keeps the window responsive at
// screen rate without slowing the search down. An interval of 0 processes every time (tests).
void SetProcessMessagesInterval(uint32_t milliseconds);

// Processes all pending messages now.
void ProcessDueMessages();

// One search's yield points. The clock is read only every few calls: even that read would be a
// noticeable share of a search step.
class YieldPoints {
public:
    // Whether this yield point processes messages; if so, the caller finishes its drawing and
    // then calls ProcessDueMessages().
    bool due() {
        if (m_callsUntilClockCheck > 0) {
            --m_callsUntilClockCheck;
            return false;
        }
        return dueByClock();
    }

private:
    bool dueByClock();
    uint32_t m_callsUntilClockCheck = 0;
};

// A yield point that has nothing to finish first.
void ProcessMessages();
