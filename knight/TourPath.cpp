// SPDX-License-Identifier: GPL-3.0-or-later
#include "knight/TourPath.h"

#include <algorithm>

namespace knight {

bool isKnightPath(const TourPath& path, int cols, int rows) {
    if (cols < 1 || rows < 1) return path.empty();
    std::vector<bool> taken(size_t(cols) * size_t(rows), false);
    for (size_t i = 0; i < path.size(); ++i) {
        const Square sq = path[i];
        if (!sq.onBoard(cols, rows)) return false;
        const size_t index = size_t(sq.row - 1) * size_t(cols) + size_t(sq.col - 1);
        if (taken[index]) return false;
        taken[index] = true;
        if (i > 0 && !knightMoveApart(path[i - 1], sq)) return false;
    }
    return true;
}

bool isClosedTour(const TourPath& path, int cols, int rows) {
    // A single square is no move round; a board has at least two squares to go round on.
    return path.size() > 1 && path.size() == size_t(cols) * size_t(rows) &&
           isKnightPath(path, cols, rows) && knightMoveApart(path.back(), path.front());
}

TourPath pathFromNumbers(int cols, int rows, const std::function<int(Square)>& moveAt) {
    std::vector<Square> byNumber(size_t(std::max(0, cols * rows)) + 1, Square(0, 0));
    for (int c = 1; c <= cols; ++c)
        for (int r = 1; r <= rows; ++r) {
            const int number = moveAt(Square(c, r));
            if (number >= 1 && number <= cols * rows) byNumber[size_t(number)] = Square(c, r);
        }
    TourPath path;
    for (size_t k = 1; k < byNumber.size() && byNumber[k].col != 0; ++k)
        path.push_back(byNumber[k]);
    return path;
}

TourPath runPath(const TourRun& run) {
    return pathFromNumbers(run.tourCols, run.tourRows,
                           [&run](Square sq) { return run.moveNumberAt(sq.col, sq.row); });
}

} // namespace knight
