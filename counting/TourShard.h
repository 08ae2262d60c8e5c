// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/TourCount.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// One share of a tour count whose states are spread over several processes: the share holds the
// states whose hash falls to it. At every square it takes on its states a run at a time and hands
// the states they make to the caller as words, sorted by the share that owns each; the caller
// brings them to their owners (over MPI), and each owner adds what it receives to its tables.
// The step is the counter's own (counting/TourTransition.h, counting/TourStates.h), so a count
// in any number of shares is the count of countTours.
namespace counting::tours {

class TourShard {
public:
    // The share `share` (0-based) of `shares` of the request's count, with request.threads
    // threads. The sets of needs are built first, for the whole board; watch, called on the
    // calling thread about ten times a second while they are built (progress.preparing), stops
    // the building by returning true.
    TourShard(const TourRequest& request, int shares, int share, const TourWatch& watch = {});
    ~TourShard();
    TourShard(const TourShard&) = delete;
    TourShard& operator=(const TourShard&) = delete;

    // The building of the needs was stopped.
    bool stopped() const;

    size_t squares() const;
    // The square being taken: 0 to squares(); squares() once the board is done.
    size_t square() const;
    // The words of one state in a run of them: its code (one or two) and its count (one, two
    // once the counts are wide).
    int entryWords() const;
    // The states of this share before the square, and those of them taken on so far.
    uint64_t states() const;
    uint64_t statesDone() const;
    bool squareDone() const { return statesDone() == states(); }
    // What the tables hold now, and the most they have held.
    uint64_t bytes() const;
    uint64_t peakBytes() const;

    // Takes on further states of the square, appending each state they make to out[owner] (out
    // has one list per share, empty), until no list has room for what one more state makes
    // within `room` words (each list stays within it) or the square's states are all taken on.
    // At the last square they make no states, only completions.
    void expand(size_t room, std::vector<std::vector<uint64_t>>& out);
    // Adds states that expand made (of this share, from any share) to the tables after the square.
    void merge(const uint64_t* words, size_t entries);
    // Ends the square once every share has merged all its states: the tables after it become
    // those before the next. Returns the sum of this share's counts (UINT128_MAX where it
    // exceeds 128 bits).
    Wide nextSquare();

    // The counts are 64 bits until widen(), which every share must do between the same squares.
    bool wide() const;
    void widen();
    // Whether the counts after the next square might outgrow 64 bits, given the sum of all
    // shares' counts now.
    static bool mustWiden(Wide countsNow);

    // The completions of this share's states at the last square; whether a count exceeded its
    // type (128 bits, or 64 before widen()).
    Wide completions() const;
    bool tooLarge() const;

    struct Common;
    class Core;

private:
    std::unique_ptr<Common> m_common;
    std::unique_ptr<Core> m_core;
};

} // namespace counting::tours
