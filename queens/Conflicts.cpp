#include "queens/Conflicts.h"

namespace queens {
namespace {

// Diagonal numbers that cover the largest board with room to spare.
constexpr int FirstDiff = -16;
constexpr int LastDiff = 16;
constexpr int FirstSum = 0;
constexpr int LastSum = 33;

bool hasQueen(const Cells& cells, int c, int r) {
    return cells[c + 1][r + 1] == 1;
}

// Counts the queens met along one line and crosses every one after the first.
class LineScan {
public:
    LineScan(const Cells& cells, std::vector<Square>& crosses)
        : m_cells(cells), m_crosses(crosses) {}
    void startLine() { m_count = 0; }
    void visit(int c, int r) {
        if (!hasQueen(m_cells, c, r)) return;
        ++m_count;
        if (m_count > 1) m_crosses.push_back({c, r});
    }

private:
    const Cells& m_cells;
    std::vector<Square>& m_crosses;
    int m_count = 0;
};

} // namespace

std::vector<Square> ConflictCrosses(const Cells& cells, int n, bool superQueens) {
    std::vector<Square> crosses;
    LineScan scan(cells, crosses);

    for (int c = 0; c < n; ++c) { // columns, top to bottom
        scan.startLine();
        for (int r = 0; r < n; ++r)
            scan.visit(c, r);
    }
    for (int c = n - 1; c >= 0; --c) { // columns, bottom to top
        scan.startLine();
        for (int r = n - 1; r >= 0; --r)
            scan.visit(c, r);
    }
    for (int r = 0; r < n; ++r) { // rows, left to right
        scan.startLine();
        for (int c = 0; c < n; ++c)
            scan.visit(c, r);
    }
    for (int r = n - 1; r >= 0; --r) { // rows, right to left
        scan.startLine();
        for (int c = n - 1; c >= 0; --c)
            scan.visit(c, r);
    }
    // The diagonals hold one square per row, so walking the rows follows each from end to end.
    for (int d = FirstDiff; d <= LastDiff; ++d) { // falling diagonals, top to bottom
        scan.startLine();
        for (int r = 0; r < n; ++r)
            if (r + d >= 0 && r + d < n) scan.visit(r + d, r);
    }
    for (int d = FirstDiff; d <= LastDiff; ++d) { // falling diagonals, bottom to top
        scan.startLine();
        for (int r = n - 1; r >= 0; --r)
            if (r + d >= 0 && r + d < n) scan.visit(r + d, r);
    }
    for (int s = FirstSum; s <= LastSum; ++s) { // rising diagonals, top to bottom
        scan.startLine();
        for (int r = 0; r < n; ++r)
            if (s - r >= 0 && s - r < n) scan.visit(s - r, r);
    }
    for (int s = FirstSum; s <= LastSum; ++s) { // rising diagonals, bottom to top
        scan.startLine();
        for (int r = n - 1; r >= 0; --r)
            if (s - r >= 0 && s - r < n) scan.visit(s - r, r);
    }

    if (superQueens) {
        static constexpr int knightDc[8] = {1, 2, 2, 1, -1, -2, -2, -1};
        static constexpr int knightDr[8] = {-2, -1, 1, 2, 2, 1, -1, -2};
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                if (!hasQueen(cells, c, r)) continue;
                for (int k = 0; k < 8; ++k) {
                    const int kc = c + knightDc[k];
                    const int kr = r + knightDr[k];
                    if (kc >= 0 && kc < n && kr >= 0 && kr < n && hasQueen(cells, kc, kr)) {
                        crosses.push_back({c, r});
                        break;
                    }
                }
            }
        }
    }
    return crosses;
}

} // namespace queens
