// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/RowSearch.h"

#include "util/KnightReach.h"
#include "util/Square.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <utility>

namespace counting::rows {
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
        ((left == Lefts + 1 ? placeRow<Lefts + 1>(free, m_plan.cols, m_plan.sums, m_plan.diffs, k1)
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
                if (nextFree != 0) placeRow<Left - 1>(nextFree, nextCols, nextSums, nextDiffs, bit);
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
            if (attack(queenSquare(above, m_task.columns[above]), queenSquare(r, c), m_superQueens))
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

} // namespace

std::vector<CountTask> rowTasks(int n, bool superQueens) {
    return RowsTaskLister(n, superQueens).list();
}

CountTally countRowTask(int n, bool superQueens, const CountTask& task,
                        const std::atomic<bool>& stop) {
    const Plan plan = makePlan(n, task);
    return superQueens ? TaskSearch<true>(plan, stop).run() : TaskSearch<false>(plan, stop).run();
}

} // namespace counting::rows
