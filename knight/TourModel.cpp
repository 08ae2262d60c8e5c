// SPDX-License-Identifier: GPL-3.0-or-later
#include "knight/TourModel.h"

namespace knight {

void initTourBoard(TourRun& run) {
    // Marking the whole grid visited first, margin included, leaves just the board squares to be
    // freed below.
    for (TourCell& cell : run.tourBoard.cells)
        cell = TourCell{0, true};
    for (int col = 1; col <= run.tourCols; ++col)
        for (int row = 1; row <= run.tourRows; ++row)
            run.tourBoard(col, row).visited = false;

    run.freeWithDegree.fill(0);
    // Degrees need a second pass, because knightStep reads the visited flags of squares in later
    // columns and rows. On an empty 8 x 8 board the corner (1, 1) gets 2.
    for (int col = 1; col <= run.tourCols; ++col) {
        for (int row = 1; row <= run.tourRows; ++row) {
            uint8_t degree = 0;
            for (int i = 1; i <= 8; ++i)
                degree += knightStep(run, TourPos(col, row), i).valid ? 1 : 0;
            run.tourBoard(col, row).degree = degree;
            ++run.freeWithDegree[degree];
        }
    }
    // The move numbers are not touched here; prepareRun zeroes them before its call.
    run.depth = 0;
}

void visitSquare(TourRun& run, TourPos pos) {
    TourCell* const board = run.tourBoard.cells.data();
    const int index = gridIndex(pos.col, pos.row);
    ++run.depth;
    ++run.entered;
    board[index].visited = true;
    // The square leaves the count under its present degree, which then stays unchanged while it is
    // on the path; unvisitSquare counts it in again under that value.
    --run.freeWithDegree[board[index].degree];
    run.moveNumber.cells[index] = run.depth;
    for (int i = 1; i <= 8; ++i) {
        // The two-square margin keeps this index inside the array even from a corner, and
        // off-board squares are skipped as visited.
        TourCell& next = board[index + knightOffset[i]];
        if (!next.visited) {
            --run.freeWithDegree[next.degree];
            // This cannot drop below 0, since pos was free until now and counted in this degree.
            --next.degree;
            ++run.freeWithDegree[next.degree];
        }
    }
}

void unvisitSquare(TourRun& run, TourPos pos) {
    TourCell* const board = run.tourBoard.cells.data();
    const int index = gridIndex(pos.col, pos.row);
    --run.depth;
    board[index].visited = false;
    run.moveNumber.cells[index] = 0;
    for (int i = 1; i <= 8; ++i) {
        TourCell& next = board[index + knightOffset[i]];
        if (!next.visited) {
            --run.freeWithDegree[next.degree];
            ++next.degree;
            ++run.freeWithDegree[next.degree];
        }
    }
    // Under the bracket rule the free squares around pos are those of its visit, so the
    // degree it kept while on the path is exact again.
    ++run.freeWithDegree[board[index].degree];
}

} // namespace knight
