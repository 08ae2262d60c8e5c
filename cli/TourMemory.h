// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

// The memory a count of knight's tours may take, and the refusal of one that does not fit: the
// rooms of cli/MemoryCheck.h for the count's threads.
namespace cli {

// What the tables of a count with this many threads may take: the least of what --memory allows
// (asked; 0: no --memory) and what each limit of this process leaves.
uint64_t toursMemoryBudget(uint64_t asked, int threads);

// True when the count's estimated peak (needed bytes; UINT64_MAX: more than any machine) fits in
// every room; otherwise says on stderr which one it exceeds, naming the count as count ("tours 8
// 8 --closed").
bool toursFitInMemory(const std::string& count, uint64_t asked, int threads, uint64_t needed);

} // namespace cli
