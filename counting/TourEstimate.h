// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/TourCount.h"

#include <cstdint>

// What a tour count will need, told before it starts, from the states that counts of the boards
// with lines of up to 8 squares held at their peak (measured, docs/counting.md), grown beyond
// them as they grew from one line length to the next.
namespace counting::tours {

// About the most states the count of the board holds at once.
double estimatedStates(int cols, int rows, TourKind kind);

// About the most bytes the request needs at once: its tables (with a margin for their load),
// the sets of needs and the threads' batches. UINT64_MAX when the frontier of the board outgrows
// the states' code (both sides longer than 12 squares) or the bytes outgrow 64 bits.
uint64_t estimatedBytes(const TourRequest& request);

// The same for one of `shares` processes that hold the states between them, each the states
// whose hash falls to it: its share of the tables, and the sets of needs and the batches whole.
uint64_t estimatedBytes(const TourRequest& request, int shares);

} // namespace counting::tours
