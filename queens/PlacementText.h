// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The characters of a placement's text: one per row, top row first, giving the 1-based column
// of the row's queen ("1".."9", then "A".."G" for 10..16).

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
