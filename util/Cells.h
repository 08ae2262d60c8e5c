// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Square.h"

#include <array>
#include <cstdint>

// One integer per square of the puzzles, addressed [column][row], both counted from 1
// (column from the left, row from the top). Index 0 and positions beyond the board are unused.
// Queens placing puzzle: EmptyCell or QueenCell. Knight path puzzle: CandidateCell, EmptyCell,
// or k > 0 for the path's move k.
constexpr int CellColumns = 21; // columns 0..20
constexpr int CellRows = 19;    // rows 0..18
using Cells = std::array<std::array<int32_t, CellRows>, CellColumns>;

constexpr int32_t EmptyCell = 0;
constexpr int32_t QueenCell = 1;      // the placing puzzle's queen
constexpr int32_t CandidateCell = -1; // a square the path's next move may enter

inline int32_t& cellAt(Cells& cells, Square sq) {
    return cells[sq.col][sq.row];
}
inline int32_t cellAt(const Cells& cells, Square sq) {
    return cells[sq.col][sq.row];
}
