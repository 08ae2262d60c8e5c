// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/Throttle.h"

namespace {

constexpr uint32_t CallsPerEventCheck = 32;

Throttle& eventThrottle() {
    static Throttle throttle(CallsPerEventCheck, 10, 0);
    return throttle;
}

} // namespace

void setEventInterval(uint32_t milliseconds) {
    eventThrottle().setRate(milliseconds == 0 ? 1 : CallsPerEventCheck, milliseconds);
}

bool eventsDue() {
    Throttle& throttle = eventThrottle();
    if (!throttle.due()) return false;
    throttle.mark();
    return true;
}
