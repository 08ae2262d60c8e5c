// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/RunWatch.h"
#include "cli/ToursOptions.h"
#include "counting/TourCount.h"

#include <cstdint>
#include <string>

// What the command tours says of a count: its progress line, its result and why it ended
// without one; shared with the count spread over processes.
namespace cli {

// The progress line on a terminal: the square being taken and the share of its states done,
// the states, the memory and the time gone. count names the count (toursCountName).
void showToursProgress(ProgressLine& line, const std::string& count,
                       const counting::tours::TourProgress& progress, double seconds);

// The result on stdout as text or JSON.
std::string toursResultText(const ToursOptions& options,
                            const counting::tours::TourOutcome& outcome, double seconds,
                            int threads);

// Why a count ended without a result, said on stderr; its exit status. budget is what the
// count's tables were allowed.
int reportToursEnd(const ToursOptions& options, const counting::tours::TourOutcome& outcome,
                   uint64_t budget);

// An allocation or a thread that failed, said on stderr; its exit status.
int reportToursNoMemory(const std::string& count, int threads);

} // namespace cli
