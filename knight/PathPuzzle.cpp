#include "knight/PathPuzzle.h"

#include "knight/TourModel.h"

namespace knight {

namespace {

bool OnBoard(int cols, int rows, int col, int row) {
    return col >= 1 && col <= cols && row >= 1 && row <= rows;
}

// Every board square whose value satisfies clear becomes empty.
template <typename Pred> void ClearWhere(Cells& cells, int cols, int rows, Pred clear) {
    for (int col = 1; col <= cols; ++col)
        for (int row = 1; row <= rows; ++row)
            if (clear(cells[col][row])) cells[col][row] = 0;
}

// The empty knight squares of (col, row) become candidates.
void MarkCandidates(Cells& cells, int cols, int rows, int col, int row) {
    for (int i = 1; i <= 8; ++i) {
        const int c = col + knightDx[i];
        const int r = row + knightDy[i];
        if (OnBoard(cols, rows, c, r) && cells[c][r] == 0) cells[c][r] = -1;
    }
}

} // namespace

void StartPath(Cells& cells, int32_t& lastMove, int cols, int rows) {
    for (int col = 1; col <= cols; ++col)
        for (int row = 1; row <= rows; ++row)
            cells[col][row] = -1;
    lastMove = 0;
}

void ClickPath(Cells& cells, int32_t& lastMove, int cols, int rows, int col, int row) {
    const int32_t v = cells[col][row];
    if (v == -1) {
        ++lastMove;
        cells[col][row] = lastMove;
        ClearWhere(cells, cols, rows, [](int32_t x) { return x == -1; });
        MarkCandidates(cells, cols, rows, col, row);
    } else if (v > 0) {
        ClearWhere(cells, cols, rows, [v](int32_t x) { return x >= v || x == -1; });
        if (v == 1) {
            StartPath(cells, lastMove, cols, rows);
            return;
        }
        // Rows from the top, each from the left; exactly one square holds v - 1.
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= cols; ++c) {
                if (cells[c][r] == v - 1) {
                    lastMove = v - 1;
                    MarkCandidates(cells, cols, rows, c, r);
                    return;
                }
            }
        }
    }
}

int OnwardCount(const Cells& cells, int cols, int rows, int col, int row) {
    int count = 0;
    for (int i = 1; i <= 8; ++i) {
        const int c = col + knightDx[i];
        const int r = row + knightDy[i];
        if (OnBoard(cols, rows, c, r) && cells[c][r] < 1) ++count;
    }
    return count;
}

} // namespace knight
