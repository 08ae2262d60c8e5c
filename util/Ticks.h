// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// Millisecond tick counter from a steady clock. It wraps around like any 32-bit counter:
// take differences in unsigned 32-bit arithmetic.
uint32_t monotonicMs();
