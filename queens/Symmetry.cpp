// SPDX-License-Identifier: GPL-3.0-or-later
#include "queens/Symmetry.h"

#include <algorithm>
#include <set>
#include <utility>

namespace queens {

namespace {

// Each symmetry as first exchanging columns and rows (across the diagonal from the top left),
// then mirroring the columns (left and right) and the rows (top and bottom), in the order of the
// enumeration: a quarter turn clockwise, for one, takes the top row to the right column.
struct Steps {
    bool exchange;
    bool mirrorColumns;
    bool mirrorRows;
};
constexpr std::array<Steps, 8> StepsOf{{{false, false, false},
                                        {true, true, false},
                                        {false, true, true},
                                        {true, false, true},
                                        {false, true, false},
                                        {false, false, true},
                                        {true, false, false},
                                        {true, true, true}}};

} // namespace

Placement transformed(const Placement& placement, Symmetry symmetry) {
    const Steps steps = StepsOf[size_t(symmetry)];
    const int n = placement.size();
    // Where the columns are not 1..n each once, a queen may leave the board, and a row that no
    // queen reaches keeps column 1.
    Placement result = Placement::ofKey(0, n);
    for (int row = 1; row <= n; ++row) {
        int col = placement.column(row), toRow = row;
        if (steps.exchange) std::swap(col, toRow);
        if (steps.mirrorColumns) col = n + 1 - col;
        if (steps.mirrorRows) toRow = n + 1 - toRow;
        if (toRow >= 1 && toRow <= n && col >= 1 && col <= Placement::MaxRows)
            result.setColumn(toRow, col);
    }
    return result;
}

std::array<Placement, 8> images(const Placement& placement) {
    std::array<Placement, 8> result;
    for (size_t i = 0; i < AllSymmetries.size(); ++i)
        result[i] = transformed(placement, AllSymmetries[i]);
    return result;
}

Placement canonical(const Placement& placement) {
    const std::array<Placement, 8> all = images(placement);
    return *std::min_element(all.begin(), all.end());
}

bool isCanonical(const Placement& placement) {
    for (const Symmetry symmetry : AllSymmetries)
        if (transformed(placement, symmetry) < placement) return false;
    return true;
}

int classSize(const Placement& placement) {
    std::array<Placement, 8> all = images(placement);
    std::sort(all.begin(), all.end());
    return int(std::unique(all.begin(), all.end()) - all.begin());
}

std::vector<Placement> onePerClass(const std::vector<Placement>& placements) {
    std::set<Placement> seen;
    std::vector<Placement> result;
    for (const Placement& placement : placements)
        if (seen.insert(canonical(placement)).second) result.push_back(placement);
    return result;
}

} // namespace queens
