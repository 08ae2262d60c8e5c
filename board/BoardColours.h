#pragma once
#include <QColor>

inline const QColor Silver(192, 192, 192);
inline const QColor Red(255, 0, 0);
inline const QColor Yellow(255, 255, 0);

// Queens board: the bottom-left square of an n x n board is always white.
constexpr bool QueensSquareIsWhite(int c, int r, int n) {
    return (c + r + n) % 2 != 0;
}
// Knight board: light squares are white, the others show the texture.
constexpr bool KnightSquareIsLight(int c, int r, int cols) {
    return (c + r + cols) % 2 != 0;
}
