// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "board/BoardView.h"
#include "board/Geometry.h"
#include "painting/Canvas.h"
#include "queens/Placement.h"

#include <QRect>
#include <QString>

class TourDisplay;
namespace knight {
struct TourRun;
}

// What the window shows for a state, painted by the window and by acht-damen-cli render alike.
// The area functions paint on a fresh canvas over a white area of width x height pixels.

// The labels' font, which the boards' texts start from.
void prepareBoardCanvas(Canvas& canvas);

// The board from the state alone, as the window repaints it.
void paintQueensArea(Canvas& canvas, int width, int height, const BoardView& view);
void paintKnightArea(Canvas& canvas, int width, int height, const BoardView& view);

// A listed placement replayed over the n x n queens board: for each row, top row first, the
// token in its queen's column; a queen beyond the board's columns (and rows beyond the
// placement) leave the row empty.
void drawPlacement(Canvas& canvas, const BoardOrigin& origin, int n,
                   const queens::Placement& placement, const ScalablePicture& tokenSilver,
                   const ScalablePicture& tokenWhite);

// Over the freshly repainted board a tour run has ended on: its result and, after a gap search,
// the statistics line with the time until now.
void drawTourOutcome(TourDisplay& display, const knight::TourRun& run, bool gapSearch);
// The same with the time until now.
void drawTourOutcome(TourDisplay& display, const knight::TourRun& run, bool gapSearch,
                     uint32_t now);

// Whole pictures: the queens board with a replayed placement, and the tour board after a run
// that started at runTick (the board of view.boardCols x view.boardRows is the run's).
void paintReplayedPlacement(Canvas& canvas, int width, int height, const BoardView& view,
                            const queens::Placement& placement);
void paintTourAfterRun(Canvas& canvas, int width, int height, const BoardView& view,
                       const knight::TourRun& run, bool gapSearch, uint32_t runTick);

// The board of cols x rows squares in the area with its letters, numbers and a small margin.
QRect labelledBoardRect(int width, int height, int cols, int rows);
