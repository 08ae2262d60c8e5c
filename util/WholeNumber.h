// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The whole number a person typed: optional leading blanks, an optional sign, decimal digits,
// within the 32-bit range. Anything else gives no value.
std::optional<int32_t> parseWholeNumber(std::string_view text);
