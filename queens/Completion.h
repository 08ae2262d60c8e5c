// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "queens/QueenSet.h"
#include "util/Square.h"

#include <optional>

namespace queens {

// An empty square of the n x n board where a queen leads, with the queens already set, to a
// complete placement of n queens none of which attacks another (with superQueens: nor stands a
// knight's move from another). The square is the one such a placement has in the topmost row
// without a queen, the placement being the first in the row by row search order. None when the
// queens set attack each other, when n are set already, or when no placement contains them.
std::optional<Square> completingSquare(const QueenSet& queens, int n, bool superQueens);

} // namespace queens
