// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "board/BoardView.h"
#include "board/Geometry.h"
#include "painting/Canvas.h"

// The queens board: squares, labels and, while the placing puzzle is on, its queens and crosses.
void paintQueensBoard(Canvas& canvas, int width, int height, const BoardView& view);

// Repaints square sq of an n x n board as the board shows it, without a token.
void paintQueensSquare(Canvas& canvas, const BoardOrigin& origin, Square sq, int n);
// Draws the queen token matching the colour of square sq.
void drawQueenToken(Canvas& canvas, const BoardOrigin& origin, Square sq, int n,
                    const ScalablePicture& tokenSilver, const ScalablePicture& tokenWhite);

// Crosses out in red every puzzle queen that another one attacks.
void markConflicts(Canvas& canvas, const BoardOrigin& origin, const BoardView& view);
// The red cross over square sq, with the current pen.
void drawCross(Canvas& canvas, const BoardOrigin& origin, Square sq);
