// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "knight/TourModel.h"
#include "util/Square.h"

#include <functional>
#include <vector>

namespace knight {

// A knight's path as the squares it enters, in move order (the first square is move 1).
using TourPath = std::vector<Square>;

// Whether the two squares are a knight's move apart.
constexpr bool knightMoveApart(Square a, Square b) {
    const int dx = a.col > b.col ? a.col - b.col : b.col - a.col;
    const int dy = a.row > b.row ? a.row - b.row : b.row - a.row;
    return (dx == 1 && dy == 2) || (dx == 2 && dy == 1);
}

// Whether path is a knight's path on the cols x rows board: board squares, none twice, each a
// knight's move from the one before. The empty path is one.
bool isKnightPath(const TourPath& path, int cols, int rows);

// Whether path is a closed tour of the cols x rows board: a knight's path over every square
// whose last square is a knight's move from its first, so that it can go round again.
bool isClosedTour(const TourPath& path, int cols, int rows);

// The squares numbered 1, 2, ... on the cols x rows board, in that order, up to the first number
// no square holds; moveAt gives a square's number (0 or less for none).
TourPath pathFromNumbers(int cols, int rows, const std::function<int(Square)>& moveAt);

// The path a tour run holds: its squares by move number.
TourPath runPath(const TourRun& run);

} // namespace knight
