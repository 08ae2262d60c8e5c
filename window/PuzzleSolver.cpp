// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PuzzleSolver.h"

#include "window/Puzzle.h"

SolveResult solvePuzzle(Puzzle& puzzle, const std::function<bool(Square)>& afterMove) {
    SolveResult result;
    while (!puzzle.status().solved) {
        const PuzzleHint hint = puzzle.hint();
        // A hint's square always leads on; a move that changes nothing would repeat for ever.
        if (!hint.square || !puzzle.move(*hint.square)) {
            result.outcome = SolveResult::Stuck;
            result.text = hint.text;
            result.definite = !hint.outOfTime;
            return result;
        }
        ++result.moves;
        if (!afterMove(*hint.square)) {
            if (!puzzle.status().solved) result.outcome = SolveResult::Stopped;
            return result;
        }
    }
    return result;
}
