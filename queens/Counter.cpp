#include "queens/Counter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace queens {
namespace {

constexpr int SymmetryCount = 8;

// A square, 0-based, row from the top and column from the left.
struct Spot {
    int r = 0;
    int c = 0;
    friend bool operator==(const Spot&, const Spot&) = default;
};

// The eight symmetries of the n by n board.
Spot transformed(int symmetry, Spot s, int n) {
    const int m = n - 1;
    switch (symmetry) {
    case 0:
        return s;
    case 1:
        return {s.c, m - s.r}; // quarter turn
    case 2:
        return {m - s.r, m - s.c}; // half turn
    case 3:
        return {m - s.c, s.r}; // three quarter turn
    case 4:
        return {s.r, m - s.c}; // left and right swapped
    case 5:
        return {m - s.r, s.c}; // top and bottom swapped
    case 6:
        return {s.c, s.r}; // mirrored at the falling diagonal
    default:
        return {m - s.c, m - s.r}; // mirrored at the rising diagonal
    }
}

bool attack(Spot x, Spot y, bool superQueens) {
    const int dr = std::abs(x.r - y.r);
    const int dc = std::abs(x.c - y.c);
    if (dr == 0 || dc == 0 || dr == dc) return true;
    return superQueens && dr * dc == 2;
}

// The edge queens of a constellation, each once (a corner queen stands on two edges).
struct EdgeQueens {
    std::array<Spot, 4> spots{};
    int size = 0;
};

EdgeQueens edgeQueens(int top, int bottom, int left, int right, int n) {
    EdgeQueens queens;
    for (const Spot s : {Spot{0, top}, Spot{n - 1, bottom}, Spot{left, 0}, Spot{right, n - 1}}) {
        if (std::find(queens.spots.begin(), queens.spots.begin() + queens.size, s) ==
            queens.spots.begin() + queens.size)
            queens.spots[queens.size++] = s;
    }
    return queens;
}

bool peaceful(const EdgeQueens& queens, bool superQueens) {
    for (int i = 0; i < queens.size; ++i)
        for (int j = i + 1; j < queens.size; ++j)
            if (attack(queens.spots[i], queens.spots[j], superQueens)) return false;
    return true;
}

// Orders constellations: top, then bottom, left, right.
int constellationKey(const EdgeQueens& queens, int n) {
    int top = 0, bottom = 0, left = 0, right = 0;
    for (int i = 0; i < queens.size; ++i) {
        const Spot s = queens.spots[i];
        if (s.r == 0) top = s.c;
        if (s.r == n - 1) bottom = s.c;
        if (s.c == 0) left = s.r;
        if (s.c == n - 1) right = s.r;
    }
    return ((top * n + bottom) * n + left) * n + right;
}

EdgeQueens transformed(int symmetry, const EdgeQueens& queens, int n) {
    EdgeQueens image = queens;
    for (int i = 0; i < image.size; ++i)
        image.spots[i] = transformed(symmetry, image.spots[i], n);
    return image;
}

// How many symmetries leave the complete placement (queenCol[r] for every row) as it is.
int placementSymmetries(const std::array<int, MaxCountSize>& queenCol, int n) {
    int count = 0;
    for (int symmetry = 0; symmetry < SymmetryCount; ++symmetry) {
        bool same = true;
        for (int r = 0; r < n && same; ++r) {
            const Spot image = transformed(symmetry, Spot{r, queenCol[r]}, n);
            same = queenCol[image.r] == image.c;
        }
        count += same;
    }
    return count;
}

// What the search of one constellation needs: the rows without an edge queen, top down, the
// columns each of them may not use because an edge queen attacks them, and how far it is to the
// next such row.
struct Plan {
    int n = 0;
    int rows = 0;
    std::array<int, MaxCountSize> row{};
    std::array<uint32_t, MaxCountSize> blocked{};
    std::array<int, MaxCountSize> gap{};
    uint32_t freeColumns = 0; // the columns without an edge queen
    EdgeQueens edges;
};

Plan makePlan(int n, bool superQueens, const CountTask& task) {
    Plan plan;
    plan.n = n;
    plan.edges = edgeQueens(task.top, task.bottom, task.left, task.right, n);
    plan.freeColumns = (1u << n) - 1u;
    for (int i = 0; i < plan.edges.size; ++i)
        plan.freeColumns &= ~(1u << plan.edges.spots[i].c);
    for (int r = 1; r < n - 1; ++r) {
        if (r == task.left || r == task.right) continue;
        uint32_t blocked = 0;
        for (int i = 0; i < plan.edges.size; ++i) {
            const Spot q = plan.edges.spots[i];
            for (int c = 0; c < n; ++c)
                if (attack(q, Spot{r, c}, superQueens)) blocked |= 1u << c;
        }
        plan.blocked[plan.rows] = blocked;
        plan.row[plan.rows] = r;
        ++plan.rows;
    }
    for (int i = 0; i + 1 < plan.rows; ++i)
        plan.gap[i] = plan.row[i + 1] - plan.row[i];
    return plan;
}

// The row search below the constellation over bit masks: bit c stands for column c. The
// diagonal masks hold only the searched queens and move by the gap to the next searched row;
// the edge queens' attacks come from the plan. With Record, every completion is looked at whole
// to see how many symmetries keep it.
template <bool SuperQueens, bool Record> class Completions {
public:
    Completions(const Plan& plan, const std::atomic<bool>& stop) : m_plan(plan), m_stop(stop) {}

    int64_t run() {
        if (m_plan.rows == 0) {
            if constexpr (Record) record();
            return 1;
        }
        return count();
    }

    // The sum, over the completions, of the number of symmetries that keep each.
    int64_t symmetrySum() const { return m_symmetrySum; }

private:
    // One row's state: the columns it may still try, and what the rows above leave to the next.
    struct Level {
        uint32_t free;
        uint32_t columns;
        uint32_t falling;
        uint32_t rising;
        uint32_t k1; // super queens: the searched queens one and two rows up
        uint32_t k2;
    };

    // A depth-first search with its own stack; a row is entered only when it has a free column,
    // so the many dead ends cost no step of their own.
    int64_t count() {
        const int last = m_plan.rows - 1;
        std::array<Level, MaxCountSize> level;
        level[0] = {0, m_plan.freeColumns, 0, 0, 0, 0};
        level[0].free = freeOf(0, level[0]);
        int64_t found = 0;
        if (last == 0) {
            if (level[0].free != 0) recordLast(level[0].free);
            return level[0].free != 0;
        }
        uint32_t polls = 0;
        int step = 0;
        while (step >= 0) {
            Level& here = level[step];
            if (here.free == 0) {
                --step;
                continue;
            }
            // Polled every million placements tried: costs nothing, yet stops within moments.
            if (++polls == 0x100000) {
                polls = 0;
                if (m_stop.load(std::memory_order_relaxed)) return 0;
            }
            const uint32_t bit = here.free & (0u - here.free);
            here.free ^= bit;
            if constexpr (Record) m_rowBit[step] = bit;
            const int gap = m_plan.gap[step];
            Level& next = level[step + 1];
            next.columns = here.columns ^ bit;
            next.falling = (here.falling | bit) << gap;
            next.rising = (here.rising | bit) >> gap;
            if constexpr (SuperQueens) {
                next.k1 = gap == 1 ? bit : 0;
                next.k2 = gap == 1 ? here.k1 : (gap == 2 ? bit : 0);
            }
            next.free = freeOf(step + 1, next);
            if (next.free == 0) continue;
            if (step + 1 == last) {
                // One column is left, so the last row holds exactly this completion.
                recordLast(next.free);
                ++found;
                continue;
            }
            ++step;
        }
        return found;
    }

    uint32_t freeOf(int step, const Level& at) const {
        uint32_t free = at.columns & ~(at.falling | at.rising | m_plan.blocked[step]);
        // The edge queens' knight moves are in blocked already.
        if constexpr (SuperQueens)
            free &= ~((at.k1 << 2) | (at.k1 >> 2) | (at.k2 << 1) | (at.k2 >> 1));
        return free;
    }

    void recordLast(uint32_t bit) {
        if constexpr (Record) {
            m_rowBit[m_plan.rows - 1] = bit;
            record();
        }
    }

    void record() {
        std::array<int, MaxCountSize> queenCol{};
        for (int i = 0; i < m_plan.edges.size; ++i)
            queenCol[m_plan.edges.spots[i].r] = m_plan.edges.spots[i].c;
        for (int step = 0; step < m_plan.rows; ++step)
            queenCol[m_plan.row[step]] = std::countr_zero(m_rowBit[step]);
        m_symmetrySum += placementSymmetries(queenCol, m_plan.n);
    }

    const Plan& m_plan;
    const std::atomic<bool>& m_stop;
    std::array<uint32_t, MaxCountSize> m_rowBit{};
    int64_t m_symmetrySum = 0;
};

template <bool SuperQueens> CountTally countTask(const Plan& plan, const CountTask& task,
                                                 const std::atomic<bool>& stop) {
    const int64_t classSize = SymmetryCount / task.symmetries;
    if (task.symmetries == 1) {
        // No symmetry keeps the constellation, so none keeps a completion: each stands for a
        // class of eight.
        const int64_t found = Completions<SuperQueens, false>(plan, stop).run();
        return {found * classSize, found};
    }
    // A class of completions meets this constellation task.symmetries / s times, where s
    // symmetries keep the completion; counting s for each gives task.symmetries per class.
    Completions<SuperQueens, true> search(plan, stop);
    const int64_t found = search.run();
    return {found * classSize, search.symmetrySum() / task.symmetries};
}

const std::atomic<bool> neverStop{false};

} // namespace

std::vector<CountTask> CountTasks(int n, bool superQueens) {
    assert(n >= MinCountSize && n <= MaxCountSize);
    std::vector<CountTask> tasks;
    for (int top = 0; top < n; ++top) {
        for (int bottom = 0; bottom < n; ++bottom) {
            for (int left = 0; left < n; ++left) {
                for (int right = 0; right < n; ++right) {
                    const EdgeQueens queens = edgeQueens(top, bottom, left, right, n);
                    if (!peaceful(queens, superQueens)) continue;
                    const int key = constellationKey(queens, n);
                    int symmetries = 0;
                    bool smallest = true;
                    for (int symmetry = 0; symmetry < SymmetryCount && smallest; ++symmetry) {
                        const int imageKey =
                            constellationKey(transformed(symmetry, queens, n), n);
                        smallest = key <= imageKey;
                        symmetries += key == imageKey;
                    }
                    if (smallest)
                        tasks.push_back(CountTask{int8_t(top), int8_t(bottom), int8_t(left),
                                                  int8_t(right), int8_t(symmetries)});
                }
            }
        }
    }
    return tasks;
}

CountTally CountOneTask(int n, bool superQueens, const CountTask& task,
                        const std::atomic<bool>* stop) {
    const Plan plan = makePlan(n, superQueens, task);
    const std::atomic<bool>& stopFlag = stop ? *stop : neverStop;
    return superQueens ? countTask<true>(plan, task, stopFlag)
                       : countTask<false>(plan, task, stopFlag);
}

bool TaskInPart(size_t index, int part, int parts) {
    return index % static_cast<size_t>(parts) == static_cast<size_t>(part - 1);
}

CountOutcome CountPlacements(const CountRequest& request, const CountWatch& watch) {
    assert(request.threads >= 1 && request.parts >= 1);
    assert(request.part >= 1 && request.part <= request.parts);
    const std::vector<CountTask> all = CountTasks(request.n, request.superQueens);
    std::vector<CountTask> tasks;
    for (size_t i = 0; i < all.size(); ++i)
        if (TaskInPart(i, request.part, request.parts)) tasks.push_back(all[i]);

    std::atomic<size_t> next{0};
    std::atomic<size_t> done{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable finished;
    CountTally tally;
    int running = std::max(1, std::min(request.threads, static_cast<int>(tasks.size())));

    const auto work = [&] {
        CountTally own;
        for (size_t i = next++; i < tasks.size() && !stop.load(std::memory_order_relaxed);
             i = next++) {
            const CountTally counted = CountOneTask(request.n, request.superQueens, tasks[i], &stop);
            if (stop.load(std::memory_order_relaxed)) break; // counted may be cut short
            own += counted;
            done.fetch_add(1, std::memory_order_relaxed);
        }
        const std::lock_guard lock(mutex);
        tally += own;
        --running;
        finished.notify_all();
    };
    std::vector<std::jthread> workers;
    for (int i = running; i > 0; --i)
        workers.emplace_back(work);

    std::unique_lock lock(mutex);
    while (running > 0) {
        if (finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; }))
            break;
        if (!watch) continue;
        lock.unlock();
        if (watch(done.load(std::memory_order_relaxed), tasks.size())) stop = true;
        lock.lock();
    }
    lock.unlock();
    workers.clear();
    return CountOutcome{tally, done.load() < tasks.size(), tasks.size()};
}

} // namespace queens
