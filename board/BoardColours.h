// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Square.h"

#include <QColor>

constexpr QRgb Silver = qRgb(192, 192, 192);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Yellow = qRgb(255, 255, 0);

// The light squares: white on both boards, where the others are silver (queens) or show the
// texture (knight's tour). On the square queens board this makes the bottom-left square always
// light.
constexpr bool squareIsLight(Square sq, int cols) {
    return (sq.col + sq.row + cols) % 2 != 0;
}
