// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exhaustive knight's tour search with gap pruning, written out plainly as a reference for
// the program's search and for what the window draws of it. From each square the eight knight
// steps are tried in the order of the move table: clockwise on screen, starting just below the
// rightward horizontal. No step is tried from a square while a free square has no free knight
// square (unless it is the last free square) or three free squares have only one; free
// neighbours are counted afresh each time. A move whose search finds no tour is taken back.
#include <cstdint>
#include <functional>
#include <vector>

class LiteralTourSearch {
public:
    // A square entered: column and row from 1 (row 1 at the top), its number on the path, and
    // whether a move was taken back since the square entered before it.
    struct Entry {
        int col;
        int row;
        int depth;
        bool backtracked;
        bool operator==(const Entry&) const = default;
    };

    LiteralTourSearch(int cols, int rows)
        : m_cols(cols), m_rows(rows), m_number((cols + 1) * (rows + 1), 0) {}

    // Called for every square entered, and wherever the search lets messages be processed:
    // after each move's search returns, and when a square's search ends at a count of moves
    // taken back that is a multiple of 10000.
    std::function<void(const Entry&)> onEntry;
    std::function<void()> onYield;

    void run(int startCol, int startRow) { enter(startCol, startRow); }

    bool found = false;
    int64_t steps = 0; // moves taken back
    int depth = 0;     // squares on the path
    int number(int col, int row) const { return m_number[col * (m_rows + 1) + row]; }

private:
    static constexpr int StepX[8] = {2, 1, -1, -2, -2, -1, 1, 2};
    static constexpr int StepY[8] = {1, 2, 2, 1, -1, -2, -2, -1};

    int& at(int col, int row) { return m_number[col * (m_rows + 1) + row]; }
    bool isFree(int col, int row) const {
        return col >= 1 && col <= m_cols && row >= 1 && row <= m_rows && number(col, row) == 0;
    }
    int freeNeighbours(int col, int row) const {
        int count = 0;
        for (int i = 0; i < 8; ++i)
            count += isFree(col + StepX[i], row + StepY[i]) ? 1 : 0;
        return count;
    }
    bool gapBlocked() const {
        int without = 0, withOne = 0;
        for (int col = 1; col <= m_cols; ++col)
            for (int row = 1; row <= m_rows; ++row) {
                if (!isFree(col, row)) continue;
                const int n = freeNeighbours(col, row);
                without += n == 0 ? 1 : 0;
                withOne += n == 1 ? 1 : 0;
            }
        return (without > 0 && depth != m_cols * m_rows - 1) || withOne >= 3;
    }
    void yield() {
        if (onYield) onYield();
    }
    void enter(int col, int row) {
        at(col, row) = ++depth;
        if (onEntry) onEntry({col, row, depth, m_backtracked});
        m_backtracked = false;
        if (depth == m_cols * m_rows) {
            found = true;
        } else if (!gapBlocked()) {
            for (int i = 0; i < 8 && !found; ++i) {
                const int c = col + StepX[i], r = row + StepY[i];
                if (!isFree(c, r)) continue;
                enter(c, r);
                yield();
                if (found) continue;
                at(c, r) = 0;
                --depth;
                m_backtracked = true;
                ++steps;
            }
        }
        if (steps % 10000 == 0) yield();
    }

    const int m_cols;
    const int m_rows;
    std::vector<int> m_number; // per square its number on the path, 0 when free
    bool m_backtracked = false;
};
