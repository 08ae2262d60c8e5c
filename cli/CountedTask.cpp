// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountedTask.h"

namespace cli {

void taskCounted(size_t /*countedThisRun*/) {}

} // namespace cli
