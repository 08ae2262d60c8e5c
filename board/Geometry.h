// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Square.h"

#include <optional>

// Where the board stands in the board area and which square a pixel belongs to. Every painter,
// animation and click mapping uses these, so the picture and the mouse always agree.
constexpr int SquareSize = 40;

// The window's board area, left of its settings column: every picture of a board has this size.
constexpr int BoardAreaWidth = 838;
constexpr int BoardAreaHeight = 729;

struct BoardOrigin {
    int boardLeft;
    int boardTop;
};

// The board of cols x rows squares centred in an area of width x height pixels.
constexpr BoardOrigin boardOriginFor(int width, int height, int cols, int rows) {
    return {(width - SquareSize * cols) / 2, (height - SquareSize * rows) / 2};
}

// The grid line left of the 0-based column c and the one above the 0-based row r (c == cols
// and r == rows give the right and bottom edge).
constexpr int squareX(const BoardOrigin& o, int c) {
    return o.boardLeft + SquareSize * c;
}
constexpr int squareY(const BoardOrigin& o, int r) {
    return o.boardTop + SquareSize * r;
}

// Top-left corner of the square sq.
constexpr int squareLeft(const BoardOrigin& o, Square sq) {
    return squareX(o, sq.col - 1);
}
constexpr int squareTop(const BoardOrigin& o, Square sq) {
    return squareY(o, sq.row - 1);
}

// The rectangle of the square sq as Canvas::Rectangle takes it (right and bottom exclusive):
// 41 x 41 pixels, sharing its outline with the neighbours.
struct SquareBox {
    int left;
    int top;
    int right;
    int bottom;
};
constexpr SquareBox squareRect(const BoardOrigin& o, Square sq) {
    const int x = squareLeft(o, sq), y = squareTop(o, sq);
    return {x, y, x + SquareSize + 1, y + SquareSize + 1};
}

// Top-left corner of a 25 x 25 token in the square.
constexpr int TokenOffset = 8;

// The square under pixel (x, y), none when the pixel is not on a square. A border line belongs
// to the square right of (below) it; the last border line is outside.
constexpr std::optional<Square> squareAt(int x, int y, const BoardOrigin& o, int cols, int rows) {
    const int column = (x - o.boardLeft + SquareSize) / SquareSize; // truncates toward zero
    const int row = (y - o.boardTop + SquareSize) / SquareSize;
    if (column < 1 || column > cols || row < 1 || row > rows) return std::nullopt;
    return Square(column, row);
}
