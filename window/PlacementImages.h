// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// A placement's text (one character per row, top row first: the column of its queen) under the
// board's symmetries, as the window shows them.

// The placement turned clockwise by a quarter, as the board is seen.
std::string turnedQuarter(const std::string& placement);
// The placement mirrored across the board's vertical middle line.
std::string mirroredLeftRight(const std::string& placement);
// How many different placements the board's eight symmetries make of it: 8, 4 or 2 (1 for n = 1).
int classSize(const std::string& placement);
// Of the placements, the first of each class, in their order.
std::vector<std::string> onePerClass(const std::vector<std::string>& placements);
