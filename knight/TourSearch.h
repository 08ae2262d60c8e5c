// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "knight/TourModel.h"

#include <array>
#include <cstdint>

namespace knight {

constexpr int32_t StatsInterval = 10000; // moves taken back between two statistics lines

// Why the exhaustive search's gap test ends a branch on the square it has just entered: a free
// square without a free neighbour (Unreachable) or three with only one (TooManyEnds). squares:
// those free squares, the first ones in reading order (from the top row, each row from the
// left). (A square the search enters always has a free neighbour left: it had one when the gap
// test passed on the square before, so the search meets no other dead end.)
struct BranchCut {
    enum Kind { Unreachable, TooManyEnds };
    Kind kind = Unreachable;
    std::array<TourPos, 3> squares{};
    int count = 0;
};

// What a search needs from its surroundings: the window, the command-line tool or a test.
class TourHooks {
public:
    virtual ~TourHooks() = default;
    virtual uint32_t ticks() = 0;                // millisecond tick counter
    virtual void enterSquare() {}                // the exhaustive search enters a square
    virtual bool animationOn() { return false; } // read at every square entered
    // The square pos has just been entered, while animationOn() holds.
    virtual void animateEntry(const TourRun& /*run*/, TourPos /*pos*/) {}
    virtual void processMessages() {}                 // let the platform handle its events
    virtual bool stopRequested() { return false; }    // read after every processMessages
    virtual void drawStats(const TourRun& /*run*/) {} // the statistics line
    // Read once, when the exhaustive search starts: whether it tells why the gap test ends its
    // branches (branchCut). The search stays the same search.
    virtual bool traced() { return false; }
    // Traced search: the branch ends on pos, the square entered last, for that reason.
    virtual void branchCut(const TourRun& /*run*/, TourPos /*pos*/, const BranchCut& /*cut*/) {}
};

// The valid moves from pos by rising degree; among equal degrees the later step comes first.
struct OrderedMoves {
    std::array<TourPos, 8> squares;
    int count = 0;
};
OrderedMoves orderMoves(const TourRun& run, TourPos pos);

// The k-th move (1..8) from pos in the heuristic order; invalid when there are fewer than k.
KnightMove orderedStep(const TourRun& run, TourPos pos, int k);

// True when the free squares show that the path cannot become a tour: a free square without
// a free neighbour (unless it is the last one left) or three with only one.
bool gapBlocked(const TourRun& run);

// Why gapBlocked(run) holds, with its squares.
BranchCut gapReason(const TourRun& run);

// The gap test followed by knightStep(pos, i).
KnightMove prunedStep(const TourRun& run, TourPos pos, int i);

// Enters pos as square d and searches on in the heuristic order until run.found, a dead end
// everywhere or run.timeBudget ms after run.searchTick. Calls nothing but hooks.ticks().
void heuristicSearch(TourRun& run, TourPos pos, uint16_t d, TourHooks& hooks);

// Enters pos as square d and searches on exhaustively in the order of the move table, pruned
// by the gap test, until run.found, every path tried, or a stop request.
void gapSearch(TourRun& run, TourPos pos, uint16_t d, TourHooks& hooks);

// A start value outside 1..side becomes 1.
int clampStart(int value, int side);

// Prepares run for a search of a cols x rows board from start, with now as the base of the time
// budget. Start values outside the board become 1; converted texts go through clampStart first,
// since a TourPos holds only small values. Leaves timeBudget alone.
void prepareRun(TourRun& run, int cols, int rows, TourPos start, uint32_t now);

// The search of a prepared run from run.startPos: gapSearch() when gapSearch, else
// heuristicSearch().
void searchTour(TourRun& run, bool gapSearch, TourHooks& hooks);

} // namespace knight
