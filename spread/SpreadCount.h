// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/TourCount.h"

#include <mpi.h>

#include <cstddef>
#include <cstdint>
#include <functional>

// A count of knight's tours whose states are spread over the processes of an MPI communicator:
// each process owns the states whose hash falls to it (counting/TourShard.h). At every square
// the processes take on their states in rounds: each expands a run of its states, sends every
// state made to its owner in one MPI_Alltoallv, and merges what it receives into its tables;
// at the end of each round they agree by a collective whether to stop. A round's run is short
// enough that what one process receives stays within a bound fixed at the start, and that the
// rounds follow each other within a fraction of a second.
namespace spread {

struct SpreadRequest {
    counting::tours::TourRequest tours; // threads and memoryLimit per process
    // The most states one process receives in a round, and the most it sends.
    size_t roundStates = 1 << 20;
};

struct SpreadOutcome {
    counting::tours::TourOutcome outcome; // the count on process 0 only
    int signal = 0;                       // of a stop by a signal (on any process)
    bool failed = false;                  // an allocation or a thread failed on a process
    uint64_t largestBytes = 0;            // the most one process held, buffers included
    uint64_t summedBytes = 0;             // of each process's most
};

// The most bytes of the exchange's buffers on each of `processes` processes, for the estimate;
// keyWords: the words of a state's code (1, or 2 for lines of 9 to 12).
uint64_t bufferBytes(const SpreadRequest& request, int processes, int keyWords);

// Counts on every process of comm together. Process 0's watch sees the progress of the whole
// count about every round (the states and bytes summed over the processes); every process's
// signal() tells the signal that stops it, 0 while there is none, and the stop is agreed at the
// end of the round. What fails on a process (std::bad_alloc, a thread that does not start) ends
// the count on all, as failed. Beyond request.tours.memoryLimit (tables and buffers) a process
// ends the count with TourEnd::OutOfMemory.
SpreadOutcome countSpread(const SpreadRequest& request, MPI_Comm comm,
                          const std::function<int()>& signal,
                          const counting::tours::TourWatch& watch);

} // namespace spread
