// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Square.h"

#include <QString>
#include <functional>

class Puzzle;

// How "Lösen" ended.
struct SolveResult {
    enum Outcome {
        Solved,  // the puzzle is solved now (it may have been already)
        Stuck,   // no move leads on from the position: text says why
        Stopped, // asked to stop between two moves
    };
    Outcome outcome = Solved;
    int moves = 0;        // the moves made, each one undo step of the puzzle
    QString text;         // with Stuck: what the hint said of the position where it stopped
    bool definite = true; // with Stuck: known to lead nowhere, not only out of the hint's time
};

// Completes the puzzle from its position as its hint's search finds a way: the hint's square
// taken, move by move, each as a click would take it (so each is one undo step). After each
// move, afterMove is told its square and answers whether to go on.
SolveResult solvePuzzle(Puzzle& puzzle, const std::function<bool(Square)>& afterMove);
