// SPDX-License-Identifier: GPL-3.0-or-later
#include "queens/PlacingPuzzle.h"

#include "queens/Completion.h"
#include "queens/Conflicts.h"

#include <algorithm>

namespace queens {

void PlacingPuzzle::start(int n) {
    m_n = std::clamp(n, MinBoardSize, MaxBoardSize);
    m_queens = QueenSet();
    m_history.clear();
}

bool PlacingPuzzle::toggle(Square sq) {
    if (!sq.onBoard(m_n, m_n)) return false;
    m_history.moved(m_queens);
    m_queens.toggle(sq);
    return true;
}

std::vector<Square> PlacingPuzzle::crosses() const {
    return conflictCrosses(m_queens, m_n, m_superQueens);
}

std::vector<Square> PlacingPuzzle::attacked() const {
    std::vector<Square> attacked = crosses();
    std::sort(attacked.begin(), attacked.end(),
              [](Square a, Square b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
    attacked.erase(std::unique(attacked.begin(), attacked.end()), attacked.end());
    return attacked;
}

std::optional<Placement> PlacingPuzzle::solvedPlacement() const {
    return queens::solvedPlacement(m_queens, m_n, m_superQueens);
}

std::optional<Square> PlacingPuzzle::hint() {
    const std::optional<Square> square = completingSquare(m_queens, m_n, m_superQueens);
    m_history.hinted(square, m_queens);
    return square;
}

} // namespace queens
