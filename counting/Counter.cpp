// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/Counter.h"

#include "counting/HalfBoards.h"
#include "counting/RowSearch.h"
#include "counting/Tasks.h"
#include "counting/TurnedPlacements.h"

#include <algorithm>
#include <cassert>

// The tasks of a count, the parts they make, and the count of one task.
namespace counting {
namespace {

// About this many tasks per count by halves: enough for parts, threads and a steady progress bar,
// few enough to list quickly. A task takes at most a few choices, so that a part of one task
// needs little of the quarters' tables. On a board of odd size from 25 on, whose tables need
// parts, fewer, as each choice there takes a north row set for every row the middle queen may
// leave out; below, larger tasks keep neighbouring choices, which share rows of the tables,
// together in the caches.
constexpr uint64_t HalvesTaskTarget = 4096;
constexpr uint64_t MaxTaskChoices = 64;
constexpr uint64_t MaxOddTaskChoices = 8;
constexpr int FewerOddChoicesFrom = 25;

std::vector<CountTask> halvesTasks(int n) {
    std::vector<CountTask> tasks;
    CountTask turned;
    turned.turned = true;
    tasks.push_back(turned);
    const uint64_t all = halves::choiceCount(n);
    const uint64_t size = std::clamp<uint64_t>((all + HalvesTaskTarget - 1) / HalvesTaskTarget, 1,
                                               n % 2 && n >= FewerOddChoicesFrom ? MaxOddTaskChoices
                                                                                 : MaxTaskChoices);
    for (uint64_t first = 0; first < all; first += size) {
        CountTask task;
        task.firstChoice = first;
        task.choices = std::min(size, all - first);
        tasks.push_back(task);
    }
    return tasks;
}

// A number of placements, each counting 1/8 towards the essentially different ones.
CountTally eighths(int64_t total, int64_t eighthsOfUnique) {
    return CountTally{total, eighthsOfUnique / 8, eighthsOfUnique % 8};
}

const std::atomic<bool> NeverStop{false};

} // namespace

std::pair<size_t, size_t> halvesPart(size_t tasks, int part, int parts) {
    const auto edge = [&](int k) {
        return static_cast<size_t>(static_cast<unsigned __int128>(tasks) *
                                   static_cast<unsigned>(k) / static_cast<unsigned>(parts));
    };
    return {edge(part - 1), edge(part)};
}

bool countsByHalves(int n, bool superQueens) {
    return !superQueens && n >= HalvesFromSize && n <= halves::MaxSize;
}

std::vector<CountTask> countTasks(int n, bool superQueens) {
    assert(n >= MinCountSize && n <= MaxCountSize);
    if (countsByHalves(n, superQueens)) return halvesTasks(n);
    return rows::rowTasks(n, superQueens);
}

CountTally countTask(int n, bool superQueens, const CountTask& task, const halves::Tables* tables,
                     const std::atomic<bool>* stop) {
    if (countsByHalves(n, superQueens)) {
        if (task.turned) {
            const halves::TurnedCounts turned = halves::countTurned(n, stop);
            return eighths(0, 2 * turned.quarterTurn + turned.halfTurn);
        }
        const halves::ChoiceRange range{task.firstChoice, task.choices};
        const int64_t total =
            tables ? halves::countRange(*tables, range, stop) : halves::countRange(n, range, stop);
        return eighths(total, total);
    }
    return rows::countRowTask(n, superQueens, task, stop ? *stop : NeverStop);
}

CountTally countOneTask(int n, bool superQueens, const CountTask& task,
                        const std::atomic<bool>* stop) {
    return countTask(n, superQueens, task, nullptr, stop);
}

std::vector<size_t> partTasks(int n, bool superQueens, int part, int parts) {
    assert(part >= 1 && part <= parts);
    const size_t tasks = countTasks(n, superQueens).size();
    std::vector<size_t> indices;
    if (countsByHalves(n, superQueens)) {
        const auto [from, to] = halvesPart(tasks, part, parts);
        for (size_t i = from; i < to; ++i)
            indices.push_back(i);
    } else {
        for (size_t i = static_cast<size_t>(part - 1); i < tasks; i += static_cast<size_t>(parts))
            indices.push_back(i);
    }
    return indices;
}

} // namespace counting
