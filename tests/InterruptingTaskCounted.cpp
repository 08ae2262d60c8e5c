// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's step after each task added to a checkpoint, for the tool that test_cli_checkpoint
// links: it sends itself SIGINT, as Ctrl+C would, once this run has added as many tasks as
// ACHT_COUNT_INTERRUPT_AFTER_TASKS says, so that a test interrupts a count at a known point.
#include "cli/CountedTask.h"

#include <QtGlobal>

#include <csignal>

void cli::taskCounted(size_t countedThisRun) {
    static const int InterruptAfter =
        qEnvironmentVariableIntValue("ACHT_COUNT_INTERRUPT_AFTER_TASKS");
    if (countedThisRun == static_cast<size_t>(InterruptAfter)) std::raise(SIGINT);
}
