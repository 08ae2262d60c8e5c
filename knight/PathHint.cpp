// SPDX-License-Identifier: GPL-3.0-or-later
#include "knight/PathHint.h"

#include <memory>
#include <vector>

namespace knight {

namespace {

// The run prepared with the path's squares before its last one on it.
std::unique_ptr<TourRun> runAlongPath(const std::vector<Square>& path, int cols, int rows,
                                      uint32_t start, uint32_t budgetMs) {
    auto run = std::make_unique<TourRun>();
    prepareRun(*run, cols, rows, path.front(), start);
    run->timeBudget = budgetMs;
    for (size_t i = 0; i + 1 < path.size(); ++i)
        visitSquare(*run, path[i]);
    return run;
}

} // namespace

PathHint pathHint(const std::vector<Square>& path, int cols, int rows, uint32_t budgetMs,
                  TourHooks& hooks) {
    const auto lastMove = static_cast<int>(path.size());
    if (lastMove >= cols * rows) return {};
    const uint32_t start = hooks.ticks();
    const auto outOfTime = [&] { return static_cast<uint32_t>(hooks.ticks() - start) >= budgetMs; };
    if (lastMove == 0) {
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c) {
                const std::vector<Square> first{Square(c, r)};
                const std::unique_ptr<TourRun> run =
                    runAlongPath(first, cols, rows, start, budgetMs);
                heuristicSearch(*run, first.back(), 1, hooks);
                if (run->found) return {PathHint::Found, first.back()};
                if (outOfTime()) return {PathHint::OutOfTime, {}};
            }
        return {};
    }
    const std::unique_ptr<TourRun> run = runAlongPath(path, cols, rows, start, budgetMs);
    heuristicSearch(*run, path.back(), static_cast<uint16_t>(lastMove), hooks);
    if (!run->found) return {outOfTime() ? PathHint::OutOfTime : PathHint::NoTour, {}};
    for (int c = 1; c <= cols; ++c)
        for (int r = 1; r <= rows; ++r)
            if (run->moveNumberAt(c, r) == lastMove + 1) return {PathHint::Found, Square(c, r)};
    return {};
}

} // namespace knight
