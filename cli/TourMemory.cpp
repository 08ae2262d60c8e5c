// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TourMemory.h"

#include "cli/MemoryCheck.h"
#include "cli/Output.h"
#include "cli/Texts.h"
#include "util/MemoryLimit.h"

#include <algorithm>
#include <vector>

namespace cli {
namespace {

// What a count takes of its address space beyond its tables: the threads' stacks and the heap's
// slack.
uint64_t addressSpaceOverhead(int threads) {
    return static_cast<uint64_t>(threads) * threadStackBytes() + (uint64_t{32} << 20);
}

} // namespace

uint64_t toursMemoryBudget(uint64_t asked, int threads) {
    return leastRoom(memoryRooms(addressSpaceOverhead(threads), asked));
}

bool toursFitInMemory(const std::string& count, uint64_t asked, int threads, uint64_t needed) {
    const std::vector<MemoryRoom> rooms = memoryRooms(addressSpaceOverhead(threads), asked);
    const auto tooLarge = std::find_if(rooms.begin(), rooms.end(), [&](const MemoryRoom& room) {
        return needed > room.room || (room.kind == MemoryRoom::AddressSpace && room.room == 0);
    });
    if (tooLarge == rooms.end()) return true;
    if (needed == UINT64_MAX) {
        printError(fill(translate("cli", "%1 braucht mehr Arbeitsspeicher, als ein Rechner hat"),
                        {count}));
        return false;
    }
    switch (tooLarge->kind) {
    case MemoryRoom::Asked: {
        const auto [need, allowed] = sizeTexts(needed, tooLarge->limit);
        printError(fill(translate("cli", "%1 braucht etwa %2 Arbeitsspeicher, --memory erlaubt %3"),
                        {count, need, allowed}));
        break;
    }
    case MemoryRoom::Physical: {
        const auto [need, has] = sizeTexts(needed, tooLarge->limit);
        printError(
            fill(translate("cli", "%1 braucht etwa %2 Arbeitsspeicher, dieser Rechner hat %3"),
                 {count, need, has}));
        break;
    }
    case MemoryRoom::AddressSpace: {
        // Compared as the check compares them: what the count takes in all, and what is free.
        const auto [need, free] =
            sizeTexts(needed + addressSpaceOverhead(threads), tooLarge->limit);
        printError(fill(translate("cli",
                                  "%1 braucht mit %n Threads etwa %2 Adressraum, "
                                  "das Limit des Adressraums (ulimit -v) lässt %3 "
                                  "frei",
                                  nullptr, threads),
                        {count, need, free}));
        break;
    }
    case MemoryRoom::ControlGroup: {
        const auto [need, free] = sizeTexts(needed, tooLarge->limit);
        printError(fill(translate("cli", "%1 braucht etwa %2 Arbeitsspeicher, das "
                                         "Limit der Kontrollgruppe (%4) lässt %3 "
                                         "frei"),
                        {count, need, free, tooLarge->file}));
        break;
    }
    }
    return false;
}

} // namespace cli
