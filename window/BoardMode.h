// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Square.h"

class Canvas;
class QObject;

// The columns and rows of the board a mode shows.
struct BoardSize {
    int cols;
    int rows;
};

// What differs between the window's two modes, the queens and the knight's tour. TForm10 keeps
// the layout, the handlers, the shared state and the run/stop protocol, and hands each of these
// to the mode shown.
class BoardMode {
public:
    virtual ~BoardMode() = default;

    // When the window is shown: this mode's settings panel and board size.
    virtual void arrange() = 0;
    // The board the paint box shows now.
    virtual BoardSize boardSize() const = 0;
    // The board from the state alone, in an area of width x height pixels.
    virtual void paintBoard(Canvas& canvas, int width, int height) const = 0;
    // A click on the start button while the window is idle: the whole computation, to its end.
    virtual void runComputation() = 0;
    // A run of this mode starts (true) or has ended (false): locks what it keeps to itself.
    virtual void runStateChanged(bool /*running*/) {}
    // The puzzle has just been switched on.
    virtual void startPuzzle(QObject* sender) = 0;
    // A click on a board square while the puzzle is on.
    virtual void clickSquare(Square square) = 0;
    // A board-size control of this mode has changed.
    virtual void sizeChanged(QObject* sender) = 0;
};
