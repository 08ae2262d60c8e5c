// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The puzzle a program shows: each program is built for one of them.
enum class ProgramMode { Queens, KnightsTour };
