// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "queens/Placement.h"
#include "queens/QueenSet.h"
#include "util/Square.h"

#include <optional>
#include <vector>

namespace queens {

// The crosses of the placing puzzle on the n by n board: every queen of queens
// that shares a column, row or diagonal with another queen, and with superQueens also every queen
// a knight's move from another. The list is in drawing order: eight line scans (columns forward
// and backward, rows, falling diagonals, rising diagonals), then the knight pass. A queen crossed
// by several scans appears once per scan, as each scan draws its own cross.
std::vector<Square> conflictCrosses(const QueenSet& queens, int n, bool superQueens);

// The placing puzzle is solved when the board holds n queens and none of them is crossed out:
// then the placement they form, else none.
std::optional<Placement> solvedPlacement(const QueenSet& queens, int n, bool superQueens);

} // namespace queens
