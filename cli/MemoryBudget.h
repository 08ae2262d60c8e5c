// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the counting commands share about memory and time: the budget a user names, the rooms
// this process's limits leave, and how sizes and durations are told.
namespace cli {

// A size in bytes such as "8G", "512M", "16GiB" or "1.5T": decimal units (K, M, G, T, each
// optionally with B) and binary ones (Ki, Mi, Gi, Ti), or plain bytes. Throws ArgumentError.
uint64_t parseMemory(const std::string& text);

// A duration for a progress line, in the unit that suits it: long counts take days.
std::string durationText(double seconds);

// Gigabytes with one decimal; below a gigabyte with as many as show two digits.
std::string gigabytesText(uint64_t bytes);

// The memory a count may take: what --memory allows and what each limit of this process leaves.
// Physical memory keeps a tenth for the rest of the system; an address-space limit (ulimit -v)
// also pays for each thread's stack.
struct MemoryRoom {
    enum Kind { Asked, Physical, AddressSpace, ControlGroup } kind;
    uint64_t room;  // for the count's own memory
    uint64_t limit; // what the limit is, for the message
};

std::vector<MemoryRoom> memoryRooms(uint64_t asked, int threads);

// The least of the rooms: what the count may take.
uint64_t leastRoom(const std::vector<MemoryRoom>& rooms);

} // namespace cli
