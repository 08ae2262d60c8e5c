// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/Counter.h"

#include "counting/HalfBoards.h"
#include "counting/Tasks.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <vector>

// The memory a count by halves needs, and the fewest parts that fit a budget.
namespace counting {
namespace {

// The choices of the tasks from ... to - 1, which lie next to each other.
halves::ChoiceRange choicesOf(const std::vector<CountTask>& tasks, size_t from, size_t to) {
    halves::ChoiceRange range;
    for (size_t i = from; i < to; ++i) {
        if (tasks[i].turned) continue;
        if (range.count == 0) range.first = tasks[i].firstChoice;
        range.count += tasks[i].choices;
    }
    return range;
}

// What counting tasks by halves needs at its peak: their tables and the lists of each thread
// that counts them (no more threads than tasks).
uint64_t halvesBytes(uint64_t tables, int n, int threads, size_t tasks) {
    const uint64_t counting = std::max<uint64_t>(1, std::min<uint64_t>(threads, tasks));
    const uint64_t lists = counting * halves::threadBytes(n);
    return tables > UINT64_MAX - lists ? UINT64_MAX : tables + lists;
}

} // namespace

uint64_t countMemoryBytes(const CountRequest& request) {
    if (!countsByHalves(request.n, request.superQueens)) return 0;
    const std::vector<CountTask> tasks = countTasks(request.n, false);
    const auto [from, to] = halvesPart(tasks.size(), request.part, request.parts);
    return halvesBytes(halves::tableBytes(request.n, {choicesOf(tasks, from, to)}).front(),
                       request.n, request.threads, to - from);
}

int fewestParts(int n, bool superQueens, int threads, uint64_t budget, const PlanWatch& watch) {
    if (!countsByHalves(n, superQueens)) return 1;
    // One thread's lists alone may not fit, however small the parts.
    if (halvesBytes(0, n, 1, 1) > budget) return 0;
    const std::vector<CountTask> tasks = countTasks(n, false);
    // More parts need less memory, all but for a few bytes at a part's edges: the fewest that
    // fit are searched between one part and one per task.
    const int most = static_cast<int>(std::min<size_t>(tasks.size(), INT32_MAX));
    // Told as it goes where it takes seconds: the placements of every row set first (about half
    // the time), then one pass over the choices for each number of parts tried.
    const bool told = watch && n >= SlowPlanSize;
    const int passes = 1 + std::bit_width(static_cast<unsigned>(most));
    int passed = 0;
    const auto tell = [&](double share) {
        if (told) watch(share);
    };
    tell(0);
    halves::countRowSetPlacements(n, [&](double share) { tell(share / 2); });
    const auto fits = [&](int parts) {
        std::vector<halves::ChoiceRange> runs;
        std::vector<size_t> sizes;
        for (int part = 1; part <= parts; ++part) {
            const auto [from, to] = halvesPart(tasks.size(), part, parts);
            runs.push_back(choicesOf(tasks, from, to));
            sizes.push_back(to - from);
        }
        const std::vector<uint64_t> bytes = halves::tableBytes(n, runs);
        tell(0.5 + 0.5 * std::min(1.0, static_cast<double>(++passed) / passes));
        for (size_t i = 0; i < bytes.size(); ++i)
            if (halvesBytes(bytes[i], n, threads, sizes[i]) > budget) return false;
        return true;
    };
    if (!fits(most)) return 0;
    int low = 1;
    int high = most;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (fits(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

} // namespace counting
