// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "knight/TourSearch.h"
#include "util/Square.h"

#include <cstdint>
#include <vector>

namespace knight {

struct PathHint {
    enum Outcome {
        Found,     // square: the next square of a tour that completes the path
        NoTour,    // no tour completes the path (or the path is complete)
        OutOfTime, // none found within the budget
    };
    Outcome outcome = NoTour;
    Square square;
};

// The next square of a knight's tour of the cols x rows board that continues path (its squares
// in the order taken), found by the heuristic search from the path's last square within
// budgetMs by hooks.ticks(). With an empty path, the first square in reading order from which
// the search finds a tour, all of them within the one budget.
PathHint pathHint(const std::vector<Square>& path, int cols, int rows, uint32_t budgetMs,
                  TourHooks& hooks);

} // namespace knight
