// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/HalfBoards.h"

#include "counting/HalfBoardShape.h"
#include "counting/KeyList.h"
#include "counting/Matcher.h"
#include "counting/QuarterTable.h"
#include "counting/RowSetMarks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

// The count in halves: the keys of each half listed from the quarters' tables, and the pairs of
// keys that share no diagonal.
namespace counting::halves {
namespace {

// The south quarter's placements for one set of columns, moved onto the board and keyed, those
// that attack a preset queen left out.
struct SouthPlacements {
    std::vector<uint32_t> shared; // the diagonals a north quarter's queen may share
    std::vector<uint64_t> keys;
};

// Lists the placements of one half: a queen in each of the given rows, in the columns
// firstColumn ... firstColumn + width - 1, one per column, attacking neither each other nor the
// queens in the preset masks, as their keys (see Shape::key), made of a placement of the north
// quarter and one of the south quarter that take the other columns. A key is made of the keys of
// its quarters' placements, as a key keeps bits where they are.
void listHalf(const Shape& shape, const Quarters& quarters, uint32_t rows, int firstColumn,
              uint64_t presetSums, uint64_t presetDiffs, SouthPlacements& south, KeyList& keys) {
    keys.clear();
    const int n = shape.n;
    const int width = shape.width;
    const uint32_t allColumns = (1u << width) - 1u;
    const uint32_t northRows = rows & allColumns; // the north quarter has width rows
    const uint32_t southRows = rows >> width;
    const int northSumShift = firstColumn;
    const int northDiffShift = firstColumn + n - quarters.north.height();
    const int southSumShift = width + firstColumn;
    const int southDiffShift = firstColumn;
    const int northQueens = std::popcount(northRows);
    // The quarters' queens can share only the sums firstColumn + width ... firstColumn +
    // 2 width - 2 and the diffs firstColumn + n - width ... firstColumn + n - 2: width - 1 of
    // each kind, tested at once in one word.
    const int sharedSumsFrom = firstColumn + width;
    const int sharedDiffsFrom = firstColumn + n - width;
    const uint64_t sharedMask = (uint64_t{1} << (width - 1)) - 1;
    const auto sharedOf = [&](uint64_t sums, uint64_t diffs) {
        return static_cast<uint32_t>((sums >> sharedSumsFrom & sharedMask) |
                                     (diffs >> sharedDiffsFrom & sharedMask) << (width - 1));
    };
    const QuarterTable::Entry* northEntries = quarters.north.entries();
    const uint32_t* northStarts = quarters.north.starts(northRows);
    const QuarterTable::Entry* southEntries = quarters.south().entries();
    const uint32_t* southStarts = quarters.south().starts(southRows);
    uint32_t columns = (1u << northQueens) - 1u;
    while (columns <= allColumns) {
        const QuarterTable::Entry* northBegin = northEntries + northStarts[columns];
        const QuarterTable::Entry* northEnd = northEntries + northStarts[columns + 1];
        const QuarterTable::Entry* southBegin = southEntries + southStarts[allColumns & ~columns];
        const QuarterTable::Entry* southEnd =
            southEntries + southStarts[(allColumns & ~columns) + 1];
        if (northBegin != northEnd && southBegin != southEnd) {
            south.shared.clear();
            south.keys.clear();
            for (const QuarterTable::Entry* entry = southBegin; entry != southEnd; ++entry) {
                const uint64_t sums = uint64_t{entry->sums} << southSumShift;
                const uint64_t diffs = uint64_t{entry->diffs} << southDiffShift;
                if ((sums & presetSums) | (diffs & presetDiffs)) continue;
                south.shared.push_back(sharedOf(sums, diffs));
                south.keys.push_back(shape.key(sums, diffs));
            }
            const size_t southCount = south.keys.size();
            const uint32_t* southShared = south.shared.data();
            const uint64_t* southKeys = south.keys.data();
            for (const QuarterTable::Entry* north = northBegin; north != northEnd; ++north) {
                const uint64_t sums = uint64_t{north->sums} << northSumShift;
                const uint64_t diffs = uint64_t{north->diffs} << northDiffShift;
                if ((sums & presetSums) | (diffs & presetDiffs)) continue;
                const uint64_t northKey = shape.key(sums, diffs);
                const uint32_t northShared = sharedOf(sums, diffs);
                uint64_t* out = keys.reserveMore(southCount);
                size_t written = 0;
                for (size_t i = 0; i < southCount; ++i) {
                    // Written always, kept only if the quarters do not attack each other.
                    out[written] = northKey | southKeys[i];
                    written += (northShared & southShared[i]) == 0;
                }
                keys.setSize(keys.size() + written);
            }
        }
        if (columns == 0) break;
        columns = nextSubset(columns);
    }
}

// What one thread keeps between choices, so that the lists grow once.
struct Scratch {
    KeyList east;
    KeyList kept; // of an odd board's east half, those the middle queen leaves
    KeyList west;
    SouthPlacements south;
    KeyMatcher matcher;
};

// The pairs of a key of stored and one of asked that share no bit.
int64_t countPairs(const Shape& shape, const KeyList& stored, const KeyList& asked,
                   KeyMatcher& matcher) {
    int64_t count = 0;
    for (size_t s = 0; s < stored.size(); s += StoredPiece) {
        matcher.store({stored.data() + s, std::min(StoredPiece, stored.size() - s)}, shape.keyBits,
                      shape.keyLength);
        for (size_t a = 0; a < asked.size(); a += AskedPiece)
            count += matcher.ask({asked.data() + a, std::min(AskedPiece, asked.size() - a)});
    }
    return count;
}

// The placements of a board of even size with the given east rows.
int64_t countEvenChoice(const Shape& shape, const Quarters& quarters, uint32_t eastRows,
                        Scratch& scratch) {
    const int n = shape.n;
    const uint32_t allRows = (1u << n) - 1u;
    listHalf(shape, quarters, eastRows, shape.eastStart, 0, 0, scratch.south, scratch.east);
    if (scratch.east.empty()) return 0;
    listHalf(shape, quarters, allRows & ~eastRows, 0, 0, 0, scratch.south, scratch.west);
    // The shorter list is stored, the longer one asks.
    const bool eastStored = scratch.east.size() <= scratch.west.size();
    return countPairs(shape, eastStored ? scratch.east : scratch.west,
                      eastStored ? scratch.west : scratch.east, scratch.matcher);
}

// The placements of a board of odd size with the given east rows, the middle queen in each other
// row in turn (where that choice stands for its reflections), times their number. The east half
// is listed once: what the middle queen attacks lies on diagonals that both halves can reach,
// so the keys the middle queen's key meets are left out for each of its rows.
int64_t countOddChoice(const Shape& shape, const Quarters& quarters, uint32_t eastRows,
                       Scratch& scratch) {
    const int n = shape.n;
    const uint32_t allRows = (1u << n) - 1u;
    std::array<int, MaxSize> copiesOf{};
    bool any = false;
    for (int m = 0; m < n; ++m) {
        if (eastRows >> m & 1u) continue;
        copiesOf[static_cast<size_t>(m)] = reflectionsStoodFor(shape, m, eastRows);
        any = any || copiesOf[static_cast<size_t>(m)] > 0;
    }
    if (!any) return 0;
    listHalf(shape, quarters, eastRows, shape.eastStart, 0, 0, scratch.south, scratch.east);
    if (scratch.east.empty()) return 0;
    int64_t total = 0;
    for (int m = 0; m < n; ++m) {
        const int copies = copiesOf[static_cast<size_t>(m)];
        if (copies == 0) continue;
        const uint64_t middleSum = shape.sumBit(m, shape.width);
        const uint64_t middleDiff = shape.diffBit(m, shape.width);
        // The east placements that the middle queen does not attack, for this row of it: the
        // others (often most) would only be matched in vain.
        const uint64_t middleKey = shape.key(middleSum, middleDiff);
        scratch.kept.clear();
        uint64_t* out = scratch.kept.reserveMore(scratch.east.size());
        size_t kept = 0;
        for (const uint64_t key : scratch.east) {
            out[kept] = key;
            kept += (key & middleKey) == 0;
        }
        scratch.kept.setSize(kept);
        if (kept == 0) continue;
        listHalf(shape, quarters, allRows & ~eastRows & ~(1u << m), 0, middleSum, middleDiff,
                 scratch.south, scratch.west);
        // The shorter list is stored, the longer one asks.
        const bool eastStored = scratch.kept.size() <= scratch.west.size();
        total += copies * countPairs(shape, eastStored ? scratch.kept : scratch.west,
                                     eastStored ? scratch.west : scratch.kept, scratch.matcher);
    }
    return total;
}

} // namespace

Tables::Tables(int n, const std::vector<ChoiceRange>& ranges, const std::atomic<bool>* stop)
    : m_n(n) {
    assert(n >= MinSize && n <= MaxSize);
    const Shape shape(n);
    m_quarters = std::make_unique<Quarters>(shape, wantedRows(shape, ranges), stop);
}

Tables::~Tables() = default;

bool Tables::stopped() const {
    return m_quarters->stopped();
}

uint64_t Tables::bytes() const {
    return m_quarters->north.bytes() + (Shape(m_n).odd() ? m_quarters->south().bytes() : 0);
}

int64_t countDisjointPairs(int n, const std::vector<uint64_t>& stored,
                           const std::vector<uint64_t>& asked) {
    assert(n >= MinSize && n <= MaxSize);
    const Shape shape(n);
    Scratch scratch;
    const auto fill = [](KeyList& list, const std::vector<uint64_t>& keys) {
        std::copy(keys.begin(), keys.end(), list.reserveMore(keys.size()));
        list.setSize(keys.size());
    };
    fill(scratch.east, stored);
    fill(scratch.west, asked);
    return countPairs(shape, scratch.east, scratch.west, scratch.matcher);
}

uint64_t choiceCount(int n) {
    return binomial(n - 1, n / 2);
}

int64_t countRange(const Tables& tables, const ChoiceRange& range, const std::atomic<bool>* stop) {
    const Shape shape(tables.n());
    if (range.count == 0) return 0;
    thread_local Scratch scratch;
    uint32_t eastRows = subsetOfRank(range.first, shape.width);
    int64_t total = 0;
    for (uint64_t i = 0; i < range.count; ++i, eastRows = nextSubset(eastRows)) {
        if (stop && stop->load(std::memory_order_relaxed)) return total;
        if (shape.odd()) {
            total += countOddChoice(shape, tables.quarters(), eastRows, scratch);
        } else if (const int copies = reflectionsStoodFor(shape, -1, eastRows)) {
            total += copies * countEvenChoice(shape, tables.quarters(), eastRows, scratch);
        }
    }
    return total;
}

int64_t countRange(int n, const ChoiceRange& range, const std::atomic<bool>* stop) {
    const Tables tables(n, {range}, stop);
    if (tables.stopped()) return 0;
    return countRange(tables, range, stop);
}

} // namespace counting::halves
