// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/Counter.h"

#include <atomic>
#include <vector>

// The count by rows (see counting/Counter.h): its tasks and the search of one task.
namespace counting::rows {

// The tasks of the n by n board by rows, in the order countTasks gives them.
std::vector<CountTask> rowTasks(int n, bool superQueens);

// The placements that one task by rows meets, as countOneTask counts them; returns early, with a
// meaningless tally, once stop becomes true.
CountTally countRowTask(int n, bool superQueens, const CountTask& task,
                        const std::atomic<bool>& stop);

} // namespace counting::rows
