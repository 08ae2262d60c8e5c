// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "queens/Placement.h"
#include "util/Square.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace queens {

constexpr int MinBoardSize = 4;
constexpr int MaxBoardSize = 16;
static_assert(MaxBoardSize <= Placement::MaxRows);
// The table takes a placement only while the count, raised for it, stays at or below this.
constexpr int32_t TableLimit = 100000;

// The square of the lowest bit of a row's bits (bit c: the 0-based column c) in the 0-based row r,
// as the animation hands its rows over.
constexpr Square squareOfRowBit(uint32_t bits, int r) {
    return Square(std::countr_zero(bits) + 1, r + 1);
}

// How a queen attacks a square of a row below it.
enum class Threat { Column, Diagonal, Knight };

// What a run needs from its surroundings (window, command-line tool, test).
class QueensHost {
public:
    virtual ~QueensHost() = default;
    // Millisecond tick counter (monotonicMs).
    virtual uint32_t ticks() = 0;
    // The yield check: process pending messages, then report whether the run has to stop.
    // Called on entering every row while the count is a multiple of 1000; once it has reported a
    // stop it must keep doing so until the run returns.
    virtual bool yieldStopped() { return false; }
    // "Animation", read afresh at every recorded placement.
    virtual bool animationOn() { return false; }
    // "Belegungstabelle", read afresh at every recorded placement while the table can still
    // take entries.
    virtual bool tableOn() { return true; }
    // Animation: repaint square sq plain.
    virtual void eraseSquare(Square /*sq*/) {}
    // Animation: draw the token on square sq.
    virtual void drawToken(Square /*sq*/) {}
    // Animation of one recorded placement. For each row r (0-based), placed[r] and shown[r] hold
    // the bit (1 << column) of the queen placed and of the token drawn last, 0 for none; rows
    // above `from` are unchanged. The default goes through the rows from the top and, in each
    // changed row, repaints the old square plain (eraseSquare) and draws the new token
    // (drawToken).
    virtual void drawPlacement(const uint32_t* placed, const uint32_t* shown, int from, int n);
    // Called after counting whenever the count is a multiple of 2000; elapsedMs = ticks() - start
    // tick, unsigned 32-bit.
    virtual void progress(int32_t /*solutionCount*/, uint32_t /*elapsedMs*/) {}
    // Read once, when the run starts: whether counted() follows the counting of every placement
    // (for a host that shows the count as it rises; the search itself needs none of it).
    virtual bool countsEachPlacement() { return false; }
    virtual void counted(int32_t /*solutionCount*/) {}

    // Read once, when the run starts: whether it reports every queen it places and takes away
    // (queenPlaced, queenRemoved) instead of its placements (drawPlacement). The first queen
    // stands in the left half of the top row only, since the mirror images are counted, not
    // searched. Count, table and progress stay as they are.
    virtual bool traced() { return false; }
    // Traced run: a queen placed on sq, or taken away from it; true stops the run.
    virtual bool queenPlaced(Square /*sq*/) { return false; }
    virtual bool queenRemoved(Square /*sq*/) { return false; }
    // Traced run: the search tried sq and found it attacked; by is the nearest queen above that
    // attacks it. True stops the run.
    virtual bool squareAttacked(Square /*sq*/, Square /*by*/, Threat /*threat*/) { return false; }
    // Traced run: every square of row (2..n) has been tried, some of them free (hadFree) or
    // none; the search goes back to the row above. True stops the run.
    virtual bool rowExhausted(int /*row*/, bool /*hadFree*/) { return false; }
};

struct QueensOutcome {
    int32_t solutionCount = 0;
    // The placements in the table's order, at most TableLimit of them.
    std::vector<Placement> table;
};

// One run on the n by n board (1 <= n <= MaxBoardSize): finds the placements with the first queen
// in the left half of the top row (and the middle column for odd n), counts each with its mirror
// image, animates and tables them through host, and returns the count and the sorted table.
// With superQueens, placements with two queens a knight's move apart are left out.
QueensOutcome runQueens(int n, bool superQueens, QueensHost& host);

} // namespace queens
