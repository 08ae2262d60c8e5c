// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "board/Geometry.h"
#include "painting/Canvas.h"

// What a search shows of its reasons on the board at a slower tempo, drawn over the squares.

// The square sq of an n x n queens board repainted with the light tint of a square that the
// queens set attack, outline included (a token goes on top of it).
void paintAttackedSquare(Canvas& canvas, const BoardOrigin& origin, Square sq, int n);
// The frame inside square sq that marks the square the search tries now.
void drawTriedFrame(Canvas& canvas, const BoardOrigin& origin, Square sq);
// A square the knight may go on to: the frame, and its onward moves centred in it, in the
// canvas's current font.
void drawCandidateMark(Canvas& canvas, const BoardOrigin& origin, Square sq, int onward);

// The colours, for tests and for other drawings that mean the same.
constexpr QRgb AttackedLightColour = qRgb(255, 214, 204);
constexpr QRgb AttackedSilverColour = qRgb(214, 170, 160);
constexpr QRgb TriedFrameColour = qRgb(0, 90, 220);
