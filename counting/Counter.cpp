// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/Counter.h"

#include "counting/HalfBoards.h"
#include "counting/TurnedPlacements.h"
#include "util/KnightReach.h"
#include "util/Square.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <chrono>
#include <condition_variable>
#include <climits>
#include <exception>
#include <memory>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

namespace counting {
namespace {

constexpr int SymmetryCount = 8;

// The eight symmetries of the n by n board.
Square squareImage(int symmetry, Square s, int n) {
    const int m = n + 1; // m - col mirrors a column, m - row a row
    switch (symmetry) {
    case 0:
        return s;
    case 1:
        return {m - s.row, s.col}; // quarter turn
    case 2:
        return {m - s.col, m - s.row}; // half turn
    case 3:
        return {s.row, m - s.col}; // three quarter turn
    case 4:
        return {m - s.col, s.row}; // left and right swapped
    case 5:
        return {s.col, m - s.row}; // top and bottom swapped
    case 6:
        return {s.row, s.col}; // mirrored at the falling diagonal
    default:
        return {m - s.row, m - s.col}; // mirrored at the rising diagonal
    }
}

bool attack(Square x, Square y, bool superQueens) {
    const int dr = std::abs(x.row - y.row);
    const int dc = std::abs(x.col - y.col);
    if (dr == 0 || dc == 0 || dr == dc) return true;
    return superQueens && dr * dc == 2;
}

// How far an edge queen at place x of its edge (0 ... n - 1) stands from the nearest corner.
int cornerDistance(int x, int n) {
    return std::min(x, n - 1 - x);
}

// The square of row r's queen, with rows and columns counted from 0 as the bit masks do.
Square queenSquare(int r, int column) {
    return Square(column + 1, r + 1);
}

// The image of a placement (the 0-based column of each row's queen) under a symmetry.
std::array<int, MaxCountSize> placementImage(int symmetry,
                                             const std::array<int, MaxCountSize>& queenCol, int n) {
    std::array<int, MaxCountSize> image{};
    for (int r = 0; r < n; ++r) {
        const Square s = squareImage(symmetry, queenSquare(r, queenCol[r]), n);
        image[s.row - 1] = s.col - 1;
    }
    return image;
}

// The columns that row r may not use so that no other edge queen stands farther from the corners
// than the top queen (in column top, left of the middle or in it): the side columns in the rows
// between top and n - 1 - top, and those columns in the bottom row.
uint32_t keptNearCorners(int n, int top, int r) {
    const uint32_t between = ((1u << (n - 1 - top)) - 1u) & ~((1u << (top + 1)) - 1u);
    uint32_t kept = 0;
    if (r > top && r < n - 1 - top) kept |= 1u | 1u << (n - 1);
    if (r == n - 1) kept |= between;
    return kept;
}

// What the search of one task needs: the masks the set top rows leave to the first searched row
// (taken columns, and the diagonals by the sum and the difference of row and column, moved to
// that row) and the columns each row keeps free of so that no edge queen stands farther from the
// corners than the top queen.
struct Plan {
    int n = 0;
    int top = 0;            // the top queen's column
    int first = 0;          // the first searched row
    bool alwaysTie = false; // the top queen in the middle column: its mirror image ties
    uint32_t full = 0;      // all n columns
    uint32_t sides = 0;     // columns 0 and n - 1
    uint32_t bottomTies = 0;
    uint32_t cols = 0;
    uint32_t sums = 0;
    uint32_t diffs = 0;
    std::array<uint32_t, MaxCountSize> kept{};
    std::array<uint32_t, MaxCountSize> rowBit{}; // the set rows' queens
};

Plan makePlan(int n, const CountTask& task) {
    Plan plan;
    plan.n = n;
    plan.top = task.columns[0];
    plan.first = task.rows;
    plan.alwaysTie = plan.top == n - 1 - plan.top;
    plan.full = (1u << n) - 1u;
    plan.sides = 1u | 1u << (n - 1);
    plan.bottomTies = 1u << plan.top | 1u << (n - 1 - plan.top);
    for (int r = 0; r < task.rows; ++r) {
        const uint32_t bit = 1u << task.columns[r];
        plan.rowBit[r] = bit;
        plan.cols |= bit;
        plan.diffs |= bit << (task.rows - r);
        plan.sums |= bit >> (task.rows - r);
    }
    for (int r = task.rows; r < n; ++r)
        plan.kept[r] = keptNearCorners(n, plan.top, r);
    return plan;
}

// The row search below the set rows over bit masks: bit c stands for column c, the diagonal
// masks move by one column per row. Every complete placement goes to found().
template <bool SuperQueens> class TaskSearch {
public:
    TaskSearch(const Plan& plan, const std::atomic<bool>& stop)
        : m_plan(plan), m_stop(stop), m_rowBit(plan.rowBit) {}

    CountTally run() {
        const int n = m_plan.n;
        const int first = m_plan.first;
        if (first == n) {
            found();
            return m_tally;
        }
        const uint32_t k1 = first >= 1 ? m_rowBit[first - 1] : 0;
        const uint32_t k2 = first >= 2 ? m_rowBit[first - 2] : 0;
        const uint32_t free = freeOf(first, m_plan.cols, m_plan.sums, m_plan.diffs, k1, k2);
        if (free != 0)
            startRows(n - first, free, k1, std::make_integer_sequence<int, MaxCountSize>());
        return m_tally;
    }

private:
    // The number of rows still to fill as a template argument makes each level its own function,
    // with the last row known at compile time.
    template <int... Lefts>
    void startRows(int left, uint32_t free, uint32_t k1, std::integer_sequence<int, Lefts...>) {
        ((left == Lefts + 1
              ? placeRow<Lefts + 1>(free, m_plan.cols, m_plan.sums, m_plan.diffs, k1)
              : void()),
         ...);
    }

    // Places the queen of row n - Left on each free column in turn. k1: the queen one row up.
    template <int Left>
    void placeRow(uint32_t free, uint32_t cols, uint32_t sums, uint32_t diffs, uint32_t k1) {
        const int r = m_plan.n - Left;
        if constexpr (Left == 1) {
            m_rowBit[r] = free; // one column is left: exactly this placement
            found();
        } else {
            // Polled only where many rows are left: costs nothing, yet stops within moments.
            if constexpr (Left >= 10)
                if (m_stop.load(std::memory_order_relaxed)) return;
            while (free != 0) {
                const uint32_t bit = free & (0u - free);
                free ^= bit;
                m_rowBit[r] = bit;
                const uint32_t nextCols = cols | bit;
                const uint32_t nextSums = (sums | bit) >> 1;
                const uint32_t nextDiffs = (diffs | bit) << 1;
                const uint32_t nextFree = freeOf(r + 1, nextCols, nextSums, nextDiffs, bit, k1);
                if (nextFree != 0)
                    placeRow<Left - 1>(nextFree, nextCols, nextSums, nextDiffs, bit);
            }
        }
    }

    // k1, k2: super queens only, the queens one and two rows up.
    uint32_t freeOf(int r, uint32_t cols, uint32_t sums, uint32_t diffs, uint32_t k1,
                    uint32_t k2) const {
        uint32_t free = ~(cols | sums | diffs | m_plan.kept[r]) & m_plan.full;
        if constexpr (SuperQueens) free &= ~knightReach(k1, k2);
        return free;
    }

    void found() {
        const int n = m_plan.n;
        const bool tie = m_plan.alwaysTie ||
                         ((m_rowBit[m_plan.top] | m_rowBit[n - 1 - m_plan.top]) & m_plan.sides) ||
                         (m_rowBit[n - 1] & m_plan.bottomTies);
        // Without a tie no other symmetry puts an edge queen where the top queen is.
        if (!tie) return count(8);
        settleTie();
    }

    // Of the placements of a class, the one met is the one whose top queen stands farthest from
    // the corners, and among those the smallest, row by row. Counted with the size of its class.
    void settleTie() {
        const int n = m_plan.n;
        std::array<int, MaxCountSize> queenCol{};
        for (int r = 0; r < n; ++r)
            queenCol[r] = std::countr_zero(m_rowBit[r]);
        const int distance = cornerDistance(queenCol[0], n);
        int selfImages = 1; // the symmetries that map the placement onto itself
        for (int symmetry = 1; symmetry < SymmetryCount; ++symmetry) {
            const auto image = placementImage(symmetry, queenCol, n);
            const int imageDistance = cornerDistance(image[0], n);
            if (imageDistance > distance) return;
            if (imageDistance < distance) continue;
            const auto order = std::lexicographical_compare_three_way(
                image.begin(), image.begin() + n, queenCol.begin(), queenCol.begin() + n);
            if (order < 0) return;
            selfImages += order == 0;
        }
        count(SymmetryCount / selfImages);
    }

    void count(int classSize) {
        m_tally.total += classSize;
        m_tally.unique += 1;
    }

    const Plan& m_plan;
    const std::atomic<bool>& m_stop;
    std::array<uint32_t, MaxCountSize> m_rowBit;
    CountTally m_tally;
};

const std::atomic<bool> NeverStop{false};

// The tasks of a count by rows: the top queen with the queens of the next two rows, each row's
// column tried in turn with row 0 slowest.
class RowsTaskLister {
public:
    RowsTaskLister(int n, bool superQueens)
        : m_n(n), m_superQueens(superQueens), m_rows(std::min(n, 3)) {
        m_task.rows = static_cast<int8_t>(m_rows);
    }

    std::vector<CountTask> list() {
        addFrom(0);
        return std::move(m_tasks);
    }

private:
    void addFrom(int r) {
        if (r == m_rows) {
            m_tasks.push_back(m_task);
            return;
        }
        for (int c = 0; c < m_n; ++c) {
            m_task.columns[r] = static_cast<int8_t>(c);
            if (fits(r)) addFrom(r + 1);
        }
    }

    bool fits(int r) const {
        const int n = m_n;
        const int c = m_task.columns[r];
        for (int above = 0; above < r; ++above)
            if (attack(queenSquare(above, m_task.columns[above]), queenSquare(r, c),
                       m_superQueens))
                return false;
        // A top queen in a corner leaves every other edge queen in a corner too: only on the
        // board of one square.
        if (r == 0) return 2 * c <= n - 1 && (c > 0 || n == 1);
        // A top queen in the middle column: of a placement and its mirror image, the one with the
        // second row's queen left of the middle.
        if (r == 1 && 2 * m_task.columns[0] == n - 1 && c > m_task.columns[0]) return false;
        return (keptNearCorners(n, m_task.columns[0], r) >> c & 1u) == 0;
    }

    const int m_n;
    const bool m_superQueens;
    const int m_rows;
    CountTask m_task;
    std::vector<CountTask> m_tasks;
};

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
                                               n % 2 && n >= FewerOddChoicesFrom
                                                   ? MaxOddTaskChoices
                                                   : MaxTaskChoices);
    for (uint64_t first = 0; first < all; first += size) {
        CountTask task;
        task.firstChoice = first;
        task.choices = std::min(size, all - first);
        tasks.push_back(task);
    }
    return tasks;
}

// The tasks of part k of m by halves: the k-th of m runs of about as many tasks.
std::pair<size_t, size_t> halvesPart(size_t tasks, int part, int parts) {
    const auto edge = [&](int k) {
        return static_cast<size_t>(static_cast<unsigned __int128>(tasks) * static_cast<unsigned>(k) /
                                   static_cast<unsigned>(parts));
    };
    return {edge(part - 1), edge(part)};
}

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

// A number of placements, each counting 1/8 towards the essentially different ones.
CountTally eighths(int64_t total, int64_t eighthsOfUnique) {
    return CountTally{total, eighthsOfUnique / 8, eighthsOfUnique % 8};
}

} // namespace

bool countsByHalves(int n, bool superQueens) {
    return !superQueens && n >= HalvesFromSize && n <= halves::MaxSize;
}

std::vector<CountTask> countTasks(int n, bool superQueens) {
    assert(n >= MinCountSize && n <= MaxCountSize);
    if (countsByHalves(n, superQueens)) return halvesTasks(n);
    return RowsTaskLister(n, superQueens).list();
}

namespace {

// Counts a task; a task by halves with the given tables, or with its own if there are none.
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
    const Plan plan = makePlan(n, task);
    const std::atomic<bool>& stopFlag = stop ? *stop : NeverStop;
    return superQueens ? TaskSearch<true>(plan, stopFlag).run()
                       : TaskSearch<false>(plan, stopFlag).run();
}

} // namespace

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

CountOutcome countPlacements(const CountRequest& request, const CountWatch& watch,
                             const CountResume& resume) {
    assert(request.threads >= 1 && request.parts >= 1);
    assert(request.part >= 1 && request.part <= request.parts);
    const std::vector<CountTask> all = countTasks(request.n, request.superQueens);
    const std::vector<size_t> part = partTasks(request.n, request.superQueens, request.part,
                                               request.parts);
    const size_t partTasks = part.size();
    std::vector<size_t> tasks; // indices in all
    for (const size_t i : part)
        if (i >= resume.counted.size() || !resume.counted[i]) tasks.push_back(i);
    // By halves, the tables for the tasks left, built by the first worker that needs them while
    // the others wait (and the watch goes on), in the memory the part was planned for.
    std::vector<halves::ChoiceRange> ranges;
    for (const size_t i : tasks)
        if (countsByHalves(request.n, request.superQueens) && !all[i].turned)
            ranges.push_back({all[i].firstChoice, all[i].choices});
    std::mutex tablesMutex;
    std::unique_ptr<halves::Tables> tables;
    bool tablesFailed = false;
    // Sizes change along the list, so the tasks are taken in a scrambled order: then the share
    // of tasks done follows the share of the work, and the estimate of the time left holds.
    std::shuffle(tasks.begin(), tasks.end(), std::mt19937(20261216));

    std::atomic<size_t> next{0};
    std::atomic<size_t> done{partTasks - tasks.size()};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable finished;
    CountTally tally;
    std::vector<std::pair<size_t, CountTally>> reports; // finished tasks not yet reported
    int running = std::max(1, std::min(request.threads, static_cast<int>(tasks.size())));

    // What failed on a worker (memory for its lists, say), thrown again on this thread.
    std::exception_ptr failure;
    const auto work = [&] {
        CountTally own;
        try {
            for (size_t i = next++; i < tasks.size() && !stop.load(std::memory_order_relaxed);
                 i = next++) {
                const CountTask& task = all[tasks[i]];
                const halves::Tables* shared = nullptr;
                if (!ranges.empty() && !task.turned) {
                    const std::lock_guard lock(tablesMutex);
                    // Built once: a worker that failed to build them leaves none to the others.
                    if (!tables && !tablesFailed) {
                        tablesFailed = true;
                        tables = std::make_unique<halves::Tables>(request.n, ranges, &stop);
                        tablesFailed = false;
                    }
                    if (!tables || tables->stopped()) break;
                    shared = tables.get();
                }
                const CountTally counted =
                    countTask(request.n, request.superQueens, task, shared, &stop);
                if (stop.load(std::memory_order_relaxed)) break; // counted may be cut short
                own += counted;
                done.fetch_add(1, std::memory_order_relaxed);
                if (resume.finished) {
                    const std::lock_guard lock(mutex);
                    reports.emplace_back(tasks[i], counted);
                    finished.notify_all();
                }
            }
        } catch (...) {
            stop = true;
            const std::lock_guard lock(mutex);
            if (!failure) failure = std::current_exception();
        }
        const std::lock_guard lock(mutex);
        tally += own;
        --running;
        finished.notify_all();
    };
    // Hands the finished tasks to resume.finished on this thread, outside the lock.
    const auto report = [&] {
        if (!resume.finished) return;
        std::vector<std::pair<size_t, CountTally>> taken;
        {
            const std::lock_guard lock(mutex);
            taken.swap(reports);
        }
        for (const auto& [index, counted] : taken)
            resume.finished(index, counted);
    };
    std::vector<std::jthread> workers;
    // A thread that cannot start (no room for its stack) stops the ones started.
    for (int i = running; i > 0; --i) {
        try {
            workers.emplace_back(work);
        } catch (...) {
            stop = true;
            const std::lock_guard lock(mutex);
            running -= i;
            if (!failure) failure = std::current_exception();
            break;
        }
    }

    std::unique_lock lock(mutex);
    while (running > 0) {
        // Woken by every finished task that is to be reported, so that a stop asked for while
        // reporting it takes effect at once even when tasks take only microseconds; otherwise
        // every 100 ms for the progress.
        finished.wait_for(lock, std::chrono::milliseconds(100),
                          [&] { return running == 0 || !reports.empty(); });
        if (running == 0) break;
        lock.unlock();
        report();
        if (watch && watch(done.load(std::memory_order_relaxed), partTasks)) stop = true;
        lock.lock();
    }
    lock.unlock();
    workers.clear();
    if (failure) std::rethrow_exception(failure);
    report();
    return CountOutcome{tally, done.load() < partTasks, partTasks};
}

} // namespace counting
