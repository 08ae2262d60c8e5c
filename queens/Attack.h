// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "queens/QueensSearch.h"
#include "util/Square.h"

#include <cstdint>
#include <optional>

namespace queens {

// A queen above a square that attacks it, and how.
struct Attack {
    Square by;
    Threat threat = Threat::Column;
};

// The nearest queen above sq (rows sq.row - 1 up to 1) that attacks it: rowBits[k - 1] holds the
// bit (1 << column - 1) of the queen in row k, 0 for none. With superQueens a knight's move
// attacks too. None when no queen above attacks sq.
constexpr std::optional<Attack> attackOn(const uint32_t* rowBits, Square sq, bool superQueens) {
    for (int row = sq.row - 1; row >= 1; --row) {
        const uint32_t bit = rowBits[row - 1];
        if (bit == 0) continue;
        const Square queen = squareOfRowBit(bit, row - 1);
        const int across = queen.col > sq.col ? queen.col - sq.col : sq.col - queen.col;
        const int down = sq.row - row;
        if (across == 0) return Attack{queen, Threat::Column};
        if (across == down) return Attack{queen, Threat::Diagonal};
        if (superQueens && across + down == 3) return Attack{queen, Threat::Knight};
    }
    return std::nullopt;
}

} // namespace queens
