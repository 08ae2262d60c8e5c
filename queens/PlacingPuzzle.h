// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "queens/Placement.h"
#include "queens/QueenSet.h"
#include "util/PuzzleHistory.h"
#include "util/Square.h"

#include <optional>
#include <vector>

namespace queens {

// The placing puzzle on an n x n board: queens put on squares and taken away again, with undo
// and redo. A queen is attacked when another stands in its column, row or one of its diagonals
// (as Superdamen also when one stands a knight's move away); the puzzle is solved when n queens
// stand and none is attacked. More than n queens may stand.
class PlacingPuzzle {
public:
    explicit PlacingPuzzle(int n = 8) { start(n); }

    // An empty board of n x n squares (n clamped to MinBoardSize..MaxBoardSize): nothing to undo
    // or redo, no hint.
    void start(int n);
    void restart() { start(m_n); }
    int size() const { return m_n; }
    // Superdamen: knight contacts are attacks too. Takes effect at the next question.
    void setSuperQueens(bool on) { m_superQueens = on; }
    bool superQueens() const { return m_superQueens; }

    // A queen put on the board square sq, or the one there taken away; false (and nothing kept)
    // for a square off the board.
    bool toggle(Square sq);
    // The last move taken back, and made again; false when there is none.
    bool undo() { return m_history.undo(m_queens); }
    bool redo() { return m_history.redo(m_queens); }
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }

    const QueenSet& queens() const { return m_queens; }
    // The crosses over attacked queens in the order they are drawn: eight line scans, then the
    // knight contacts (see conflictCrosses); a queen crossed by several scans comes once per scan.
    std::vector<Square> crosses() const;
    // The attacked queens in reading order (rows from the top, each from the left), each once.
    std::vector<Square> attacked() const;
    // Solved: the placement the queens form, as the table of a run lists it; none while not
    // solved.
    std::optional<Placement> solvedPlacement() const;
    // A square where a queen leads on to a complete placement (see completingSquare), none when
    // nothing does; kept as the hint of the position as it stands.
    std::optional<Square> hint();
    // The hint's square while the queens are those it was given for.
    std::optional<Square> hintSquare() const { return m_history.hint(m_queens); }

private:
    int m_n = 8;
    bool m_superQueens = false;
    QueenSet m_queens;
    PuzzleHistory<QueenSet> m_history;
};

} // namespace queens
