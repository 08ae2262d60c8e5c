// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/MessagePump.h"

#include "util/Ticks.h"

#include <QCoreApplication>

namespace {
uint32_t processInterval = 10;
uint32_t lastProcessed = 0;
constexpr uint32_t CallsPerClockCheck = 32;
} // namespace

void SetProcessMessagesInterval(uint32_t milliseconds) {
    processInterval = milliseconds;
}

void ProcessDueMessages() {
    QCoreApplication::processEvents();
}

bool YieldPoints::dueByClock() {
    if (processInterval == 0) return true;
    m_callsUntilClockCheck = CallsPerClockCheck;
    const uint32_t now = GetTickCount();
    if (now - lastProcessed < processInterval) return false;
    lastProcessed = now;
    return true;
}

void ProcessMessages() {
    if (YieldPoints().due()) ProcessDueMessages();
}
