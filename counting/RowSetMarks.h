// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/HalfBoardShape.h"
#include "counting/RowSetPlacements.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The row sets of the quarters that choices of east rows take, which decide what a table holds
// and what it takes.
namespace counting::halves {

// The row sets of each quarter that runs of choices of east rows use, each met once per run:
// one pass over the choices serves many runs (the parts of a count). On a board of odd size the
// west half leaves out the middle queen's row, one of its own: in the north quarter any of them,
// in the south quarter the middle row (a choice stands for its reflections only with the middle
// queen in the top half or the middle).
class RowSetMarks {
public:
    explicit RowSetMarks(const Shape& shape)
        : m_width(shape.width), m_odd(shape.odd()), m_northAll((1u << shape.width) - 1u),
          m_southAll((1u << (shape.n - shape.width)) - 1u), m_north(size_t{1} << shape.width, 0),
          m_south(shape.odd() ? size_t{1} << (shape.n - shape.width) : 0, 0),
          m_westNorth(shape.odd() ? size_t{1} << shape.width : 0, 0) {}

    // Starts the next run: every row set counts as not met.
    void nextRun() { ++m_run; }

    // Calls met(south, rows) for each row set of the choice's halves not met before in this run,
    // south telling the south quarter's table (on a board of even size the north table serves
    // both: always false).
    template <class Met> void markChoice(uint32_t eastRows, const Met& met) {
        const uint32_t northRows = eastRows & m_northAll;
        const uint32_t southRows = eastRows >> m_width;
        mark(false, northRows, met);
        mark(false, ~northRows & m_northAll, met);
        mark(m_odd, southRows, met);
        mark(m_odd, ~southRows & m_southAll, met);
        if (!m_odd) return;
        mark(true, ~southRows & m_southAll & ~1u, met);
        const uint32_t westNorth = ~northRows & m_northAll;
        if (m_westNorth[westNorth] == m_run) return;
        m_westNorth[westNorth] = m_run;
        for (uint32_t left = westNorth; left != 0; left &= left - 1)
            mark(false, westNorth & ~(left & (0u - left)), met);
    }

private:
    template <class Met> void mark(bool south, uint32_t rows, const Met& met) {
        uint32_t& stamp = (south ? m_south : m_north)[rows];
        if (stamp == m_run) return;
        stamp = m_run;
        met(south, rows);
    }

    int m_width;
    bool m_odd;
    uint32_t m_northAll;
    uint32_t m_southAll;
    uint32_t m_run = 1;
    std::vector<uint32_t> m_north; // by row set: the last run that met it
    std::vector<uint32_t> m_south;
    std::vector<uint32_t>
        m_westNorth; // the west half's north rows before the middle row is left out
};

// The row sets of each quarter that counting the choices of the ranges uses.
struct Wanted {
    RowSets north;
    RowSets south; // on a board of even size the north table serves both: none
};

Wanted wantedRows(const Shape& shape, const std::vector<ChoiceRange>& ranges);

} // namespace counting::halves
