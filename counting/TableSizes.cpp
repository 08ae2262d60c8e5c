// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/HalfBoards.h"

#include "counting/HalfBoardShape.h"
#include "counting/QuarterTable.h"
#include "counting/RowSetMarks.h"
#include "counting/RowSetPlacements.h"
#include "counting/SharedWork.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

// What a count by halves takes: the bytes of the quarters' tables for runs of choices, worked out
// before they are built, and the bytes of each counting thread's lists.
namespace counting::halves {
namespace {

// The same for every row set, counted once per quarter shape in a run.
const std::vector<uint64_t>& placementsOfEveryRowSet(int height, int width,
                                                     const std::function<void(double)>& poll = {}) {
    static std::mutex mutex;
    static std::map<std::pair<int, int>, std::vector<uint64_t>> counted;
    const std::lock_guard lock(mutex);
    std::vector<uint64_t>& counts = counted[{height, width}];
    if (counts.empty())
        counts = placementsByRows(height, width, RowSets(size_t{1} << height, 1), poll);
    return counts;
}

// The placements of whole quarters, as placementsByRows adds them up (for the quarters' width w
// from 2 on, of height w and w + 1).
constexpr std::array<std::array<uint64_t, 2>, 12> WholeQuarters{{
    {5, 9},
    {18, 37},
    {87, 185},
    {462, 1039},
    {2635, 6335},
    {16870, 42807},
    {118969, 316395},
    {915442, 2524999},
    {7535369, 21637115},
    {66807234, 198770307},
    {633443407, 1941720813},
    {6354135838, 20071706935},
}};

// What the tables for each run of choices take, in one pass over the choices; UINT64_MAX for a
// run whose table would hold more placements than a 32-bit index reaches.
std::vector<uint64_t> bytesOfRuns(const Shape& shape, const std::vector<ChoiceRange>& runs) {
    const int width = shape.width;
    const int southHeight = shape.n - width;
    // A whole count takes every row set: its bytes follow from the placements of whole quarters.
    const auto isWhole = [&](const ChoiceRange& run) {
        return run.first == 0 && run.count == choiceCount(shape.n);
    };
    // The placements of the row sets, of one run only its own (seconds where all of them take
    // minutes), of several runs all, counted once per board.
    std::vector<uint64_t> northOfRun;
    std::vector<uint64_t> southOfRun;
    const bool oneRun = runs.size() == 1 && !isWhole(runs[0]);
    if (oneRun) {
        const Wanted wanted = wantedRows(shape, runs);
        northOfRun = placementsByRows(width, width, wanted.north);
        if (shape.odd()) southOfRun = placementsByRows(southHeight, width, wanted.south);
    }
    const bool wholeOnly = std::all_of(runs.begin(), runs.end(), isWhole);
    static const std::vector<uint64_t> None;
    const std::vector<uint64_t>& north = oneRun      ? northOfRun
                                         : wholeOnly ? None
                                                     : placementsOfEveryRowSet(width, width);
    const std::vector<uint64_t>& south = oneRun      ? (shape.odd() ? southOfRun : northOfRun)
                                         : wholeOnly ? None
                                                     : placementsOfEveryRowSet(southHeight, width);
    const uint64_t perSet = (uint64_t{1} << width) * sizeof(uint32_t);
    // The starts' sentinels and the bookkeeping by row set.
    const uint64_t fixed =
        sizeof(uint32_t) + (uint64_t{1} << width) * (sizeof(uint32_t) + 2) +
        (shape.odd() ? sizeof(uint32_t) + (uint64_t{1} << southHeight) * (sizeof(uint32_t) + 2)
                     : 0);
    const auto& whole = WholeQuarters[static_cast<size_t>(width - 2)];
    const auto wholeBytes = [&] {
        const uint64_t northSets = uint64_t{1} << width;
        const uint64_t southSets = uint64_t{1} << southHeight;
        const uint64_t entries = whole[0] + (shape.odd() ? whole[1] : 0);
        return std::max(whole[0], shape.odd() ? whole[1] : 0) > UINT32_MAX
                   ? UINT64_MAX
                   : entries * sizeof(QuarterTable::Entry) +
                         (northSets + (shape.odd() ? southSets : 0)) * perSet + fixed;
    };
    // The runs are independent: a thread per core takes pieces of neighbouring runs, with marks
    // of its own.
    std::vector<uint64_t> bytes(runs.size());
    const size_t pieces = std::min<size_t>(runs.size(), 64 * coreCount());
    std::vector<RowSetMarks> marks(pieces > 1 ? std::min(coreCount(), pieces) : 1,
                                   RowSetMarks(shape));
    const auto piece = [&](size_t item, size_t worker) {
        for (size_t i = runs.size() * item / pieces; i < runs.size() * (item + 1) / pieces; ++i) {
            const ChoiceRange& run = runs[i];
            if (isWhole(run)) {
                bytes[i] = wholeBytes();
                continue;
            }
            marks[worker].nextRun();
            std::array<uint64_t, 2> entries{};
            uint64_t sets = 0;
            forChoices(shape, run, [&](uint32_t eastRows) {
                marks[worker].markChoice(eastRows, [&](bool isSouth, uint32_t rows) {
                    entries[isSouth] += (isSouth ? south : north)[rows];
                    ++sets;
                });
            });
            bytes[i] = std::max(entries[0], entries[1]) > UINT32_MAX
                           ? UINT64_MAX
                           : (entries[0] + entries[1]) * sizeof(QuarterTable::Entry) +
                                 sets * perSet + fixed;
        }
    };
    shareOut(pieces, pieces > 1 ? marks.size() : 0, piece);
    return bytes;
}

} // namespace

std::vector<uint64_t> tableBytes(int n, const std::vector<ChoiceRange>& runs) {
    assert(n >= MinSize && n <= MaxSize);
    return bytesOfRuns(Shape(n), runs);
}

void countRowSetPlacements(int n, const std::function<void(double share)>& poll) {
    assert(n >= MinSize && n <= MaxSize);
    const Shape shape(n);
    const auto& whole = WholeQuarters[static_cast<size_t>(shape.width - 2)];
    // The work follows the placements: the south quarter of an odd board has about three times
    // the north one's.
    const double northShare =
        shape.odd() ? static_cast<double>(whole[0]) / static_cast<double>(whole[0] + whole[1]) : 1;
    placementsOfEveryRowSet(shape.width, shape.width, [&](double share) {
        if (poll) poll(share * northShare);
    });
    if (!shape.odd()) return;
    placementsOfEveryRowSet(n - shape.width, shape.width, [&](double share) {
        if (poll) poll(northShare + share * (1 - northShare));
    });
}

uint64_t threadBytes(int n) {
    assert(n >= MinSize && n <= MaxSize);
    // The longest list of a half over all choices, and the longest of the shorter lists, which
    // are stored, by two sizes from 16 on (measured up to n = 20, at 22 on one in 512 of the
    // choices; beyond grown by 6.5 and 5 per two sizes, as from 18 to 20 and 20 to 22, and a
    // quarter more). A board of odd size has about the lists of the even one below it.
    static constexpr std::array<uint64_t, 6> Longest{2956,   17506,     114142,
                                                     725220, 5'900'000, 38'000'000};
    static constexpr std::array<uint64_t, 6> LongestStored{2120,   10422,     58304,
                                                           231472, 1'450'000, 9'000'000};
    const Shape shape(n);
    const size_t row = n < 16 ? 0 : static_cast<size_t>((n - 16) / 2);
    // The east and west lists and an odd board's kept one, each grown to up to twice its need.
    const uint64_t lists = 2 * (shape.odd() ? 3 : 2) * Longest[row] * sizeof(uint64_t);
    const uint64_t stored = std::min<uint64_t>(LongestStored[row], StoredPiece);
    const uint64_t asked = std::min<uint64_t>(Longest[row], AskedPiece);
    const uint64_t chunks = (static_cast<uint64_t>(shape.keyLength) + 6) / 7;
    // The matcher's sorted copy, tables and offsets, each grown to up to twice its need.
    const uint64_t matcher =
        2 * (stored * sizeof(uint64_t) + stored * 16 * chunks + asked * 2 * chunks);
    // The south quarter's placements of one set of columns, and room for the rest.
    return lists + matcher + (uint64_t{16} << 20);
}

} // namespace counting::halves
