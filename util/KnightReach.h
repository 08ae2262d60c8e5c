// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// The columns of a row that are a knight's move from the queens of the two rows above it, as
// column bit masks: one row up two columns aside, two rows up one column aside.
constexpr uint32_t knightReach(uint32_t oneRowUp, uint32_t twoRowsUp) {
    return (oneRowUp << 2) | (oneRowUp >> 2) | (twoRowsUp << 1) | (twoRowsUp >> 1);
}
