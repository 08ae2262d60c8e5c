// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The size of --memory, read by hand: a plain scan, whatever the length of the text (a pattern
// matcher that recurses per character ends in a stack overflow on a long one).
namespace cli {

// The largest size taken, in bytes: 2^63 - 1, far beyond any machine.
constexpr uint64_t MaxMemorySize = UINT64_MAX / 2;

struct MemorySize {
    enum Status { Valid, NotASize, TooLarge } status = NotASize;
    uint64_t bytes = 0; // when Valid
};

// A size such as "8G", "512M", "16GiB", "1.5T" or "1,5 T": decimal digits, optionally a
// decimal part after '.' or ',' (read digit by digit, whatever the locale's decimal point), then
// optionally a unit k, M, G or T (either case; 1000 each step, with i 1024), optionally followed
// by B, or plain bytes with or without B. Blanks may stand before, between and after the number
// and the unit. Bytes are rounded down; less than one byte is no size, more than MaxMemorySize
// too large.
MemorySize readMemorySize(std::string_view text);

// readMemorySize, with an ArgumentError naming the text unless it is Valid.
uint64_t memorySizeArgument(const std::string& text);

} // namespace cli
