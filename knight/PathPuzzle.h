// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "knight/PathCompletions.h"
#include "knight/PathHint.h"
#include "knight/TourModel.h"
#include "util/PuzzleHistory.h"
#include "util/Square.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace knight {

// The squares a path has taken on a board of up to MaxSide x MaxSide: per square the number of
// the move that took it, 0 where the path does not pass. Squares off that board hold 0.
class MoveGrid {
public:
    int at(Square sq) const { return onGrid(sq) ? m_moves[index(sq)] : 0; }
    void set(Square sq, int move) {
        if (onGrid(sq)) m_moves[index(sq)] = static_cast<uint16_t>(move);
    }
    bool operator==(const MoveGrid&) const = default;

private:
    static bool onGrid(Square sq) { return sq.onBoard(MaxSide, MaxSide); }
    static size_t index(Square sq) { return size_t((sq.row - 1) * MaxSide + sq.col - 1); }

    std::array<uint16_t, MaxSide * MaxSide> m_moves{};
};

// A position of the path puzzle: the squares taken and the number of the last move (0: none).
struct PathPosition {
    MoveGrid moves;
    int lastMove = 0;
    bool operator==(const PathPosition&) const = default;
};

// The knight path puzzle on a board of cols x rows squares: a path of knight moves built square
// by square, with undo and redo. Any square may be the first; after it, the candidates are the
// free squares a knight's move from the last one taken. A click on a taken square takes the
// path back to just before it. The path is complete when it has taken every square, and at a
// dead end when it is not complete and has no candidate.
class PathPuzzle {
public:
    PathPuzzle(int cols = 8, int rows = 8) { start(cols, rows); }

    // An empty path on a board of cols x rows squares (each clamped to MinSide..MaxSide):
    // every square a candidate, nothing to undo or redo, no hint.
    void start(int cols, int rows);
    void restart() { start(m_cols, m_rows); }
    int cols() const { return m_cols; }
    int rows() const { return m_rows; }

    // What a click on a square does: takes a candidate, takes the path back to just before a
    // taken square, or nothing on any other square (no knight's move reaches it, or it is off
    // the board). Every change is kept for undo.
    enum class Click { Taken, TakenBack, Unreachable, OffBoard };
    Click click(Square sq);
    // The last change taken back, and made again; false when there is none.
    bool undo();
    bool redo();
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }

    const PathPosition& position() const { return m_position; }
    // Puts position on the board as it is, without checking it is a path (a replayed position,
    // or a state no click reaches); the history stays as it is.
    void setPosition(const PathPosition& position);

    int lastMove() const { return m_position.lastMove; }
    // The number of the move that took sq, 0 for a square not on the path.
    int moveAt(Square sq) const { return m_position.moves.at(sq); }
    bool isCandidate(Square sq) const;
    // The candidates in reading order: rows from the top, each from the left.
    std::vector<Square> candidates() const;
    // The square of the last move; none before the first.
    std::optional<Square> lastSquare() const { return m_lastSquare; }
    // The squares of the path by move number, from the first.
    std::vector<Square> path() const;
    bool complete() const { return lastMove() == m_cols * m_rows; }
    // Complete, and its last square a knight's move from its first: a tour that can go round.
    bool closedTour() const;
    bool deadEnd() const;
    // The board's squares the path has not taken.
    int freeSquares() const { return m_cols * m_rows - lastMove(); }
    // The knight squares of sq on the board that the path has not taken.
    int onwardCount(Square sq) const;
    // The first candidate after sq in reading order, going round from the last square to the
    // first; sq itself only when it is the one candidate. None when there is no candidate.
    std::optional<Square> nextCandidate(Square sq) const;
    // The next square of a tour that completes the path (see pathHint), kept as the hint of the
    // position as it stands.
    PathHint hint(uint32_t budgetMs, TourHooks& hooks);
    // The hint's square while the path is the one it was given for.
    std::optional<Square> hintSquare() const { return m_history.hint(m_position); }
    // How many tours complete the path (see countCompletions).
    CompletionCount completions(uint32_t budgetMs, TourHooks& hooks) const {
        return countCompletions(path(), m_cols, m_rows, budgetMs, hooks);
    }

private:
    // The square of the last move, found again after the position has changed.
    void findLastSquare();

    int m_cols = 8;
    int m_rows = 8;
    PathPosition m_position;
    std::optional<Square> m_lastSquare;
    PuzzleHistory<PathPosition> m_history;
};

} // namespace knight
