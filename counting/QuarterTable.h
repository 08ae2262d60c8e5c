// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/HalfBoardShape.h"
#include "counting/RowSetMarks.h"
#include "counting/RowSetPlacements.h"

#include <atomic>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The tables of the quarters of a board counted by halves: each quarter's placements, grouped by
// the rows and columns they take.
namespace counting::halves {

// The placements of up to one queen per row and column in a rectangle of height rows and width
// columns, no two attacking each other, grouped by the rows and columns they take. Each is held
// by its diagonals within the rectangle (sums: row + column, diffs: column - row + height - 1),
// from which a shift gives its diagonals on the board wherever the rectangle lies. Both
// quarters of either half of the board are such rectangles.
//
// A table holds only the row sets a count asks for: on the largest boards the whole table would
// not fit in memory, while a part of the count, a run of neighbouring choices, uses few of them.
class QuarterTable {
public:
    struct Entry {
        uint32_t sums;
        uint32_t diffs;
    };

    // Building takes seconds to minutes on the largest boards: it ends early, unfinished, once
    // stop becomes true.
    QuarterTable(int height, int width, const RowSets& wanted, const std::atomic<bool>* stop);

    // True when building ended early: the table is not to be used.
    bool stopped() const { return m_stopped; }

    int height() const { return m_height; }
    // The placements with the given rows (a wanted set), by columns: those of columns c from
    // entries() + starts(rows)[c] to entries() + starts(rows)[c + 1].
    const uint32_t* starts(uint32_t rows) const {
        assert(m_slot[rows] != NoSlot);
        return m_start.data() + (size_t{m_slot[rows]} << m_width);
    }
    const Entry* entries() const { return m_entries.data(); }
    size_t bytes() const {
        return m_start.size() * sizeof(uint32_t) + m_entries.size() * sizeof(Entry) +
               m_slot.size() * sizeof(uint32_t) + m_begun.size();
    }

private:
    bool stopAsked();
    template <class Found>
    void collect(int row, uint32_t rows, uint32_t cols, uint32_t sums, uint32_t diffs,
                 const Found& found);

    static constexpr int StopCheckRow = 2;
    static constexpr uint32_t NoSlot = UINT32_MAX;

    int m_height;
    int m_width;
    const std::atomic<bool>* m_stop;
    bool m_stopped = false;
    std::vector<uint32_t> m_slot;  // by row set: its place among the wanted ones
    std::vector<uint8_t> m_begun;  // see the constructor
    std::vector<uint32_t> m_start; // by slot << width | columns, into m_entries
    std::vector<Entry> m_entries;
};

// The quarters of a board: the north ones take the top `width` rows, the south ones the rest
// (one more on a board of odd size, where the middle queen's row is among them). On a board of
// even size both are squares of the same size: one table serves both.
struct Quarters {
    Quarters(const Shape& shape, const Wanted& wanted, const std::atomic<bool>* stop);
    const QuarterTable& south() const { return m_south ? *m_south : north; }
    bool stopped() const { return north.stopped() || south().stopped(); }
    QuarterTable north;

private:
    std::unique_ptr<QuarterTable> m_south;
};

} // namespace counting::halves
