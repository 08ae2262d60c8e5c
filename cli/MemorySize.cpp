// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/MemorySize.h"

#include "cli/Arguments.h"
#include "cli/Texts.h"

#include <cstddef>

namespace cli {
namespace {

// What a blank is: the white space of the C locale, as before.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The steps of a unit letter: 0 for none, 1 for k, ... 4 for T; -1 for no unit letter.
int unitSteps(char c) {
    switch (c) {
    case 'k':
    case 'K':
        return 1;
    case 'm':
    case 'M':
        return 2;
    case 'g':
    case 'G':
        return 3;
    case 't':
    case 'T':
        return 4;
    default:
        return -1;
    }
}

// The parts of a size as written, each a view into the text.
struct SizeText {
    std::string_view whole;    // at least one digit
    std::string_view fraction; // the digits after the decimal point, if any
    int steps = 0;             // of the unit, 0 to 4
    bool binary = false;       // 1024 per step
};

// Splits the text, or false when it is no size by its form.
bool splitSize(std::string_view text, SizeText& size) {
    size_t pos = 0;
    const auto skipBlanks = [&] {
        while (pos < text.size() && isBlank(text[pos]))
            ++pos;
    };
    const auto digits = [&] {
        const size_t start = pos;
        while (pos < text.size() && isDigit(text[pos]))
            ++pos;
        return text.substr(start, pos - start);
    };
    skipBlanks();
    size.whole = digits();
    if (size.whole.empty()) return false;
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        ++pos;
        size.fraction = digits();
        if (size.fraction.empty()) return false;
    }
    skipBlanks();
    if (pos < text.size() && unitSteps(text[pos]) > 0) {
        size.steps = unitSteps(text[pos++]);
        if (pos < text.size() && text[pos] == 'i') {
            size.binary = true;
            ++pos;
        }
    }
    if (pos < text.size() && (text[pos] == 'b' || text[pos] == 'B')) ++pos;
    skipBlanks();
    return pos == text.size();
}

} // namespace

MemorySize readMemorySize(std::string_view text) {
    SizeText size;
    if (!splitSize(text, size)) return {};
    uint64_t unit = 1;
    for (int i = 0; i < size.steps; ++i)
        unit *= size.binary ? 1024 : 1000;
    // The whole part, stopped as soon as it exceeds what any unit allows.
    uint64_t whole = 0;
    for (const char c : size.whole) {
        const uint64_t digit = uint64_t(c - '0');
        if (whole > (MaxMemorySize - digit) / 10) return {MemorySize::TooLarge};
        whole = whole * 10 + digit;
    }
    if (whole > MaxMemorySize / unit) return {MemorySize::TooLarge};
    // The decimal part's bytes, rounded down exactly: from its last digit to its first, each
    // step divides by ten, and floor((a + floor(b / 10)) / 10) = floor((10a + b) / 100).
    // unit is at most 10^12, so digit * unit + carry stays far below 2^64.
    uint64_t carry = 0;
    for (size_t i = size.fraction.size(); i-- > 0;)
        carry = (uint64_t(size.fraction[i] - '0') * unit + carry) / 10;
    const uint64_t bytes = whole * unit;
    if (carry > MaxMemorySize - bytes) return {MemorySize::TooLarge};
    if (bytes + carry == 0) return {};
    return {MemorySize::Valid, bytes + carry};
}

uint64_t memorySizeArgument(const std::string& text) {
    const MemorySize size = readMemorySize(text);
    if (size.status == MemorySize::TooLarge)
        throw ArgumentError(
            fill(translate("cli", "Speichergröße %1 ist zu groß (höchstens %2 Bytes)"),
                 {quoted(text), std::to_string(MaxMemorySize)}));
    if (size.status == MemorySize::NotASize)
        throw ArgumentError(
            fill(translate("cli", "Speichergröße %1 ist keine Größe wie 8G, 512M oder 16GiB"),
                 {quoted(text)}));
    return size.bytes;
}

} // namespace cli
