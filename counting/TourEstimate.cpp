// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/TourEstimate.h"

#include "counting/TourNeeds.h"
#include "counting/TourPlan.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace counting::tours {
namespace {

// The most states a count held, measured (bench/tours_run, docs/counting.md), by the length of
// the lines: for long sides of that length and on, up to where they stop growing (lines of 8:
// only 8 x 8 closed tours). Boards with an odd number of squares have no cycles and are not
// counted; they take their even neighbour's.
struct Measured {
    std::vector<double> cycles;
    std::vector<double> paths;
};

const std::vector<Measured>& measured() {
    static const std::vector<Measured> Table{
        {{1}, {1}},
        {{1}, {1}},
        {{1}, {1}},
        {{1, 2, 2, 2, 3, 3, 4, 4, 24, 24, 39, 39, 48, 48, 53},
         {1, 14, 27, 27, 28, 74, 74, 110, 141, 247, 247, 308, 308, 360, 360, 361}},
        {{15, 21, 21, 21, 29, 50, 59, 61},
         {329, 502, 502, 812, 1464, 1969, 2245, 2378, 2517, 2527, 2541}},
        {{95, 95, 2644, 2644, 9899, 9899, 13738, 13738, 13958},
         {3013, 5227, 16062, 53983, 76356, 111625, 111625, 130203, 130203, 130715, 130715, 130735}},
        {{4633, 46254, 111852, 249768, 325321, 358350, 362511, 363084, 363363, 363417},
         {192965, 916211, 1814433, 2850458, 3240999, 3478340, 3509733}},
        {{2570653, 2570653, 6916301, 6916301, 7325681, 7325681, 7325739},
         {14040535, 40185218, 42947088, 66495428}},
        {{73063491, 144227666, 187149251}, {}},
    };
    return Table;
}

// A table's value for a long side, or its last one beyond it, grown as the line before grew
// over the same stretch where the line before has values there.
double lookUp(const std::vector<Measured>& table, size_t line, int extra, bool cycles) {
    const std::vector<double>& values = cycles ? table[line].cycles : table[line].paths;
    if (static_cast<size_t>(extra) < values.size()) return values[static_cast<size_t>(extra)];
    const int last = static_cast<int>(values.size()) - 1;
    if (line == 0) return values.back();
    const double from = lookUp(table, line - 1, last, cycles);
    const double to = lookUp(table, line - 1, extra, cycles);
    return values.back() * std::max(1.0, to / from);
}

// The states of lines of `line` squares on a long side of `side`: measured, or grown from the
// two shorter lines on the same long side by the factor between them, and a fifth more (the
// factor grows with the lines: 23 from 6 to 7 on 8 x 8 closed tours, 28 from 7 to 8).
double statesAt(int line, int side, bool cycles) {
    const std::vector<Measured>& table = measured();
    if (static_cast<size_t>(line) < table.size()) {
        const Measured& lines = table[static_cast<size_t>(line)];
        if (!(cycles ? lines.cycles : lines.paths).empty())
            return lookUp(table, static_cast<size_t>(line), side - line, cycles);
    }
    const double shorter = statesAt(line - 1, side, cycles);
    const double grown = shorter * shorter / statesAt(line - 2, side, cycles) * 1.2;
    // No fewer than on a shorter long side.
    return side > line ? std::max(grown, statesAt(line, side - 1, cycles)) : grown;
}

} // namespace

double estimatedStates(int cols, int rows, TourKind kind) {
    return statesAt(std::min(cols, rows), std::max(cols, rows), kind == TourKind::Cycles);
}

uint64_t estimatedBytes(const TourRequest& request) {
    return estimatedBytes(request, 1);
}

uint64_t estimatedBytes(const TourRequest& request, int shares) {
    const int line = std::min(request.cols, request.rows);
    const int lines = std::max(request.cols, request.rows);
    if (line > 12) return UINT64_MAX;
    const FrontierPlan plan = makePlan(request.cols, request.rows, request.kind);
    if (plan.maxSlots > MaxSlots) return UINT64_MAX;
    // An entry: the state's code and its count, of 128 bits where the counts might outgrow 64
    // (the tables of 7 x 12 did, those of 8 x 8 not). The tables fill to between five eighths and
    // four fifths, while the packed tables of the square before are given back as they are
    // taken: at the peak, the entries and about half as much again.
    const bool wide = request.kind == TourKind::Cycles ? lines > 10 : lines > 8;
    const double entry = (plan.maxSlots <= 16 ? 8.0 : 16.0) + (wide ? 16.0 : 8.0);
    const double tables =
        estimatedStates(request.cols, request.rows, request.kind) * entry * 1.6 / shares;
    const double batches = request.threads * 2048.0 * 64 * (entry + 8);
    const double bytes = tables + batches +
                         static_cast<double>(TourNeeds::bytesFor(plan, request.kind)) +
                         static_cast<double>(lines) * 1e3 + 8e6;
    return bytes >= 1.8e19 ? UINT64_MAX : static_cast<uint64_t>(bytes);
}

} // namespace counting::tours
