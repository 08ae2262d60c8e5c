#pragma once
#include "util/Square.h"

#include <QColor>

inline const QColor Silver(192, 192, 192);
inline const QColor Red(255, 0, 0);
inline const QColor Yellow(255, 255, 0);

// The light squares: white on both boards, where the others are silver (queens) or show the
// texture (knight's tour). On the square queens board this makes the bottom-left square always
// light.
constexpr bool SquareIsLight(Square sq, int cols) {
    return (sq.col + sq.row + cols) % 2 != 0;
}
