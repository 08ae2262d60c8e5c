// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/TourPlan.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Counting knight's tours exactly, by a frontier count: the squares are taken one at a time
// (counting/TourPlan.h), and for each step the counter keeps every state of the frontier that
// can still become a tour, with the number of ways to reach it (counting/TourTransition.h);
// equal states are merged and their counts added. The count at the end is exact, in 128 bits;
// a count that would need more is told, never wrapped.
namespace counting::tours {

using Wide = unsigned __int128;

// The boards the tool takes; larger ones are refused by what they need.
constexpr int MinSide = 1;
constexpr int MaxSide = 18;

struct TourRequest {
    int cols = 8;
    int rows = 8;
    TourKind kind = TourKind::Paths;
    bool directed = false; // Paths: each path in both directions
    int startCol = 1;      // FromSquare: from the left, 1-based
    int startRow = 1;      // from the top
    int threads = 1;
    // The most bytes the tables may hold; a count that grows beyond stops, told as such. 0: no
    // bound.
    uint64_t memoryLimit = 0;
};

// How far a count is, for its progress line.
struct TourProgress {
    bool preparing = false;  // the sets of what the squares to come can give are being built
    size_t square = 0;       // squares taken
    size_t squares = 0;      // of the board
    uint64_t states = 0;     // before the square being taken
    uint64_t statesDone = 0; // of them, those taken on so far
    uint64_t bytes = 0;      // what the tables hold now
};

// Called on the calling thread about ten times a second while the count runs; returning true
// stops it.
using TourWatch = std::function<bool(const TourProgress&)>;

enum class TourEnd {
    Counted,
    Stopped,     // by the watch
    TooLarge,    // the count exceeds 128 bits
    OutOfMemory, // the tables grew beyond the request's memoryLimit
};

struct TourOutcome {
    Wide count = 0;
    TourEnd end = TourEnd::Counted;
    int threads = 1;         // the threads that counted: no more than the states keep busy
    bool wideCounts = false; // the counts of the states outgrew 64 bits on the way
    uint64_t peakStates = 0;
    uint64_t peakBytes = 0;
    std::vector<uint64_t> statesPerLine; // the most states within each line of the board
};

// Counts what the request asks for with up to request.threads worker threads (fewer where the
// board has few states: threads waiting for each other at every square would cost more). What fails
// on a worker (std::bad_alloc) or in starting one (std::system_error) stops the others and is
// thrown here.
TourOutcome countTours(const TourRequest& request, const TourWatch& watch = {});

// The plan of the request's board; for FromSquare the lines are taken from the end nearer the
// start square, so that it is taken early.
FrontierPlan planFor(const TourRequest& request);

// The count of a board that needs no states (one square; cycles on an odd number of squares,
// which have none), or nothing.
std::optional<Wide> countWithoutStates(const TourRequest& request);

// The count in decimal digits.
std::string decimalText(Wide count);

} // namespace counting::tours
