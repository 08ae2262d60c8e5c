// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

// The row sets of a quarter of the board (a rectangle of height rows and width columns), and how
// many placements of up to one queen per row and column, no two attacking each other, each of
// them holds: what a quarter table of those row sets takes follows from it before it is built.
namespace counting::halves {

// By row set of a quarter (bit r for its row r): 1 for those a table is to hold.
using RowSets = std::vector<uint8_t>;

// Whether some row set of wanted (by row set, bit r for row r) begins with the given rows: those
// of rows 0 ... r - 1 at index (1 << r) | rows; at r = height, whether the set is wanted.
RowSets begunRows(int height, const RowSets& wanted);

// How many placements the quarter holds for each wanted row set (others: 0), counted by a thread
// per core; poll(share done) is called on this thread about ten times a second, if given.
std::vector<uint64_t> placementsByRows(int height, int width, const RowSets& wanted,
                                       const std::function<void(double share)>& poll = {});

} // namespace counting::halves
