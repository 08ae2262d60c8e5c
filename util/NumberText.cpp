// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A decimal expansion, split at the decimal point.
struct Expansion {
    std::string whole;    // at least one digit
    std::string fraction; // any number of digits
};

std::string digitsOf(const char* begin, const char* end) {
    std::string digits;
    for (const char* p = begin; p != end; ++p)
        if (std::isdigit(static_cast<unsigned char>(*p))) digits += *p;
    return digits;
}

// The expansion of a finite magnitude, rounded at the 17th digit after its first digit (for
// magnitudes below 10 the first digit is the units digit, so that is the 17th decimal). This
// first rounding hides binary noise such as 0.1 + 0.2 before the cut to the decimals.
Expansion roundedExpansion(double magnitude) {
    Expansion e;
    // printf writes the C locale's decimal separator, which need not be a full stop:
    // take the digits only.
    char buffer[64];
    if (magnitude < 10.0) {
        std::snprintf(buffer, sizeof buffer, "%.17f", magnitude);
        const char* separator = buffer;
        while (std::isdigit(static_cast<unsigned char>(*separator)))
            ++separator;
        e.whole.assign(buffer, static_cast<size_t>(separator - buffer));
        e.fraction = digitsOf(separator, separator + std::strlen(separator));
        return e;
    }
    // 18 significant digits: d.ddddddddddddddddde+x
    std::snprintf(buffer, sizeof buffer, "%.17e", magnitude);
    const char* expMark = std::strchr(buffer, 'e');
    const std::string digits = digitsOf(buffer, expMark);
    const int exponent = std::atoi(expMark + 1);
    const size_t wholeLength = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= wholeLength) {
        e.whole = digits + std::string(wholeLength - digits.size(), '0');
    } else {
        e.whole = digits.substr(0, wholeLength);
        e.fraction = digits.substr(wholeLength);
    }
    return e;
}

// Cuts the expansion to the given decimals; a following digit of 5 or more raises the last
// kept digit, carrying as far as needed.
std::string fixedDigits(Expansion e, int decimals) {
    const size_t keep = static_cast<size_t>(decimals);
    const bool roundUp = e.fraction.size() > keep && e.fraction[keep] >= '5';
    e.fraction.resize(keep, '0');
    std::string digits = e.whole + e.fraction;
    if (roundUp) {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    const size_t wholeLength = digits.size() - keep;
    std::string text = digits.substr(0, wholeLength);
    if (keep > 0) text += '.' + digits.substr(wholeLength);
    return text;
}

} // namespace

std::string numberText(double value, int width, int decimals) {
    decimals = std::clamp(decimals, 0, 255);
    width = std::clamp(width, 0, 255);

    std::string text;
    if (std::isnan(value)) {
        text = "NAN";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-INF" : "INF";
    } else {
        text = fixedDigits(roundedExpansion(std::fabs(value)), decimals);
        // The sign stays even when the digits come out as zero; the "-0" rule below and the
        // trailing-zero removal decide what is finally shown.
        if (value < 0) text.insert(text.begin(), '-');
    }
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');

    if (decimals > 0) {
        while (text.size() > 1 && text.back() == '0')
            text.pop_back();
        if (text.size() > 1 && text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}
