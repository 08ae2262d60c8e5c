// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/RowSetPlacements.h"

#include "counting/SharedWork.h"

#include <bit>
#include <cassert>

namespace counting::halves {

RowSets begunRows(int height, const RowSets& wanted) {
    RowSets begun(size_t{2} << height, 0);
    for (size_t rows = 0; rows < wanted.size(); ++rows)
        if (wanted[rows])
            for (int r = 0; r <= height; ++r)
                begun[(size_t{1} << r) | (rows & ((size_t{1} << r) - 1))] = 1;
    return begun;
}

namespace {

// The placements of a quarter below its top two rows, added by row set, each weight times.
class RowSetCounter {
public:
    RowSetCounter(int height, int width, const RowSets& begun)
        : m_height(height), m_allColumns((1u << width) - 1u), m_width(width), m_begun(begun),
          m_bits(size_t{1} << width) {
        for (uint32_t columns = 0; columns <= m_allColumns; ++columns)
            m_bits[columns] = static_cast<uint8_t>(std::popcount(columns));
    }

    void place(std::vector<uint64_t>& into, uint64_t weight, int row, uint32_t rows, uint32_t cols,
               uint32_t sums, uint32_t diffs) const {
        if (!isBegun(row, rows)) return;
        if (row == m_height) { // a quarter of two rows, set by the branch
            into[rows] += weight;
            return;
        }
        if (row == m_height - 1) {
            // The last row's queens are only counted: the columns and diagonals it finds free.
            const uint32_t free = freeColumns(row, cols, sums, diffs);
            add(into, rows, weight);
            add(into, rows | 1u << row, weight * count(free));
            return;
        }
        if (row == m_height - 2) {
            countLastTwoRows(into, weight, row, rows, cols, sums, diffs);
            return;
        }
        place(into, weight, row + 1, rows, cols, sums, diffs);
        for (int c = 0; c < m_width; ++c) {
            const uint32_t sumBit = 1u << (row + c);
            const uint32_t diffBit = 1u << (c - row + m_height - 1);
            if ((cols >> c & 1u) || (sums & sumBit) || (diffs & diffBit)) continue;
            place(into, weight, row + 1, rows | 1u << row, cols | 1u << c, sums | sumBit,
                  diffs | diffBit);
        }
    }

private:
    bool isBegun(int row, uint32_t rows) const { return m_begun[(size_t{1} << row) | rows] != 0; }
    void add(std::vector<uint64_t>& into, uint32_t rows, uint64_t count) const {
        if (isBegun(m_height, rows)) into[rows] += count;
    }
    // The columns in a set of them, from a table: a baseline x86-64 has no popcount instruction
    // (a library call for each), and the table of at most 2^13 sets stays in the nearest cache.
    uint64_t count(uint32_t columns) const { return m_bits[columns]; }
    // The columns of the row that the queens above leave free.
    uint32_t freeColumns(int row, uint32_t cols, uint32_t sums, uint32_t diffs) const {
        return ~(cols | sums >> row | diffs >> (m_height - 1 - row)) & m_allColumns;
    }

    // The last two rows without a search: a queen in the upper one at column c leaves the lower
    // one all its free columns but c - 1, c and c + 1.
    void countLastTwoRows(std::vector<uint64_t>& into, uint64_t weight, int row, uint32_t rows,
                          uint32_t cols, uint32_t sums, uint32_t diffs) const {
        const uint32_t upper = freeColumns(row, cols, sums, diffs);
        const uint32_t lower = freeColumns(row + 1, cols, sums, diffs);
        const uint32_t upperRow = 1u << row;
        const uint32_t lowerRow = 1u << (row + 1);
        add(into, rows, weight);
        add(into, rows | upperRow, weight * count(upper));
        add(into, rows | lowerRow, weight * count(lower));
        const uint64_t attacked =
            count(upper & lower) + count(upper & lower << 1) + count(upper & lower >> 1);
        add(into, rows | upperRow | lowerRow, weight * (count(upper) * count(lower) - attacked));
    }

    int m_height;
    uint32_t m_allColumns;
    int m_width;
    const RowSets& m_begun;
    std::vector<uint8_t> m_bits; // by set of columns: how many
};

} // namespace

std::vector<uint64_t> placementsByRows(int height, int width, const RowSets& wanted,
                                       const std::function<void(double share)>& poll) {
    assert(height >= 2 && width >= 1 && wanted.size() == size_t{1} << height);
    const RowSets begun = begunRows(height, wanted);
    const RowSetCounter counter(height, width, begun);
    // The work is shared in branches of the top two rows' queens (or no queen), width + 1 each.
    // Mirrored left to right a placement keeps its rows: of a branch and its mirror image only
    // the smaller is counted, twice.
    const int choices = width + 1;
    const auto column = [&](int branch, int row) { // -1: no queen
        return (row == 0 ? branch / choices : branch % choices) - 1;
    };
    const auto mirrored = [&](int branch) {
        const auto mirror = [&](int c) { return c < 0 ? c : width - 1 - c; };
        return (mirror(column(branch, 0)) + 1) * choices + mirror(column(branch, 1)) + 1;
    };
    std::vector<int> branches;
    for (int branch = 0; branch < choices * choices; ++branch)
        if (mirrored(branch) >= branch) branches.push_back(branch);
    const size_t workers = std::min(coreCount(), branches.size());
    std::vector<std::vector<uint64_t>> parts(workers,
                                             std::vector<uint64_t>(size_t{1} << height, 0));
    const auto work = [&](size_t item, size_t worker) {
        const int branch = branches[item];
        uint32_t rows = 0, cols = 0, sums = 0, diffs = 0;
        for (int row = 0; row < 2; ++row) {
            const int c = column(branch, row);
            if (c < 0) continue;
            const uint32_t sumBit = 1u << (row + c);
            const uint32_t diffBit = 1u << (c - row + height - 1);
            if ((cols >> c & 1u) || (sums & sumBit) || (diffs & diffBit)) return;
            rows |= 1u << row;
            cols |= 1u << c;
            sums |= sumBit;
            diffs |= diffBit;
        }
        counter.place(parts[worker], mirrored(branch) == branch ? 1 : 2, 2, rows, cols, sums,
                      diffs);
    };
    shareOut(branches.size(), workers, work, [&](size_t done) {
        if (poll) poll(static_cast<double>(done) / static_cast<double>(branches.size()));
    });
    std::vector<uint64_t> counts = std::move(parts[0]);
    for (size_t i = 1; i < parts.size(); ++i)
        for (size_t rows = 0; rows < counts.size(); ++rows)
            counts[rows] += parts[i][rows];
    return counts;
}

} // namespace counting::halves
