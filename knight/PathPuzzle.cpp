// SPDX-License-Identifier: GPL-3.0-or-later
#include "knight/PathPuzzle.h"

namespace knight {

namespace {

// Every board square whose value satisfies clear becomes empty.
template <typename Pred> void clearWhere(Cells& cells, int cols, int rows, Pred clear) {
    for (int col = 1; col <= cols; ++col)
        for (int row = 1; row <= rows; ++row)
            if (clear(cells[col][row])) cells[col][row] = EmptyCell;
}

// The empty knight squares of sq become candidates.
void markCandidates(Cells& cells, int cols, int rows, Square sq) {
    for (const Square next : knightNeighbours(sq, cols, rows))
        if (cellAt(cells, next) == EmptyCell) cellAt(cells, next) = CandidateCell;
}

} // namespace

void startPath(Cells& cells, int32_t& lastMove, int cols, int rows) {
    for (int col = 1; col <= cols; ++col)
        for (int row = 1; row <= rows; ++row)
            cells[col][row] = CandidateCell;
    lastMove = 0;
}

void clickPath(Cells& cells, int32_t& lastMove, int cols, int rows, Square sq) {
    const int32_t v = cellAt(cells, sq);
    if (v == CandidateCell) {
        ++lastMove;
        cellAt(cells, sq) = lastMove;
        clearWhere(cells, cols, rows, [](int32_t x) { return x == CandidateCell; });
        markCandidates(cells, cols, rows, sq);
    } else if (v > 0) {
        clearWhere(cells, cols, rows, [v](int32_t x) { return x >= v || x == CandidateCell; });
        if (v == 1) {
            startPath(cells, lastMove, cols, rows);
            return;
        }
        // Rows from the top, each from the left; exactly one square holds v - 1.
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= cols; ++c) {
                if (cells[c][r] == v - 1) {
                    lastMove = v - 1;
                    markCandidates(cells, cols, rows, Square(c, r));
                    return;
                }
            }
        }
    }
}

int onwardCount(const Cells& cells, int cols, int rows, Square sq) {
    int count = 0;
    for (const Square next : knightNeighbours(sq, cols, rows))
        if (cellAt(cells, next) <= EmptyCell) ++count;
    return count;
}

std::optional<Square> nextCandidate(const Cells& cells, int cols, int rows, Square sq) {
    const int squares = cols * rows;
    const int at = (sq.row - 1) * cols + (sq.col - 1);
    for (int step = 1; step <= squares; ++step) {
        const int i = (at + step) % squares;
        const Square next(i % cols + 1, i / cols + 1);
        if (cellAt(cells, next) == -1) return next;
    }
    return std::nullopt;
}

} // namespace knight
