// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/Arguments.h"
#include "counting/TourCount.h"

#include <cstdint>
#include <string>
#include <vector>

// What the command tours reads from its arguments, shared with the count spread over processes
// (acht-damen-tours-mpi), which takes the same.
namespace cli {

struct ToursOptions {
    int cols = 0;
    int rows = 0;
    counting::tours::TourKind kind = counting::tours::TourKind::Paths;
    bool directed = false;
    int fromCol = 0;
    int fromRow = 0;
    int threads = 0; // 0: one per core
    uint64_t memory = 0;
    bool json = false;
};

// The arguments of tours: COLS ROWS and its options.
Arguments toursArguments(const std::vector<std::string>& args);

// The options; throws the first bad argument as an ArgumentError.
ToursOptions parseToursOptions(Arguments& arguments);

// The board and what is counted, as messages name the count: "tours 8 8 --closed".
std::string toursCountName(const ToursOptions& options);

counting::tours::TourRequest toursRequest(const ToursOptions& options, int threads,
                                          uint64_t memoryLimit);

} // namespace cli
