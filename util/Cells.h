// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Square.h"

#include <array>
#include <cstdint>

// One integer per square of the puzzles, addressed [column][row], both counted from 1
// (column from the left, row from the top). Index 0 and positions beyond the board are unused.
// Queens placing puzzle: 0 empty, 1 queen. Knight path puzzle: -1 candidate, 0 empty, k > 0 move k.
constexpr int CellColumns = 21; // columns 0..20
constexpr int CellRows = 19;    // rows 0..18
using Cells = std::array<std::array<int32_t, CellRows>, CellColumns>;

inline int32_t& CellAt(Cells& cells, Square sq) {
    return cells[sq.col][sq.row];
}
inline int32_t CellAt(const Cells& cells, Square sq) {
    return cells[sq.col][sq.row];
}
