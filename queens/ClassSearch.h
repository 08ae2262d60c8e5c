// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "queens/Placement.h"
#include "queens/QueensSearch.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace queens {

// The representatives of the classes of placements on the n x n board (1 <= n <= MaxBoardSize),
// found directly and in the table's order: the placements that come first among their eight
// images. The search tries only what a representative can be (its first queen in the left half of
// row 1, no queen nearer to a corner than that one) and checks each placement it completes.
// take is given each representative and returns false to end the search. With superQueens,
// placements with two queens a knight's move apart are left out.
void forEachRepresentative(int n, bool superQueens,
                           const std::function<bool(const Placement&)>& take);

// The first limit representatives of the n x n board's classes, in the table's order.
std::vector<Placement> classRepresentatives(int n, bool superQueens = false,
                                            size_t limit = size_t(TableLimit));

} // namespace queens
