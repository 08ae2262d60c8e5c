// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/Arguments.h"

#include <cstdint>
#include <string>
#include <vector>

// What acht-damen-cli count is asked to do: a count, the plan of its parts or the sum of them.
namespace cli {

struct CountOptions {
    int n = 0;
    bool superQueens = false;
    int threads = 0; // 0: one per core
    int part = 1;
    int parts = 1;
    bool json = false;
    bool sum = false;
    bool plan = false;      // only tell the fewest parts that fit
    uint64_t memory = 0;    // bytes; 0: what the process may use
    std::string checkpoint; // empty: none
    std::vector<std::string> files;
};

// The options of count's arguments; throws the ArgumentError of the first bad one typed.
CountOptions parseCountOptions(Arguments& arguments);

// The threads a count takes: those asked for, or by default one per core this process may run on.
int countThreads(const CountOptions& options);

} // namespace cli
