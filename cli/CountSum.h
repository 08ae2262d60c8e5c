// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/CountOptions.h"

// acht-damen-cli count --sum: the results of a count's parts added up.
namespace cli {

// Reads the part files of options.files, adds them and writes the sum, as text or JSON; returns
// the exit status. Throws SumError (cli/PartFile.h) when the parts do not make one whole count.
int runSum(const CountOptions& options);

} // namespace cli
