// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/Matcher.h"

#include <atomic>
#include <cstdint>
#include <vector>

// Counting queen placements by meeting in the middle. Every column holds one queen, so the
// west half of the board (its left n / 2 columns) holds n / 2 queens in n / 2 rows, and the east
// half the others. For each choice of the rows whose queen stands in the east, the counter lists
// the half placements of each half once, as the sets of diagonals they occupy, and counts the
// pairs of a west and an east half whose sets do not meet: each such pair is one placement. On a
// board of odd size the queen of the middle column is set first, in each row the east half leaves,
// and the halves are the columns left and right of it.
//
// Top and bottom swapped, and left and right swapped, turn one choice of east rows into another
// with as many placements: of the up to four choices so related only the smallest is counted,
// times their number.
namespace counting::halves {

// The smallest board the counter takes: below it the halves hold too few queens to pay.
constexpr int MinSize = 4;
// Above it the quarters' tables outgrow any ordinary memory (about 18 GB at 25).
constexpr int MaxSize = 25;

// Choices of east rows numbered first ... first + count - 1, in the order of the row sets as
// numbers (bit r for row r).
struct ChoiceRange {
    uint64_t first = 0;
    uint64_t count = 0;
};

// About how many bytes counting the n by n board takes at its peak with the given threads.
uint64_t memoryBytes(int n, int threads);

// How many choices of the n / 2 east rows there are: n choose n / 2. On a board of odd size each
// choice goes with every row it leaves for the middle queen.
uint64_t choiceCount(int n);

// All placements of the n by n board (MinSize <= n <= MaxSize) whose choice of east rows lies in
// the range, where the choices that another one's reflection stands for count as many times.
// Adding the ranges of all choices gives the number of all placements. Returns early, with a
// meaningless number, once stop becomes true.
int64_t countRange(int n, const ChoiceRange& range, const std::atomic<bool>* stop = nullptr);

// The pairs of a stored and an asked key that share no bit, counted with the chosen kernel the
// way a count of the n by n board counts them (the keys within that board's key length).
int64_t countDisjointPairs(int n, const std::vector<uint64_t>& stored,
                           const std::vector<uint64_t>& asked);

} // namespace counting::halves
