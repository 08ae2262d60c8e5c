// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "queens/PlacementText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of a placement on the n by n board, as the window's table lists it: one character
// per row, top row first, giving the 1-based column of the row's queen.
// queenCol[1..n] holds the columns (index 0 unused); 1 <= n <= 16, 1 <= queenCol[k] <= n.
inline std::string placementText(const int* queenCol, int n) {
    std::string text(static_cast<size_t>(n), ' ');
    for (int row = 1; row <= n; ++row)
        text[static_cast<size_t>(row - 1)] = columnChar(queenCol[row]);
    return text;
}

// The text of the left-right mirror image of the same placement (column c becomes n + 1 - c).
inline std::string mirrorPlacementText(const int* queenCol, int n) {
    std::string text(static_cast<size_t>(n), ' ');
    for (int row = 1; row <= n; ++row)
        text[static_cast<size_t>(row - 1)] = columnChar(n + 1 - queenCol[row]);
    return text;
}

// The placements of a table as the texts the list shows.
inline std::vector<std::string> tableTexts(const std::vector<queens::Placement>& table) {
    std::vector<std::string> texts;
    for (const queens::Placement& placement : table)
        texts.push_back(queens::placementText(placement));
    return texts;
}

// A placing puzzle's solved placement as the status line writes it, empty for none.
inline std::string solvedText(const std::optional<queens::Placement>& solved) {
    return solved ? queens::placementText(*solved) : std::string();
}

// The placement a test's literal text stands for, one column per character, whatever the board.
inline queens::Placement placementOf(std::string_view text) {
    queens::Placement placement;
    for (const char ch : text)
        placement.append(columnOfChar(ch));
    return placement;
}
