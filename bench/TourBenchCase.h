// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The boards the tour benchmarks measure; the window's benchmark reuses them so that the figures
// compare.
struct TourBenchCase {
    int cols;
    int rows;
    int startCol;
    int startRow;
};

// The heuristic search runs into its 1000 ms budget here without finding a tour.
constexpr TourBenchCase HeuristicBudgetCase{4, 12, 1, 1};

// The exhaustive search finds a tour here after about ten million moves taken back, in about
// half a second without drawing.
constexpr TourBenchCase GapReferenceCase{5, 8, 1, 1};
