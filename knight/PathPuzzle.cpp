// SPDX-License-Identifier: GPL-3.0-or-later
#include "knight/PathPuzzle.h"

#include "knight/TourPath.h"

#include <algorithm>
#include <cstdlib>

namespace knight {

void PathPuzzle::start(int cols, int rows) {
    m_cols = std::clamp(cols, MinSide, MaxSide);
    m_rows = std::clamp(rows, MinSide, MaxSide);
    m_position = PathPosition();
    m_lastSquare.reset();
    m_history.clear();
}

PathPuzzle::Click PathPuzzle::click(Square sq) {
    if (!sq.onBoard(m_cols, m_rows)) return Click::OffBoard;
    const int taken = moveAt(sq);
    if (taken == 0 && !isCandidate(sq)) return Click::Unreachable;
    m_history.moved(m_position);
    if (taken == 0) {
        m_position.moves.set(sq, ++m_position.lastMove);
        m_lastSquare = sq;
        return Click::Taken;
    }
    // Every move from the clicked square's on is taken back.
    for (int r = 1; r <= m_rows; ++r)
        for (int c = 1; c <= m_cols; ++c)
            if (moveAt(Square(c, r)) >= taken) m_position.moves.set(Square(c, r), 0);
    m_position.lastMove = taken - 1;
    findLastSquare();
    return Click::TakenBack;
}

bool PathPuzzle::undo() {
    if (!m_history.undo(m_position)) return false;
    findLastSquare();
    return true;
}

bool PathPuzzle::redo() {
    if (!m_history.redo(m_position)) return false;
    findLastSquare();
    return true;
}

void PathPuzzle::setPosition(const PathPosition& position) {
    m_position = position;
    findLastSquare();
}

void PathPuzzle::findLastSquare() {
    m_lastSquare.reset();
    for (int r = 1; r <= m_rows && lastMove() > 0; ++r)
        for (int c = 1; c <= m_cols; ++c)
            if (moveAt(Square(c, r)) == lastMove()) m_lastSquare = Square(c, r);
}

bool PathPuzzle::isCandidate(Square sq) const {
    if (!sq.onBoard(m_cols, m_rows) || moveAt(sq) != 0) return false;
    if (lastMove() == 0) return true;
    if (!m_lastSquare) return false;
    const int dc = std::abs(sq.col - m_lastSquare->col), dr = std::abs(sq.row - m_lastSquare->row);
    return (dc == 1 && dr == 2) || (dc == 2 && dr == 1);
}

bool PathPuzzle::closedTour() const {
    return isClosedTour(path(), m_cols, m_rows);
}

std::vector<Square> PathPuzzle::candidates() const {
    std::vector<Square> found;
    for (int r = 1; r <= m_rows; ++r)
        for (int c = 1; c <= m_cols; ++c)
            if (isCandidate(Square(c, r))) found.emplace_back(c, r);
    return found;
}

std::vector<Square> PathPuzzle::path() const {
    std::vector<Square> squares(static_cast<size_t>(lastMove()));
    for (int r = 1; r <= m_rows; ++r)
        for (int c = 1; c <= m_cols; ++c)
            if (const int k = moveAt(Square(c, r)); k > 0 && k <= lastMove())
                squares[static_cast<size_t>(k - 1)] = Square(c, r);
    return squares;
}

bool PathPuzzle::deadEnd() const {
    return lastMove() > 0 && !complete() && !nextCandidate(Square(1, 1));
}

int PathPuzzle::onwardCount(Square sq) const {
    int count = 0;
    for (const Square next : knightNeighbours(sq, m_cols, m_rows))
        if (moveAt(next) == 0) ++count;
    return count;
}

std::optional<Square> PathPuzzle::nextCandidate(Square sq) const {
    const int squares = m_cols * m_rows;
    const int at = (sq.row - 1) * m_cols + (sq.col - 1);
    for (int step = 1; step <= squares; ++step) {
        const int i = (at + step) % squares;
        const Square next(i % m_cols + 1, i / m_cols + 1);
        if (isCandidate(next)) return next;
    }
    return std::nullopt;
}

PathHint PathPuzzle::hint(uint32_t budgetMs, TourHooks& hooks) {
    const PathHint found = pathHint(path(), m_cols, m_rows, budgetMs, hooks);
    m_history.hinted(found.outcome == PathHint::Found ? std::optional(found.square) : std::nullopt,
                     m_position);
    return found;
}

} // namespace knight
