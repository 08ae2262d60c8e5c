// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/Counter.h"
#include "counting/HalfBoards.h"

#include <atomic>
#include <cstddef>
#include <utility>

// What the counter's own files share of its tasks.
namespace counting {

// Counts a task; a task by halves with the given tables, or with its own if there are none.
CountTally countTask(int n, bool superQueens, const CountTask& task, const halves::Tables* tables,
                     const std::atomic<bool>* stop);

// The tasks of part k of m by halves: the k-th of m runs of about as many tasks, as indices
// from ... to - 1 of the tasks.
std::pair<size_t, size_t> halvesPart(size_t tasks, int part, int parts);

} // namespace counting
