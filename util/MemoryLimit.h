// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

// What memory this process may use: not only the machine's physical memory, but also its
// address-space limit (ulimit -v, RLIMIT_AS) and the memory limit of its control group (cgroup v2
// memory.max, v1 memory.limit_in_bytes, of its group and every group above it), which clusters
// and containers set.
enum class MemoryBound { PhysicalMemory, AddressSpace, ControlGroup };

struct MemoryLimit {
    MemoryBound bound = MemoryBound::PhysicalMemory;
    uint64_t limit = 0; // bytes
    uint64_t inUse = 0; // what of it is taken now: this process's address space, the group's memory
};

// Every limit that applies now, physical memory first; a limit not set is left out.
std::vector<MemoryLimit> memoryLimits();

// The address space a new thread's stack takes (the default stack size threads get).
uint64_t threadStackBytes();
