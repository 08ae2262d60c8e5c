// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "queens/QueensSearch.h"
#include "util/Square.h"

#include <array>
#include <cstdint>
#include <vector>

namespace queens {

// The queens on a board of up to MaxBoardSize x MaxBoardSize squares, as the columns of each
// row that hold one. Squares off that board hold none and take none.
class QueenSet {
public:
    bool has(Square sq) const { return onGrid(sq) && (m_rows[sq.row - 1] >> (sq.col - 1) & 1u); }
    // Places a queen on an empty square, takes the one away that stands there.
    void toggle(Square sq) {
        if (onGrid(sq)) m_rows[sq.row - 1] ^= uint16_t(1u << (sq.col - 1));
    }
    void place(Square sq) {
        if (!has(sq)) toggle(sq);
    }
    // The columns of row r (1-based) that hold a queen: bit c - 1 for column c.
    uint32_t row(int r) const { return r >= 1 && r <= MaxBoardSize ? m_rows[r - 1] : 0u; }

    // The queens of the n x n board in reading order: rows from the top, each from the left.
    std::vector<Square> squares(int n) const {
        std::vector<Square> queens;
        for (int r = 1; r <= n && r <= MaxBoardSize; ++r)
            for (uint32_t bits = row(r) & columnsOf(n); bits; bits &= bits - 1)
                queens.push_back(squareOfRowBit(bits, r - 1));
        return queens;
    }

    bool operator==(const QueenSet&) const = default;

private:
    static bool onGrid(Square sq) { return sq.onBoard(MaxBoardSize, MaxBoardSize); }
    // The columns 1..n as bits.
    static uint32_t columnsOf(int n) { return n >= 32 ? ~0u : (1u << n) - 1; }

    std::array<uint16_t, MaxBoardSize> m_rows{};
};

} // namespace queens
