// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Square.h"

#include <array>
#include <cstdint>

namespace knight {

// A square of the tour board.
using TourPos = Square;

constexpr int MinSide = 4; // board sides, columns and rows alike
constexpr int MaxSide = 18;
constexpr uint32_t TimeBudget = 1000; // milliseconds the heuristic search may take

// The grids keep a margin of two squares around the largest board. Squares off the current
// board are stored as visited, so that a knight step is tested with a single lookup.
constexpr int GridMargin = 2;
constexpr int GridStride = MaxSide + 2 * GridMargin;
constexpr int GridSize = GridStride * GridStride;

// Storage index of (col, row); valid for 1 - GridMargin <= col, row <= MaxSide + GridMargin.
constexpr int gridIndex(int col, int row) {
    return (row + GridMargin - 1) * GridStride + col + GridMargin - 1;
}
static_assert(gridIndex(1 - GridMargin, 1 - GridMargin) == 0);
static_assert(gridIndex(MaxSide + GridMargin, MaxSide + GridMargin) == GridSize - 1);

// Index offsets of the knight steps, in the order of the move table.
inline constexpr std::array<int, 9> knightOffset = [] {
    std::array<int, 9> offsets{};
    for (int i = 1; i <= 8; ++i)
        offsets[i] = knightDy[i] * GridStride + knightDx[i];
    return offsets;
}();

// A grid with one T per square, addressed as grid(pos) or grid(col, row).
template <typename T> struct SquareGrid {
    std::array<T, GridSize> cells{};

    T& operator()(TourPos p) { return cells[gridIndex(p.col, p.row)]; }
    const T& operator()(TourPos p) const { return cells[gridIndex(p.col, p.row)]; }
    T& operator()(int col, int row) { return cells[gridIndex(col, row)]; }
    const T& operator()(int col, int row) const { return cells[gridIndex(col, row)]; }
};

struct TourCell {
    uint8_t degree = 0;   // free board squares a knight's move away; exact while not visited
    bool visited = false; // on the path (always true off the board)
};

// The state of one tour run.
struct TourRun {
    SquareGrid<TourCell> tourBoard;
    SquareGrid<int32_t> moveNumber; // k for the square entered k-th, 0 off the path
    uint16_t depth = 0;             // squares on the path
    int32_t target = 0;             // tourCols * tourRows
    // Moves taken back by the exhaustive search: 64 bits, since an exhaustive search on a large
    // board passes two thousand million of them within minutes.
    int64_t steps = 0;
    TourPos startPos{1, 1};
    bool backtracked = false;
    bool found = false;
    uint32_t searchTick = 0;
    int32_t tourCols = 8;
    int32_t tourRows = 8;
    uint32_t timeBudget = TimeBudget; // milliseconds for the heuristic search
    uint64_t entered = 0;             // squares entered since prepareRun

    // Free board squares by their degree, kept by visitSquare/unvisitSquare for the gap test.
    std::array<int32_t, 9> freeWithDegree{};

    int32_t moveNumberAt(int col, int row) const { return moveNumber(col, row); }
    uint8_t degree(TourPos p) const { return tourBoard(p).degree; }
    bool visited(TourPos p) const { return tourBoard(p).visited; }
};

struct KnightMove {
    bool valid = false;
    TourPos next;
};

// Step i (1..8) from pos, a board square: the target, valid when it is a free board square.
inline KnightMove knightStep(const TourRun& run, TourPos pos, int i) {
    const TourPos next(pos.col + knightDx[i], pos.row + knightDy[i]);
    return {!run.tourBoard(next).visited, next};
}

// Clears the path and sets every degree for a board of run.tourCols x run.tourRows; depth := 0.
void initTourBoard(TourRun& run);

// Puts the free board square pos on the path as square number depth + 1.
void visitSquare(TourRun& run, TourPos pos);

// Takes back the latest visitSquare not yet taken back; pos must be its square.
void unvisitSquare(TourRun& run, TourPos pos);

} // namespace knight
