#pragma once

// Where the board stands in the board area and which square a pixel belongs to. Every painter,
// animation and click mapping uses these, so the picture and the mouse always agree.
constexpr int SquareSize = 40;

struct BoardOrigin {
    int boardLeft;
    int boardTop;
};

// The board of cols x rows squares centred in an area of width x height pixels.
constexpr BoardOrigin BoardOriginFor(int width, int height, int cols, int rows) {
    return {(width - SquareSize * cols) / 2, (height - SquareSize * rows) / 2};
}

// Top-left corner of the square in 0-based column c and row r (its rectangle is 41 x 41,
// sharing its outline with the neighbours).
constexpr int SquareX(const BoardOrigin& o, int c) {
    return o.boardLeft + SquareSize * c;
}
constexpr int SquareY(const BoardOrigin& o, int r) {
    return o.boardTop + SquareSize * r;
}

// Top-left corner of a 25 x 25 token in the square.
constexpr int TokenOffset = 8;

// The 1-based square under pixel (x, y), or {0, 0} when the pixel is not on a square.
// A border line belongs to the square right of (below) it; the last border line is outside.
struct SquareHit {
    int column;
    int row;
    constexpr bool valid() const { return column > 0; }
};
constexpr SquareHit SquareAt(int x, int y, const BoardOrigin& o, int cols, int rows) {
    const int column = (x - o.boardLeft + SquareSize) / SquareSize; // truncates toward zero
    const int row = (y - o.boardTop + SquareSize) / SquareSize;
    if (column < 1 || column > cols || row < 1 || row > rows) return {0, 0};
    return {column, row};
}
