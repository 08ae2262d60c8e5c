// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/MemoryCheck.h"

#include "cli/Output.h"
#include "cli/RunWatch.h"
#include "cli/Texts.h"
#include "counting/HalfBoards.h"
#include "util/MemoryLimit.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace cli {
namespace {

// A size rounded to decimals decimals of the unit of 10^exponent bytes: 9 for gigabytes, 6, 3
// and 0 for bytes.
struct Figure {
    int exponent = 0;
    int decimals = 0;
};

// At most this many decimals tell two sizes apart; closer ones are given in bytes.
constexpr int MostDecimals = 6;

uint64_t powerOfTen(int exponent) {
    uint64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// The figure a size takes alone: two digits at least, gigabytes from 10 MB on.
Figure figureFor(uint64_t bytes) {
    if (bytes >= 1'000'000'000) return {9, 1};
    if (bytes >= 100'000'000) return {9, 2};
    if (bytes >= 10'000'000) return {9, 3};
    if (bytes >= 1'000'000) return {6, 1};
    if (bytes >= 10'000) return {3, 0};
    if (bytes >= 1'000) return {3, 1};
    return {0, 0};
}

// The size in steps of the figure's last decimal, rounded half up.
uint64_t steps(uint64_t bytes, Figure figure) {
    const uint64_t step = powerOfTen(figure.exponent - figure.decimals);
    return bytes / step + (2 * (bytes % step) >= step ? 1 : 0);
}

// The size the figure shows, in bytes: sizes shown in different figures compare by it.
unsigned __int128 shown(uint64_t bytes, Figure figure) {
    return static_cast<unsigned __int128>(steps(bytes, figure)) *
           powerOfTen(figure.exponent - figure.decimals);
}

// The figure of a size, or below 10 MB of what it rounds to: "1,0 MB", not "1000 kB".
Figure ownFigure(uint64_t bytes) {
    const Figure figure = figureFor(bytes);
    if (figure.exponent == 9) return figure;
    const unsigned __int128 rounded = shown(bytes, figure);
    return rounded > UINT64_MAX ? figure : figureFor(static_cast<uint64_t>(rounded));
}

std::string figureText(uint64_t bytes, Figure figure) {
    if (figure.exponent == 0) {
        // The form by whether it is one: a size may be larger than a plural's int takes.
        const int form = bytes == 1 ? 1 : 2;
        return fill(translate("cli", "%1 Bytes", nullptr, form), {std::to_string(bytes)});
    }
    const uint64_t all = steps(bytes, figure);
    const uint64_t perUnit = powerOfTen(figure.decimals);
    const std::string whole = std::to_string(all / perUnit);
    std::string fraction = figure.decimals == 0 ? std::string() : std::to_string(all % perUnit);
    fraction.insert(0, static_cast<size_t>(figure.decimals) - fraction.size(), '0');
    switch (figure.exponent) {
    case 9:
        return fill(translate("cli", "%1,%2 GB"), {whole, fraction});
    case 6:
        return fill(translate("cli", "%1,%2 MB"), {whole, fraction});
    default:
        return figure.decimals == 0 ? fill(translate("cli", "%1 kB"), {whole})
                                    : fill(translate("cli", "%1,%2 kB"), {whole, fraction});
    }
}

// Says which room the count's needed bytes exceed; returns the text it gave the room's limit.
std::string reportTooLarge(const counting::CountRequest& request, uint64_t needed,
                           const MemoryRoom& room) {
    const std::string count = std::to_string(request.n);
    // The tables would hold more placements than their 32-bit indices reach, whatever the memory.
    if (needed == UINT64_MAX) {
        const std::string counted =
            request.parts == 1 ? count
                               : fill("%1 --part %2/%3", {count, std::to_string(request.part),
                                                          std::to_string(request.parts)});
        printError(fill(translate("cli", "count %1 braucht in einem Stück Tabellen mit mehr "
                                         "Einträgen, als ihre 32-Bit-Indizes erreichen"),
                        {counted}));
        return sizeText(room.limit);
    }
    switch (room.kind) {
    case MemoryRoom::Asked: {
        const auto [need, allowed] = sizeTexts(needed, room.limit);
        printError(
            fill(translate("cli", "count %1 braucht etwa %2 Arbeitsspeicher, --memory erlaubt %3"),
                 {count, need, allowed}));
        return allowed;
    }
    case MemoryRoom::Physical: {
        const auto [need, has] = sizeTexts(needed, room.limit);
        printError(fill(translate("cli", "count %1 braucht etwa %2 Arbeitsspeicher, dieser "
                                         "Rechner hat %3"),
                        {count, need, has}));
        return has;
    }
    case MemoryRoom::AddressSpace: {
        // Compared as the check compares them: what the count takes in all, and what is free.
        const uint64_t overhead = addressSpaceOverhead(request);
        const auto [need, free] = sizeTexts(needed + overhead, room.limit);
        printError(fill(translate("cli",
                                  "count %1 braucht mit %n Threads etwa %2 Adressraum, das Limit "
                                  "des Adressraums (ulimit -v) lässt %3 frei",
                                  nullptr, request.threads),
                        {count, need, free}));
        return free;
    }
    case MemoryRoom::ControlGroup: {
        const auto [need, free] = sizeTexts(needed, room.limit);
        printError(fill(translate("cli", "count %1 braucht etwa %2 Arbeitsspeicher, das Limit "
                                         "der Kontrollgruppe (%4) lässt %3 frei"),
                        {count, need, free, room.file}));
        return free;
    }
    }
    return {};
}

// The same, the budget given in the message as budgetText.
int fewestPartsTold(int n, bool superQueens, int threads, uint64_t budget,
                    const std::string& budgetText) {
    ProgressLine line;
    const Stopwatch stopwatch;
    bool begun = false;
    const int parts = counting::fewestParts(n, superQueens, threads, budget, [&](double share) {
        if (!begun) {
            begun = true;
            printError(fill(translate("cli", "count %1: die kleinste Zahl der Teile, von denen "
                                             "jeder in %2 passt, wird ermittelt"),
                            {std::to_string(n), budgetText}));
        }
        if (!line.due()) return;
        constexpr int width = 24;
        std::string bar(static_cast<size_t>(std::clamp(share, 0.0, 1.0) * width), '#');
        bar.resize(width, '.');
        char percent[16];
        std::snprintf(percent, sizeof percent, "%3.0f", std::clamp(share, 0.0, 1.0) * 100.0);
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f s", stopwatch.seconds());
        line.update(fill(translate("cli", "Teile für count %1 [%2] %3 %, %4 vergangen"),
                         {std::to_string(n), bar, percent, seconds}));
    });
    line.clear();
    return parts;
}

} // namespace

std::vector<MemoryRoom> memoryRooms(uint64_t overhead, uint64_t asked) {
    std::vector<MemoryRoom> rooms;
    if (asked != 0) rooms.push_back({MemoryRoom::Asked, asked, asked, {}});
    for (const MemoryLimit& limit : memoryLimits()) {
        const uint64_t free = limit.limit - std::min(limit.inUse, limit.limit);
        switch (limit.bound) {
        case MemoryBound::PhysicalMemory:
            rooms.push_back({MemoryRoom::Physical, limit.limit / 10 * 9, limit.limit, {}});
            break;
        case MemoryBound::AddressSpace:
            // The threads allocate from one heap, so that the limit is not spent on the address
            // space that a heap per thread reserves.
            shareOneHeap();
            rooms.push_back({MemoryRoom::AddressSpace, free - std::min(overhead, free), free, {}});
            break;
        case MemoryBound::ControlGroup:
            rooms.push_back({MemoryRoom::ControlGroup, free, free, limit.file});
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

std::string sizeText(uint64_t bytes) {
    return figureText(bytes, ownFigure(bytes));
}

std::pair<std::string, std::string> sizeTexts(uint64_t first, uint64_t second) {
    const Figure firstFigure = ownFigure(first);
    const Figure secondFigure = ownFigure(second);
    if (first == second || shown(first, firstFigure) != shown(second, secondFigure))
        return {figureText(first, firstFigure), figureText(second, secondFigure)};
    Figure figure = ownFigure(std::max(first, second));
    while (figure.decimals < std::min(MostDecimals, figure.exponent)) {
        ++figure.decimals;
        if (steps(first, figure) != steps(second, figure))
            return {figureText(first, figure), figureText(second, figure)};
    }
    return {figureText(first, {}), figureText(second, {})};
}

uint64_t addressSpaceOverhead(const counting::CountRequest& request) {
    const uint64_t stacks = static_cast<uint64_t>(request.threads) * threadStackBytes();
    // A list that grows is copied into one of twice its size while it is still there: half a
    // thread's lists more, for one thread at a time (the estimate already takes the lists of
    // every thread at their longest at once, which they never are). Measured at n = 22, where
    // one thread's lists took 46 MB of address space more than their estimate within a minute.
    const uint64_t growing = counting::countsByHalves(request.n, request.superQueens)
                                 ? counting::halves::threadBytes(request.n) / 2
                                 : 0;
    // The heap's own slack (freed blocks it keeps), and what the process maps later.
    constexpr uint64_t slack = uint64_t{32} << 20;
    return stacks + growing + slack;
}

uint64_t memoryBudget(const counting::CountRequest& request, uint64_t asked) {
    return leastRoom(memoryRooms(addressSpaceOverhead(request), asked));
}

bool fitsInMemory(const counting::CountRequest& request, uint64_t asked) {
    const std::vector<MemoryRoom> rooms = memoryRooms(addressSpaceOverhead(request), asked);
    // Counted by rows a count needs no memory to speak of, only what the threads take.
    const bool byHalves = counting::countsByHalves(request.n, request.superQueens);
    const uint64_t needed = byHalves ? counting::countMemoryBytes(request) : 0;
    const auto tooLarge = std::find_if(rooms.begin(), rooms.end(), [&](const MemoryRoom& room) {
        return needed > room.room || (room.kind == MemoryRoom::AddressSpace && room.room == 0);
    });
    if (tooLarge == rooms.end()) return true;
    const std::string limitText = reportTooLarge(request, needed, *tooLarge);
    if (!byHalves) return false;
    // Before anything starts, the fewest parts that fit: a job array of that size. A budget
    // named just before is given as it was.
    const uint64_t budget = leastRoom(rooms);
    const std::string budgetText = tooLarge->limit == budget ? limitText : sizeText(budget);
    const std::string count = std::to_string(request.n);
    const int fewest = fewestPartsTold(request.n, false, request.threads, budget, budgetText);
    if (fewest == 0)
        printError(fill(translate("cli", "auch in Teilen passt count %1 nicht hinein"), {count}));
    else if (fewest > request.parts)
        printError(fill(translate("cli", "in %1 Teilen passt jeder Teil in %2: count %3 --part "
                                         "K/%1 (K = 1 bis %1)"),
                        {std::to_string(fewest), budgetText, count}));
    return false;
}

int fewestPartsTold(int n, bool superQueens, int threads, uint64_t budget) {
    return fewestPartsTold(n, superQueens, threads, budget, sizeText(budget));
}

} // namespace cli
