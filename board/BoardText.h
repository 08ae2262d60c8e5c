// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "board/Geometry.h"
#include "painting/Canvas.h"

// Texts on and around the boards.

// Where the labels stand: the row numbers start this far left of the board, the letters this
// far below it.
constexpr int RowNumbersLeft = 20;
constexpr int LettersBelow = 5;

// The letters below the board and the row numbers left of it (the bottom row is 1), without a
// background; the brush stays clear afterwards.
void drawBoardLabels(Canvas& canvas, const BoardOrigin& origin, int cols, int rows);

// Draws text centred on the square whose top-left corner is (x, y), in the current font.
void drawCentredText(Canvas& canvas, int x, int y, const QString& text);

// A move number or onward count as it stands on a square.
QString wholeNumberText(int value);
