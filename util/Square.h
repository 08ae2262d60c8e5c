// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <string>

// A square of a board as the user counts it: col from 1 (the left column, labelled "A"), row
// from 1 (the top row). The numbers left of the board count up from the bottom, so row r of a
// board with `rows` rows is labelled rows + 1 - r.
struct Square {
    int8_t col = 1;
    int8_t row = 1;

    constexpr Square() = default;
    constexpr Square(int c, int r) : col(static_cast<int8_t>(c)), row(static_cast<int8_t>(r)) {}
    bool operator==(const Square&) const = default;

    constexpr bool onBoard(int cols, int rows) const {
        return col >= 1 && col <= cols && row >= 1 && row <= rows;
    }

    // The letter below the square's column and the number left of its row.
    constexpr char columnLetter() const { return static_cast<char>('A' + col - 1); }
    constexpr int rowLabel(int rows) const { return rows + 1 - row; }

    // The square as the labels name it, such as "C5".
    std::string text(int rows) const { return columnLetter() + std::to_string(rowLabel(rows)); }
};
// The tour searches copy a square at every step.
static_assert(sizeof(Square) == 2);

// The eight knight steps, indexed 1..8 (index 0 unused). The order decides which tour the
// searches find: clockwise on screen, starting just below the rightward horizontal.
inline constexpr std::array<int32_t, 9> knightDx{0, 2, 1, -1, -2, -2, -1, 1, 2};
inline constexpr std::array<int32_t, 9> knightDy{0, 1, 2, 2, 1, -1, -2, -2, -1};

// Up to eight squares a knight's move from one square.
struct KnightSquares {
    std::array<Square, 8> squares;
    int count = 0;

    const Square* begin() const { return squares.data(); }
    const Square* end() const { return squares.data() + count; }
};

// The knight's squares of sq that lie on a cols x rows board, in the order of the move table.
constexpr KnightSquares knightNeighbours(Square sq, int cols, int rows) {
    KnightSquares result;
    for (int i = 1; i <= 8; ++i) {
        const Square next(sq.col + knightDx[i], sq.row + knightDy[i]);
        if (next.onBoard(cols, rows)) result.squares[result.count++] = next;
    }
    return result;
}
