// SPDX-License-Identifier: GPL-3.0-or-later
#include "queens/Conflicts.h"

#include <array>

namespace queens {
namespace {

// Diagonal numbers that cover the largest board with room to spare.
constexpr int FirstDiff = -16;
constexpr int LastDiff = 16;
constexpr int FirstSum = 2;
constexpr int LastSum = 35;

// Counts the queens met along one line and crosses every one after the first.
class LineScan {
public:
    LineScan(const QueenSet& queens, std::vector<Square>& crosses)
        : m_queens(queens), m_crosses(crosses) {}
    void startLine() { m_count = 0; }
    void visit(int col, int row) {
        const Square sq(col, row);
        if (!m_queens.has(sq)) return;
        ++m_count;
        if (m_count > 1) m_crosses.push_back(sq);
    }

private:
    const QueenSet& m_queens;
    std::vector<Square>& m_crosses;
    int m_count = 0;
};

} // namespace

std::vector<Square> conflictCrosses(const QueenSet& queens, int n, bool superQueens) {
    std::vector<Square> crosses;
    LineScan scan(queens, crosses);

    for (int c = 1; c <= n; ++c) { // columns, top to bottom
        scan.startLine();
        for (int r = 1; r <= n; ++r)
            scan.visit(c, r);
    }
    for (int c = n; c >= 1; --c) { // columns, bottom to top
        scan.startLine();
        for (int r = n; r >= 1; --r)
            scan.visit(c, r);
    }
    for (int r = 1; r <= n; ++r) { // rows, left to right
        scan.startLine();
        for (int c = 1; c <= n; ++c)
            scan.visit(c, r);
    }
    for (int r = n; r >= 1; --r) { // rows, right to left
        scan.startLine();
        for (int c = n; c >= 1; --c)
            scan.visit(c, r);
    }
    // The diagonals hold one square per row, so walking the rows follows each from end to end.
    for (int d = FirstDiff; d <= LastDiff; ++d) { // falling diagonals, top to bottom
        scan.startLine();
        for (int r = 1; r <= n; ++r)
            if (r + d >= 1 && r + d <= n) scan.visit(r + d, r);
    }
    for (int d = FirstDiff; d <= LastDiff; ++d) { // falling diagonals, bottom to top
        scan.startLine();
        for (int r = n; r >= 1; --r)
            if (r + d >= 1 && r + d <= n) scan.visit(r + d, r);
    }
    for (int s = FirstSum; s <= LastSum; ++s) { // rising diagonals, top to bottom
        scan.startLine();
        for (int r = 1; r <= n; ++r)
            if (s - r >= 1 && s - r <= n) scan.visit(s - r, r);
    }
    for (int s = FirstSum; s <= LastSum; ++s) { // rising diagonals, bottom to top
        scan.startLine();
        for (int r = n; r >= 1; --r)
            if (s - r >= 1 && s - r <= n) scan.visit(s - r, r);
    }

    // A queen is crossed once however many of its knight squares hold a queen, so the order in
    // which they are looked at does not matter.
    if (superQueens) {
        for (int r = 1; r <= n; ++r) {
            for (int c = 1; c <= n; ++c) {
                const Square sq(c, r);
                if (!queens.has(sq)) continue;
                for (const Square other : knightNeighbours(sq, n, n)) {
                    if (queens.has(other)) {
                        crosses.push_back(sq);
                        break;
                    }
                }
            }
        }
    }
    return crosses;
}

std::optional<Placement> solvedPlacement(const QueenSet& queens, int n, bool superQueens) {
    // n queens with no two in one row stand one in each row.
    const std::vector<Square> squares = queens.squares(n);
    if (int(squares.size()) != n || !conflictCrosses(queens, n, superQueens).empty()) return {};
    Placement placement;
    for (const Square sq : squares)
        placement.append(sq.col);
    return placement;
}

} // namespace queens
