// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PlacementImages.h"

#include "queens/PlacementText.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace {

// Its eight images: the four turns of it and of its mirror image.
std::array<std::string, 8> images(const std::string& placement) {
    std::array<std::string, 8> all;
    all[0] = placement;
    all[4] = mirroredLeftRight(placement);
    for (size_t i = 1; i < 4; ++i) {
        all[i] = turnedQuarter(all[i - 1]);
        all[i + 4] = turnedQuarter(all[i + 3]);
    }
    return all;
}

// The first of its images in the table's order: the class's name.
std::string canonical(const std::string& placement) {
    const std::array<std::string, 8> all = images(placement);
    return *std::min_element(all.begin(), all.end());
}

} // namespace

std::string turnedQuarter(const std::string& placement) {
    const int n = static_cast<int>(placement.size());
    std::string turned(placement.size(), '?');
    // The queen in row r (from the top) and column c goes to row c and column n + 1 - r.
    for (int r = 1; r <= n; ++r) {
        const int c = columnOfChar(placement[size_t(r - 1)]);
        if (c < 1 || c > n) return placement;
        turned[size_t(c - 1)] = columnChar(n + 1 - r);
    }
    return turned;
}

std::string mirroredLeftRight(const std::string& placement) {
    const int n = static_cast<int>(placement.size());
    std::string mirrored = placement;
    for (char& ch : mirrored)
        if (const int c = columnOfChar(ch); c >= 1 && c <= n) ch = columnChar(n + 1 - c);
    return mirrored;
}

int classSize(const std::string& placement) {
    std::array<std::string, 8> all = images(placement);
    std::sort(all.begin(), all.end());
    return static_cast<int>(std::unique(all.begin(), all.end()) - all.begin());
}

std::vector<std::string> onePerClass(const std::vector<std::string>& placements) {
    std::unordered_set<std::string> seen;
    std::vector<std::string> first;
    for (const std::string& placement : placements)
        if (seen.insert(canonical(placement)).second) first.push_back(placement);
    return first;
}
