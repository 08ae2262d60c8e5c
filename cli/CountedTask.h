// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>

namespace cli {

// Called on the counting thread each time a task of a count with a checkpoint has been added to
// the checkpoint, with the number of tasks this run has added so far; does nothing. It stands
// alone in its own source file, so that a test can link a tool with a definition of its own
// instead (the linker then leaves the library's out) and stop a count at a known task.
void taskCounted(size_t countedThisRun);

} // namespace cli
