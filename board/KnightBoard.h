// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "board/BoardView.h"
#include "board/Geometry.h"
#include "painting/Canvas.h"

// The knight's tour board: texture, white light squares, labels and, while the path puzzle is
// on, its candidates (red disks, optionally with their onward moves) and move numbers.
void paintKnightBoard(Canvas& canvas, int width, int height, const BoardView& view);

// Fills square sq with its colour as the knight board shows it, outline included.
void paintKnightSquare(Canvas& canvas, const BoardOrigin& origin, Square sq, int boardCols,
                       const QImage& texture);
