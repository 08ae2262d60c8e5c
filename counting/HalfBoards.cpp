// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/HalfBoards.h"

#include "counting/KeyList.h"
#include "counting/Matcher.h"
#include "counting/TableBuilding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>


namespace counting::halves {
namespace {

// Diagonals are numbered over the whole board: the one of square (r, c) along which r + c stays
// (a "sum") by r + c, the one along which c - r stays (a "diff") by c - r + n - 1; both lie in
// 0 ... 2n - 2, one bit each in a 64-bit mask.
struct Shape {
    int n = 0;
    int width = 0;     // columns of each half, and queens in it
    int eastStart = 0; // the first east column; the middle column lies before it on odd boards
    int keyBits = 0;   // diagonals of each kind that both halves can reach
    uint64_t keyMask = 0;
    int keyLength = 0; // the bits of a key

    explicit Shape(int size)
        : n(size), width(size / 2), eastStart(size / 2 + (size & 1)), keyBits(2 * (size / 2) - 1),
          keyMask((uint64_t{1} << keyBits) - 1), keyLength(2 * keyBits + 2 * (size & 1)) {}
    bool odd() const { return (n & 1) != 0; }
    uint64_t sumBit(int r, int c) const { return uint64_t{1} << (r + c); }
    uint64_t diffBit(int r, int c) const { return uint64_t{1} << (c - r + n - 1); }
    // The diagonals that both halves can reach run from eastStart to n + width - 2, of either
    // kind: the key of a half keeps just those, sums in the low bits. On a board of odd size the
    // middle queen in the top or bottom row also stands on a diagonal just beyond them that the
    // east half can reach (the diff n + width - 1, or the sum): the last two bits.
    uint64_t key(uint64_t sums, uint64_t diffs) const {
        uint64_t key = ((sums >> eastStart) & keyMask) | ((diffs >> eastStart) & keyMask) << keyBits;
        if (odd()) {
            const int beyond = n + width - 1;
            key |= (sums >> beyond & 1u) << (2 * keyBits) | (diffs >> beyond & 1u) << (2 * keyBits + 1);
        }
        return key;
    }
};

uint64_t binomial(int n, int k) {
    if (k < 0 || k > n) return 0;
    uint64_t result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * static_cast<uint64_t>(n - k + i) / static_cast<uint64_t>(i);
    return result;
}

// The k-element subset of {0 ... bits - 1} with the given rank in colexicographic order, which
// is the order of the subsets as numbers.
uint32_t subsetOfRank(uint64_t rank, int k) {
    uint32_t subset = 0;
    for (; k > 0; --k) {
        int c = k - 1;
        while (binomial(c + 1, k) <= rank)
            ++c;
        subset |= 1u << c;
        rank -= binomial(c, k);
    }
    return subset;
}

// The next larger number with as many bits set.
uint32_t nextSubset(uint32_t subset) {
    const uint32_t lowest = subset & (0u - subset);
    const uint32_t ripple = subset + lowest;
    return ripple | (((subset ^ ripple) >> 2) / lowest);
}

uint32_t reversedRows(uint32_t rows, int n) {
    uint32_t reversed = 0;
    for (uint32_t left = rows; left != 0; left &= left - 1)
        reversed |= 1u << (n - 1 - std::countr_zero(left));
    return reversed;
}

// How many of the choices of east rows that the reflections make of (middleRow, eastRows) are
// different, or 0 if one of them is smaller than it (then that one stands for them).
int reflectionsStoodFor(const Shape& shape, int middleRow, uint32_t eastRows) {
    const int n = shape.n;
    const uint32_t allRows = ((1u << n) - 1u) & ~(middleRow >= 0 ? 1u << middleRow : 0u);
    const int mirroredMiddle = middleRow >= 0 ? n - 1 - middleRow : -1;
    const uint32_t westRows = allRows & ~eastRows;
    const auto code = [](int middle, uint32_t rows) {
        return static_cast<uint64_t>(middle + 1) << 32 | rows;
    };
    const std::array<uint64_t, 4> images{
        code(middleRow, eastRows), code(middleRow, westRows),
        code(mirroredMiddle, reversedRows(eastRows, n)),
        code(mirroredMiddle, reversedRows(westRows, n))};
    for (size_t i = 1; i < images.size(); ++i)
        if (images[i] < images[0]) return 0;
    int different = 0;
    for (size_t i = 0; i < images.size(); ++i)
        different += std::find(images.begin(), images.begin() + i, images[i]) ==
                     images.begin() + i;
    return different;
}

// The placements of up to one queen per row and column in a rectangle of height rows and width
// columns, no two attacking each other, grouped by the rows and columns they take. Each is held
// by its diagonals within the rectangle (sums: row + column, diffs: column - row + height - 1),
// from which a shift gives its diagonals on the board wherever the rectangle lies. Both
// quarters of either half of the board are such rectangles.
class QuarterTable {
public:
    struct Entry {
        uint32_t sums;
        uint32_t diffs;
    };

    // Building takes seconds to minutes on the largest boards: it ends early, unfinished, once
    // stop becomes true.
    QuarterTable(int height, int width, const std::atomic<bool>* stop)
        : m_height(height), m_width(width), m_stop(stop) {
        if (stopAsked()) return;
        // Counted first, then filled in place: no list of a larger kind to sort.
        m_start.assign((size_t{1} << (height + width)) + 1, 0);
        collect(0, 0, 0, 0, 0, [&](uint32_t code, Entry) { ++m_start[code + 1]; });
        if (m_stopped) return;
        for (size_t i = 1; i < m_start.size(); ++i)
            m_start[i] += m_start[i - 1];
        m_entries.resize(m_start.back());
        std::vector<uint32_t> next(m_start.begin(), m_start.end() - 1);
        collect(0, 0, 0, 0, 0, [&](uint32_t code, Entry entry) { m_entries[next[code]++] = entry; });
    }

    // True when building ended early: the table is not to be used.
    bool stopped() const { return m_stopped; }

    int height() const { return m_height; }
    const Entry* begin(uint32_t rows, uint32_t columns) const {
        return m_entries.data() + m_start[rows << m_width | columns];
    }
    const Entry* end(uint32_t rows, uint32_t columns) const {
        return m_entries.data() + m_start[(rows << m_width | columns) + 1];
    }
    size_t bytes() const {
        return m_start.size() * sizeof(uint32_t) + m_entries.size() * sizeof(Entry);
    }

private:
    bool stopAsked() {
        if (m_stop && m_stop->load(std::memory_order_relaxed)) m_stopped = true;
        return m_stopped;
    }

    template <class Found>
    void collect(int row, uint32_t rows, uint32_t cols, uint32_t sums, uint32_t diffs,
                 const Found& found) {
        // Looked at in each of the few hundred branches below the third row: each of them
        // takes at most a fraction of a second.
        if (row == StopCheckRow) {
            tableBuildingStep();
            if (stopAsked()) return;
        }
        if (m_stopped) return;
        if (row == m_height) {
            found(rows << m_width | cols, Entry{sums, diffs});
            return;
        }
        collect(row + 1, rows, cols, sums, diffs, found);
        for (int c = 0; c < m_width; ++c) {
            const uint32_t sumBit = 1u << (row + c);
            const uint32_t diffBit = 1u << (c - row + m_height - 1);
            if ((cols >> c & 1u) || (sums & sumBit) || (diffs & diffBit)) continue;
            collect(row + 1, rows | 1u << row, cols | 1u << c, sums | sumBit, diffs | diffBit,
                    found);
        }
    }

    static constexpr int StopCheckRow = 2;

    int m_height;
    int m_width;
    const std::atomic<bool>* m_stop;
    bool m_stopped = false;
    std::vector<uint32_t> m_start; // by rows << width | columns, into m_entries
    std::vector<Entry> m_entries;
};

// The quarters of a board: the north ones take the top `width` rows, the south ones the rest
// (one more on a board of odd size, where the middle queen's row is among them). On a board of
// even size both are squares of the same size: one table serves both.
struct Quarters {
    Quarters(const Shape& shape, const std::atomic<bool>* stop)
        : north(shape.width, shape.width, stop),
          m_south(shape.odd()
                      ? std::make_unique<QuarterTable>(shape.n - shape.width, shape.width, stop)
                      : nullptr) {}
    const QuarterTable& south() const { return m_south ? *m_south : north; }
    bool stopped() const { return north.stopped() || south().stopped(); }
    QuarterTable north;

private:
    std::unique_ptr<QuarterTable> m_south;
};

// The board's quarters, built by the first thread that asks for them while the others wait; none
// when building was stopped (the next count builds them anew).
const Quarters* buildQuarters(const Shape& shape, const std::atomic<bool>* stop) {
    static std::mutex mutex;
    static std::array<std::unique_ptr<Quarters>, MaxSize + 1> built;
    const std::lock_guard lock(mutex);
    auto& quarters = built[static_cast<size_t>(shape.n)];
    if (!quarters) {
        auto made = std::make_unique<Quarters>(shape, stop);
        if (made->stopped()) return nullptr;
        quarters = std::move(made);
    }
    return quarters.get();
}

// The quarters that countRange has built.
const Quarters& quartersFor(const Shape& shape) {
    return *buildQuarters(shape, nullptr);
}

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
    uint32_t columns = (1u << northQueens) - 1u;
    while (columns <= allColumns) {
        const QuarterTable::Entry* northBegin = quarters.north.begin(northRows, columns);
        const QuarterTable::Entry* northEnd = quarters.north.end(northRows, columns);
        const QuarterTable::Entry* southBegin =
            quarters.south().begin(southRows, allColumns & ~columns);
        const QuarterTable::Entry* southEnd =
            quarters.south().end(southRows, allColumns & ~columns);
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

// The placements of a board of even size with the given east rows.
int64_t countEvenChoice(const Shape& shape, uint32_t eastRows, Scratch& scratch) {
    const int n = shape.n;
    const Quarters& quarters = quartersFor(shape);
    const uint32_t allRows = (1u << n) - 1u;
    listHalf(shape, quarters, eastRows, shape.eastStart, 0, 0, scratch.south, scratch.east);
    if (scratch.east.empty()) return 0;
    listHalf(shape, quarters, allRows & ~eastRows, 0, 0, 0, scratch.south, scratch.west);
    // The shorter list is stored, the longer one asks.
    const bool eastStored = scratch.east.size() <= scratch.west.size();
    scratch.matcher.store(eastStored ? scratch.east : scratch.west, shape.keyBits, shape.keyLength);
    return scratch.matcher.ask(eastStored ? scratch.west : scratch.east);
}

// The placements of a board of odd size with the given east rows, the middle queen in each other
// row in turn (where that choice stands for its reflections), times their number. The east half
// is listed once: what the middle queen attacks lies on diagonals that both halves can reach,
// so the keys the middle queen's key meets are left out for each of its rows.
int64_t countOddChoice(const Shape& shape, uint32_t eastRows, Scratch& scratch) {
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
    const Quarters& quarters = quartersFor(shape);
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
        scratch.matcher.store(eastStored ? scratch.kept : scratch.west, shape.keyBits,
                              shape.keyLength);
        total += copies * scratch.matcher.ask(eastStored ? scratch.west : scratch.kept);
    }
    return total;
}

} // namespace

uint64_t memoryBytes(int n, int threads) {
    // The placements in a quarter of width w and height w or w + 1, counted once (those for
    // w = 12 estimated from the growth below it).
    static constexpr std::array<std::array<uint64_t, 2>, 13> QuarterPlacements{{
        {1, 1}, {1, 2}, {3, 5}, {12, 25}, {57, 133}, {462, 1039}, {2635, 6335}, {16870, 42807},
        {118969, 316395}, {915442, 2524999}, {7535369, 21637115}, {66807234, 198770307},
        {575000000, 1710000000}}};
    const Shape shape(n);
    const auto table = [&](int height) {
        const size_t w = static_cast<size_t>(shape.width);
        return QuarterPlacements[w][static_cast<size_t>(height - shape.width)] *
                   sizeof(QuarterTable::Entry) +
               (uint64_t{1} << (height + shape.width)) * sizeof(uint32_t);
    };
    const uint64_t tables = table(shape.width) + (shape.odd() ? table(n - shape.width) : 0);
    // Each thread's lists and blocks: about 10 MB at n = 18 to 20 (measured), with room as they
    // grow with the tables.
    const uint64_t perThread = (uint64_t{32} << 20) + tables / 16;
    return tables + static_cast<uint64_t>(threads) * perThread;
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
    scratch.matcher.store(scratch.east, shape.keyBits, shape.keyLength);
    return scratch.matcher.ask(scratch.west);
}

uint64_t choiceCount(int n) {
    return binomial(n, n / 2);
}

int64_t countRange(int n, const ChoiceRange& range, const std::atomic<bool>* stop) {
    assert(n >= MinSize && n <= MaxSize);
    const Shape shape(n);
    if (range.count == 0) return 0;
    if (!buildQuarters(shape, stop)) return 0;
    thread_local Scratch scratch;
    uint32_t eastRows = subsetOfRank(range.first, shape.width);
    int64_t total = 0;
    for (uint64_t i = 0; i < range.count; ++i, eastRows = nextSubset(eastRows)) {
        if (stop && stop->load(std::memory_order_relaxed)) return total;
        if (shape.odd()) {
            total += countOddChoice(shape, eastRows, scratch);
        } else if (const int copies = reflectionsStoodFor(shape, -1, eastRows)) {
            total += copies * countEvenChoice(shape, eastRows, scratch);
        }
    }
    return total;
}

} // namespace counting::halves
