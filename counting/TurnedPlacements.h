// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <cstdint>

// The placements that a turn of the board leaves as they are, which the count by halves needs
// for the essentially different ones (Burnside's lemma).
namespace counting::halves {

// The placements unchanged by a quarter turn of the board and those unchanged by a half turn
// (the first are among the second). With all placements they give the number of essentially
// different ones: (all + 2 * quarterTurn + halfTurn) / 8, as no placement of more than one
// queen is its own mirror image.
struct TurnedCounts {
    int64_t quarterTurn = 0;
    int64_t halfTurn = 0;
};
TurnedCounts countTurned(int n, const std::atomic<bool>* stop = nullptr);

} // namespace counting::halves
