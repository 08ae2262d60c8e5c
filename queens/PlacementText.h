// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "queens/Placement.h"

#include <cstddef>
#include <string>
#include <string_view>

// The text of a placement, as a person reads and types it: one character per row, top row
// first, giving the 1-based column of the row's queen ("1".."9", then "A".."G" for 10..16).

// The character that stands for the 1-based column c (1..16).
constexpr char columnChar(int c) {
    return static_cast<char>(c <= 9 ? '0' + c : 'A' + (c - 10));
}

// The 1-based column that ch stands for: 1..9 for "1".."9", 10..16 for "A".."G", 0 for any
// other character.
constexpr int columnOfChar(char ch) {
    if (ch >= '1' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'G') return ch - 'A' + 10;
    return 0;
}

namespace queens {

// The placement's text: the one form in which a person reads it (the list, the clipboard, the
// status line, the tool's output, the pages).
std::string placementText(const Placement& placement);

// A typed text read as a placement on the n x n board (n <= Placement::MaxRows). The first
// character that stands for no column, or for one beyond the board, is the fault, else a length
// other than n.
struct PlacementReading {
    enum class Fault { None, NoColumn, BeyondBoard, Length };
    Fault fault = Fault::None;
    size_t at = 0;       // where the faulty character starts (its first byte)
    Placement placement; // the text's placement; none with a fault
};
PlacementReading readPlacement(std::string_view text, int n);

} // namespace queens
