// SPDX-License-Identifier: GPL-3.0-or-later
#include "queens/ClassSearch.h"

#include "queens/Symmetry.h"
#include "util/KnightReach.h"

#include <array>
#include <bit>
#include <cstdint>

namespace queens {

namespace {

// The row search over column bit masks (bit c - 1 for column c, the lowest free one first, so
// placements come in the table's order), restricted to what a representative with its first
// queen in column `first` allows.
class RepresentativeSearch {
public:
    RepresentativeSearch(int n, bool superQueens, const std::function<bool(const Placement&)>& take)
        : m_n(n), m_superQueens(superQueens), m_take(take), m_columns(Placement::ofKey(0, n)) {}

    void run() {
        for (int first = 1; first <= (m_n + 1) / 2 && !m_stopped; ++first) {
            restrictTo(first);
            placeRow(1, 0, 0, 0, 0, 0);
        }
    }

private:
    // Each image's first row holds, as its column, one of: the column of row 1 or of row n, the
    // row of the queen in column 1 or in column n, or their mirrors (n + 1 - each). A
    // representative's own first column is the least of all these, so the queens of row n and
    // of the two outer columns keep at least `first` squares away from the corners' sides.
    void restrictTo(int first) {
        const uint32_t full = (1u << m_n) - 1u;
        const uint32_t outer = 1u | (1u << (m_n - 1));
        const int last = m_n + 1 - first;
        for (int row = 1; row <= m_n; ++row)
            m_allowed[size_t(row)] = (row < first || row > last) ? full & ~outer : full;
        uint32_t middle = 0;
        for (int column = first; column <= last; ++column)
            middle |= 1u << (column - 1);
        m_allowed[size_t(m_n)] &= middle;
        m_allowed[1] &= 1u << (first - 1);
    }

    // cols, sums and diffs: the columns the queens above attack in this row; k1 and k2 the
    // queens of the two rows above, for super queens.
    void placeRow(int row, uint32_t cols, uint32_t sums, uint32_t diffs, uint32_t k1, uint32_t k2) {
        uint32_t free = ~(cols | sums | diffs) & m_allowed[size_t(row)];
        if (m_superQueens) free &= ~knightReach(k1, k2);
        for (; free != 0 && !m_stopped; free &= free - 1) {
            const uint32_t bit = free & (~free + 1u);
            m_columns.setColumn(row, std::countr_zero(bit) + 1);
            if (row == m_n) {
                if (isCanonical(m_columns) && !m_take(m_columns)) m_stopped = true;
            } else {
                placeRow(row + 1, cols | bit, (sums | bit) >> 1, (diffs | bit) << 1, bit, k1);
            }
        }
    }

    const int m_n;
    const bool m_superQueens;
    const std::function<bool(const Placement&)>& m_take;
    std::array<uint32_t, MaxBoardSize + 1> m_allowed{}; // per row (from 1), the columns allowed
    Placement m_columns;
    bool m_stopped = false;
};

} // namespace

void forEachRepresentative(int n, bool superQueens,
                           const std::function<bool(const Placement&)>& take) {
    if (n < 1 || n > MaxBoardSize) return;
    RepresentativeSearch(n, superQueens, take).run();
}

std::vector<Placement> classRepresentatives(int n, bool superQueens, size_t limit) {
    std::vector<Placement> result;
    if (limit == 0) return result;
    forEachRepresentative(n, superQueens, [&](const Placement& placement) {
        result.push_back(placement);
        return result.size() < limit;
    });
    return result;
}

} // namespace queens
