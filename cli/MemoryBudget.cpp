// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/MemoryBudget.h"

#include "cli/Arguments.h"
#include "cli/Texts.h"
#include "util/MemoryLimit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <regex>

namespace cli {

uint64_t parseMemory(const std::string& text) {
    static const std::regex Size(R"(([0-9]{1,15})(?:[.,]([0-9]{1,6}))?\s*([kKmMgGtT]?)(i?)[bB]?)");
    std::smatch match;
    const auto invalid = [&] {
        return ArgumentError(fill(
            translate("cli", "Speichergröße %1 ist keine Größe wie 8G, 512M oder 16GiB"),
            {quoted(text)}));
    };
    if (!std::regex_match(text, match, Size) || (match[4].length() > 0 && match[3].length() == 0))
        throw invalid();
    const std::string units = "kmgt";
    const size_t unit = match[3].length() == 0
                            ? 0
                            : units.find(static_cast<char>(std::tolower(match[3].str()[0]))) + 1;
    const long double base = match[4].length() > 0 ? 1024.0L : 1000.0L;
    // Digits read as digits: a decimal point of the locale plays no part.
    long double bytes = static_cast<long double>(std::stoull(match[1].str()));
    if (match[2].matched)
        bytes += static_cast<long double>(std::stoull(match[2].str())) /
                 std::pow(10.0L, static_cast<long double>(match[2].length()));
    for (size_t i = 0; i < unit; ++i)
        bytes *= base;
    if (bytes < 1 || bytes > static_cast<long double>(UINT64_MAX / 2)) throw invalid();
    return static_cast<uint64_t>(bytes);
}

std::string durationText(double seconds) {
    char text[32];
    if (seconds < 120)
        std::snprintf(text, sizeof text, "%.1f s", seconds);
    else if (seconds < 2 * 3600)
        std::snprintf(text, sizeof text, "%.0f min", seconds / 60);
    else if (seconds < 2 * 86400)
        std::snprintf(text, sizeof text, "%.1f h", seconds / 3600);
    else
        std::snprintf(text, sizeof text, "%.0f", seconds / 86400);
    if (seconds >= 2 * 86400) return fill(translate("cli", "%1 Tage"), {text});
    return text;
}

std::string gigabytesText(uint64_t bytes) {
    int decimals = 1;
    uint64_t step = 100'000'000; // of the last decimal
    while (decimals < 6 && bytes < 10 * step) {
        ++decimals;
        step /= 10;
    }
    const uint64_t steps = (bytes + step / 2) / step;
    uint64_t whole = 1;
    for (int i = 0; i < decimals; ++i)
        whole *= 10;
    std::string fraction = std::to_string(steps % whole);
    fraction.insert(0, static_cast<size_t>(decimals) - fraction.size(), '0');
    return fill(translate("cli", "%1,%2 GB"), {std::to_string(steps / whole), fraction});
}

std::vector<MemoryRoom> memoryRooms(uint64_t asked, int threads) {
    std::vector<MemoryRoom> rooms;
    if (asked != 0) rooms.push_back({MemoryRoom::Asked, asked, asked});
    for (const MemoryLimit& limit : memoryLimits()) {
        switch (limit.bound) {
        case MemoryBound::PhysicalMemory:
            rooms.push_back({MemoryRoom::Physical, limit.limit / 10 * 9, limit.limit});
            break;
        case MemoryBound::AddressSpace: {
            const uint64_t stacks = static_cast<uint64_t>(threads) * threadStackBytes();
            const uint64_t free = limit.limit - std::min(limit.inUse, limit.limit);
            rooms.push_back({MemoryRoom::AddressSpace, free - std::min(stacks, free), free});
            break;
        }
        case MemoryBound::ControlGroup:
            rooms.push_back({MemoryRoom::ControlGroup,
                             limit.limit - std::min(limit.inUse, limit.limit), limit.limit});
            break;
        }
    }
    return rooms;
}

uint64_t leastRoom(const std::vector<MemoryRoom>& rooms) {
    uint64_t least = UINT64_MAX;
    for (const MemoryRoom& room : rooms)
        least = std::min(least, room.room);
    return least;
}

} // namespace cli
