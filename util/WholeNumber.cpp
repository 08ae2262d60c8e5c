// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/WholeNumber.h"

std::optional<int32_t> parseWholeNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return std::nullopt;

    // Accumulate the magnitude in 64 bits and stop as soon as it leaves the 32-bit range,
    // so that any number of leading zeros and any length of digits are handled.
    constexpr int64_t limit = int64_t{1} << 31; // magnitude of the smallest value
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return std::nullopt;
    }
    if (negative) return static_cast<int32_t>(-magnitude);
    if (magnitude == limit) return std::nullopt;
    return static_cast<int32_t>(magnitude);
}
