// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "queens/PlacementText.h"

#include <string>
#include <string_view>
#include <vector>

namespace queens {

// A placement of n queens on the n x n board as data: for each row, top row first, the 1-based
// column of its queen. Ordered as the table lists placements: by the column of row 1, then of
// row 2, and so on.
using Placement = std::vector<int>;

// The placement's text (one character per row, columnChar).
inline std::string placementText(const Placement& placement) {
    std::string text;
    text.reserve(placement.size());
    for (const int column : placement)
        text += columnChar(column);
    return text;
}

// The placement a text stands for; empty when a character stands for no column.
inline Placement placementOfText(std::string_view text) {
    Placement placement;
    placement.reserve(text.size());
    for (const char ch : text) {
        const int column = columnOfChar(ch);
        if (column == 0) return {};
        placement.push_back(column);
    }
    return placement;
}

} // namespace queens
