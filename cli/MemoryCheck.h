// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/Counter.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The memory a count may take and what the tool says about it: the sizes in its messages, the
// room that --memory and each limit of the process leave, the refusal of a count that does not
// fit, and the fewest parts of which each fits.
namespace cli {

// A size as the messages give it: gigabytes from 10 MB on (one decimal from 1 GB on, below as
// many as show two digits: "21,5 GB", "0,66 GB", "0,019 GB"), smaller sizes in megabytes,
// kilobytes or bytes ("5,2 MB", "640 kB", "1,5 kB", "512 Bytes").
std::string sizeText(uint64_t bytes);

// Two sizes that a message sets side by side: each as sizeText gives it where that shows them
// different; otherwise both in the unit of the larger with the fewest further decimals that
// tell them apart (at most six), and where even those do not, both in bytes.
std::pair<std::string, std::string> sizeTexts(uint64_t first, uint64_t second);

// The room a run may take in one place: what --memory allows, or what a limit of this process
// leaves.
struct MemoryRoom {
    enum Kind { Asked, Physical, AddressSpace, ControlGroup } kind;
    uint64_t room;    // for the run's tables and lists
    uint64_t limit;   // what the message names: the limit, or what it leaves free
    std::string file; // of a control group's limit
};

// The rooms of --memory (asked; 0: no --memory) and of each limit of this process. Physical
// memory keeps a tenth for the rest of the system; an address-space limit (ulimit -v) also pays
// for overhead, what the run takes beyond its tables and lists (addressSpaceOverhead for a count).
std::vector<MemoryRoom> memoryRooms(uint64_t overhead, uint64_t asked);

// The least of the rooms: what the run may take.
uint64_t leastRoom(const std::vector<MemoryRoom>& rooms);

// The address space a count takes beyond its tables and lists (counting::countMemoryBytes):
// the threads' stacks, the copies of lists that grow and the heap's slack.
uint64_t addressSpaceOverhead(const counting::CountRequest& request);

// What counting the request may take for its tables and lists: the least of what --memory
// allows (asked; 0: no --memory) and what each limit of this process leaves.
uint64_t memoryBudget(const counting::CountRequest& request, uint64_t asked);

// True when counting the request fits in every room; otherwise says on stderr which one it
// exceeds and, for a count by halves, the fewest parts of which each fits.
bool fitsInMemory(const counting::CountRequest& request, uint64_t asked);

// The fewest parts as counting::fewestParts tells them, told on stderr where working them out
// takes seconds: a line when that begins, and a progress line while it goes on a terminal.
int fewestPartsTold(int n, bool superQueens, int threads, uint64_t budget);

} // namespace cli
