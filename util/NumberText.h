// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// Fixed-point text of value with at least width characters and the given decimals;
// trailing zeros (and then a trailing full stop) removed when decimals > 0; "-0" becomes "0".
std::string numberText(double value, int width, int decimals);
