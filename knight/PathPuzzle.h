// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Cells.h"
#include "util/Square.h"

#include <cstdint>
#include <optional>

namespace knight {

// The knight path puzzle on cells (CandidateCell, EmptyCell, k > 0 for the path's move k) of a
// cols x rows board; lastMove is the number of squares taken.

// Switch-on state: every board square a candidate, no square taken.
void startPath(Cells& cells, int32_t& lastMove, int cols, int rows);

// A click on the board square sq: takes a candidate, takes the path back to just before a taken
// square, or leaves everything as it is on an empty square.
void clickPath(Cells& cells, int32_t& lastMove, int cols, int rows, Square sq);

// The knight squares of sq that lie on the board and are not taken (a candidate or empty).
int onwardCount(const Cells& cells, int cols, int rows, Square sq);

// Every square of the board is taken: the path is a knight's tour.
constexpr bool pathComplete(int32_t lastMove, int cols, int rows) {
    return lastMove == cols * rows;
}

// The first candidate after sq in reading order (rows from the top, each from the left), going
// round from the last square to the first; sq itself only when it is the one candidate. None
// when the board has no candidate.
std::optional<Square> nextCandidate(const Cells& cells, int cols, int rows, Square sq);

} // namespace knight
