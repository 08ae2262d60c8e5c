// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "knight/TourSearch.h"
#include "util/Square.h"

#include <cstdint>
#include <vector>

namespace knight {

// The tours counted, when the count finished within its budget.
struct CompletionCount {
    bool finished = false; // false: the budget ran out (or the count would not fit) first
    uint64_t tours = 0;    // the number of tours; 0 when not finished
};

// The number of knight's tours of the cols x rows board that begin with path (its squares in the
// order taken): each goes on from the path's last square over every free square once, in its own
// direction. For the empty path, every tour from every start square in each direction. A complete
// path, and one that is no knight's path on that board, has no continuation to count: 0.
// Counted by backtracking within budgetMs by hooks.ticks(), which it reads now and then.
CompletionCount countCompletions(const std::vector<Square>& path, int cols, int rows,
                                 uint32_t budgetMs, TourHooks& hooks);

} // namespace knight
