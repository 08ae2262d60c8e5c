// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Cells.h"
#include "util/Square.h"

#include <cstdint>

namespace knight {

// The knight path puzzle on cells (CandidateCell, EmptyCell, k > 0 for the path's move k) of a
// cols x rows board; lastMove is the number of squares taken.

// Switch-on state: every board square a candidate, no square taken.
void StartPath(Cells& cells, int32_t& lastMove, int cols, int rows);

// A click on the board square sq: takes a candidate, takes the path back to just before a taken
// square, or leaves everything as it is on an empty square.
void ClickPath(Cells& cells, int32_t& lastMove, int cols, int rows, Square sq);

// The knight squares of sq that lie on the board and are not taken (a candidate or empty).
int OnwardCount(const Cells& cells, int cols, int rows, Square sq);

} // namespace knight
