// SPDX-License-Identifier: GPL-3.0-or-later
#include "queens/PlacementText.h"

namespace queens {

std::string placementText(const Placement& placement) {
    std::string text(static_cast<size_t>(placement.size()), ' ');
    for (int row = 1; row <= placement.size(); ++row)
        text[static_cast<size_t>(row - 1)] = columnChar(placement.column(row));
    return text;
}

PlacementReading readPlacement(std::string_view text, int n) {
    using Fault = PlacementReading::Fault;
    Placement placement;
    // Every byte of a character beyond ASCII stands for no column, so its first one is the
    // fault, whatever follows it.
    for (size_t i = 0; i < text.size(); ++i) {
        const int column = columnOfChar(text[i]);
        if (column == 0) return {Fault::NoColumn, i, {}};
        if (column > n) return {Fault::BeyondBoard, i, {}};
        if (i < size_t(n)) placement.append(column);
    }
    if (text.size() != size_t(n)) return {Fault::Length, text.size(), {}};
    return {Fault::None, 0, placement};
}

} // namespace queens
