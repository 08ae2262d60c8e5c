// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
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
    // A control group's limit: the name of the file it was read from, memory.max (cgroup v2) or
    // memory.limit_in_bytes (v1).
    std::string file;
};

// Every limit that applies now, physical memory first; a limit not set is left out.
std::vector<MemoryLimit> memoryLimits();

// The least memory limit of the control groups that groupsFile (as /proc/self/cgroup) names,
// under root (as /sys/fs/cgroup; cgroup v1's memory hierarchy in its folder memory), from the
// process's own group up to the hierarchy's root: a parent's limit binds its children too. In a
// container the group's path may not exist under the mount; then the mount's root is the group.
// Nothing when no group has a limit.
std::optional<MemoryLimit> controlGroupLimit(const std::string& groupsFile,
                                             const std::string& root);

// The address space a new thread's stack takes (the default stack size threads get).
uint64_t threadStackBytes();

// Has the threads that start from now on allocate from the heap they share: glibc otherwise gives
// each thread that allocates a heap of its own (an arena), 64 MB of address space reserved on a
// 64-bit system however little of it is used, which an address-space limit counts. False where
// the C library has no such setting.
bool shareOneHeap();
