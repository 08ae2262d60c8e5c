// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/CountOptions.h"

// A count of acht-damen-cli count, with its checkpoint if one is asked for.
namespace cli {

// Counts the options' part with the given threads under the signal watch, with a progress line
// on a terminal: continues from the checkpoint (if any), saves it at least once a minute, when
// stopped and at the end, and writes the result. Returns the exit status.
int runCount(const CountOptions& options, int threads);

} // namespace cli
