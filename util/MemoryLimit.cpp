// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/MemoryLimit.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#include <unistd.h>
#define ACHT_MEMORY_POSIX 1
#endif

namespace {

// Limits from this size on mean "none" (cgroup v1 writes 2^63 rounded down to a page).
constexpr uint64_t NoLimit = uint64_t{1} << 62;

// The first word of a small file as a number of bytes; nothing for "max", a missing file or
// anything else.
std::optional<uint64_t> bytesIn(const std::string& file) {
    std::ifstream input(file);
    std::string word;
    if (!(input >> word) || word.empty() || word.find_first_not_of("0123456789") != word.npos)
        return std::nullopt;
    try {
        return std::stoull(word);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

std::optional<MemoryLimit> controlGroupLimit(const std::string& groupsFile,
                                             const std::string& root) {
    std::ifstream groups(groupsFile);
    std::string line;
    std::optional<std::string> v2Path;
    std::optional<std::string> v1Path;
    while (std::getline(groups, line)) {
        // hierarchy-ID:controllers:path
        const size_t first = line.find(':');
        const size_t second = first == line.npos ? line.npos : line.find(':', first + 1);
        if (second == line.npos) continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string path = line.substr(second + 1);
        if (line.compare(0, first, "0") == 0 && controllers.empty()) v2Path = path;
        std::stringstream names(controllers);
        for (std::string name; std::getline(names, name, ',');)
            if (name == "memory") v1Path = path;
    }
    struct Hierarchy {
        std::string root;
        std::optional<std::string> path;
        const char* limitFile;
        const char* usageFile;
    };
    const Hierarchy hierarchies[] = {
        {root, v2Path, "memory.max", "memory.current"},
        {root + "/memory", v1Path, "memory.limit_in_bytes", "memory.usage_in_bytes"}};
    std::optional<MemoryLimit> least;
    for (const Hierarchy& hierarchy : hierarchies) {
        if (!hierarchy.path) continue;
        std::string path = *hierarchy.path;
        // Every group's folder lists its processes.
        if (!std::ifstream(hierarchy.root + path + "/cgroup.procs")) path = "/";
        while (true) {
            const std::string folder = hierarchy.root + (path == "/" ? "" : path) + "/";
            const std::optional<uint64_t> limit = bytesIn(folder + hierarchy.limitFile);
            if (limit && *limit < NoLimit && (!least || *limit < least->limit))
                least = MemoryLimit{MemoryBound::ControlGroup, *limit,
                                    bytesIn(folder + hierarchy.usageFile).value_or(0),
                                    hierarchy.limitFile};
            if (path == "/" || path.empty()) break;
            const size_t slash = path.rfind('/');
            path = slash == 0 || slash == path.npos ? "/" : path.substr(0, slash);
        }
    }
    return least;
}

std::vector<MemoryLimit> memoryLimits() {
    std::vector<MemoryLimit> limits;
#if defined(ACHT_MEMORY_POSIX)
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0)
        limits.push_back({MemoryBound::PhysicalMemory,
                          static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize),
                          0,
                          {}});
    rlimit addressSpace{};
    if (getrlimit(RLIMIT_AS, &addressSpace) == 0 && addressSpace.rlim_cur != RLIM_INFINITY) {
        // The first number of /proc/self/statm: the pages of address space taken.
        uint64_t taken = 0;
        std::ifstream statm("/proc/self/statm");
        if (statm >> taken) taken *= static_cast<uint64_t>(pageSize > 0 ? pageSize : 4096);
        limits.push_back(
            {MemoryBound::AddressSpace, static_cast<uint64_t>(addressSpace.rlim_cur), taken, {}});
    }
    if (const std::optional<MemoryLimit> group =
            controlGroupLimit("/proc/self/cgroup", "/sys/fs/cgroup"))
        limits.push_back(*group);
#endif
    return limits;
}

uint64_t threadStackBytes() {
    constexpr uint64_t fallback = uint64_t{8} << 20;
#if defined(ACHT_MEMORY_POSIX)
    rlimit stack{};
    if (getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY)
        return std::max<uint64_t>(static_cast<uint64_t>(stack.rlim_cur), uint64_t{64} << 10);
#endif
    return fallback;
}

bool shareOneHeap() {
#if defined(__GLIBC__)
    return mallopt(M_ARENA_MAX, 1) == 1;
#else
    return false;
#endif
}
