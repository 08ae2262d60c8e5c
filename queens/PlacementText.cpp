// SPDX-License-Identifier: GPL-3.0-or-later
#include "queens/PlacementText.h"

std::string PlacementText(const int* queenCol, int n) {
    std::string text(static_cast<size_t>(n), ' ');
    for (int row = 1; row <= n; ++row)
        text[static_cast<size_t>(row - 1)] = ColumnChar(queenCol[row]);
    return text;
}

std::string MirrorPlacementText(const int* queenCol, int n) {
    std::string text(static_cast<size_t>(n), ' ');
    for (int row = 1; row <= n; ++row)
        text[static_cast<size_t>(row - 1)] = ColumnChar(n + 1 - queenCol[row]);
    return text;
}
