// SPDX-License-Identifier: GPL-3.0-or-later
#include "queens/Symmetry.h"

#include <algorithm>
#include <set>

namespace queens {

namespace {

struct Place {
    int col;
    int row;
};

// Where the symmetry takes the square (col, row) of the n x n board.
Place image(Place p, int n, Symmetry symmetry) {
    const int c = p.col, r = p.row, cc = n + 1 - p.col, rr = n + 1 - p.row;
    switch (symmetry) {
    case Symmetry::Identity:
        return {c, r};
    case Symmetry::TurnQuarter:
        return {rr, c}; // the top row becomes the right column
    case Symmetry::TurnHalf:
        return {cc, rr};
    case Symmetry::TurnThreeQuarters:
        return {r, cc};
    case Symmetry::MirrorLeftRight:
        return {cc, r};
    case Symmetry::MirrorTopBottom:
        return {c, rr};
    case Symmetry::MirrorDiagonal:
        return {r, c};
    case Symmetry::MirrorAntiDiagonal:
        return {rr, cc};
    }
    return p;
}

} // namespace

Placement transformed(const Placement& placement, Symmetry symmetry) {
    const int n = int(placement.size());
    Placement result(placement.size(), 0);
    for (int row = 1; row <= n; ++row) {
        const Place to = image({placement[size_t(row - 1)], row}, n, symmetry);
        if (to.row >= 1 && to.row <= n) result[size_t(to.row - 1)] = to.col;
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

std::vector<std::string> onePerClass(const std::vector<std::string>& texts) {
    std::set<Placement> seen;
    std::vector<std::string> result;
    for (const std::string& text : texts) {
        const Placement placement = placementOfText(text);
        if (!placement.empty() && seen.insert(canonical(placement)).second) result.push_back(text);
    }
    return result;
}

} // namespace queens
