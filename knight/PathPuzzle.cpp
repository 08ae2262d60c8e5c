// SPDX-License-Identifier: GPL-3.0-or-later
#include "knight/PathPuzzle.h"

namespace knight {

namespace {

// Every board square whose value satisfies clear becomes empty.
template <typename Pred> void ClearWhere(Cells& cells, int cols, int rows, Pred clear) {
    for (int col = 1; col <= cols; ++col)
        for (int row = 1; row <= rows; ++row)
            if (clear(cells[col][row])) cells[col][row] = EmptyCell;
}

// The empty knight squares of sq become candidates.
void MarkCandidates(Cells& cells, int cols, int rows, Square sq) {
    for (const Square next : KnightNeighbours(sq, cols, rows))
        if (CellAt(cells, next) == EmptyCell) CellAt(cells, next) = CandidateCell;
}

} // namespace

void StartPath(Cells& cells, int32_t& lastMove, int cols, int rows) {
    for (int col = 1; col <= cols; ++col)
        for (int row = 1; row <= rows; ++row)
            cells[col][row] = CandidateCell;
    lastMove = 0;
}

void ClickPath(Cells& cells, int32_t& lastMove, int cols, int rows, Square sq) {
    const int32_t v = CellAt(cells, sq);
    if (v == CandidateCell) {
        ++lastMove;
        CellAt(cells, sq) = lastMove;
        ClearWhere(cells, cols, rows, [](int32_t x) { return x == CandidateCell; });
        MarkCandidates(cells, cols, rows, sq);
    } else if (v > 0) {
        ClearWhere(cells, cols, rows, [v](int32_t x) { return x >= v || x == CandidateCell; });
        if (v == 1) {
            StartPath(cells, lastMove, cols, rows);
            return;
        }
        // Rows from the top, each from the left; exactly one square holds v - 1.
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= cols; ++c) {
                if (cells[c][r] == v - 1) {
                    lastMove = v - 1;
                    MarkCandidates(cells, cols, rows, Square(c, r));
                    return;
                }
            }
        }
    }
}

int OnwardCount(const Cells& cells, int cols, int rows, Square sq) {
    int count = 0;
    for (const Square next : KnightNeighbours(sq, cols, rows))
        if (CellAt(cells, next) <= EmptyCell) ++count;
    return count;
}

std::optional<Square> NextCandidate(const Cells& cells, int cols, int rows, Square sq) {
    const int squares = cols * rows;
    const int at = (sq.row - 1) * cols + (sq.col - 1);
    for (int step = 1; step <= squares; ++step) {
        const int i = (at + step) % squares;
        const Square next(i % cols + 1, i / cols + 1);
        if (CellAt(cells, next) == -1) return next;
    }
    return std::nullopt;
}

} // namespace knight
