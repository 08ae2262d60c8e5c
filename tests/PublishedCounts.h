// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

// The published numbers of placements of n queens on the n x n board with no two attacking
// each other, indexed by n (index 0 unused). Tests check the searches and the counter against
// them.

// All placements (OEIS A000170), n = 1 .. 16.
inline constexpr std::array<int64_t, 17> QueensPlacements{
    0, 1, 0, 0, 2, 10, 4, 40, 92, 352, 724, 2680, 14200, 73712, 365596, 2279184, 14772512};

// The essentially different ones, counted once per class of the board's eight symmetries
// (OEIS A002562), n = 1 .. 16.
inline constexpr std::array<int64_t, 17> UniquePlacements{
    0, 1, 0, 0, 1, 2, 1, 6, 12, 46, 92, 341, 1787, 9233, 45752, 285053, 1846955};

// Placements of "Superdamen", which also may not stand a knight's move apart, n = 1 .. 14.
inline constexpr std::array<int64_t, 15> SuperQueensPlacements{0, 1, 0, 0,  0,   0,    0,   0,
                                                               0, 0, 4, 44, 156, 1876, 5180};
