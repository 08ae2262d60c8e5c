// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the window's run stands: none, searching, or asked to stop and still unwinding (no new
// run starts until it is idle again).
enum class RunState { Idle, Running, Stopping };
