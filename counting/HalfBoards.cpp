// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/HalfBoards.h"

#include "counting/KeyList.h"
#include "counting/Matcher.h"
#include "counting/RowSetPlacements.h"
#include "counting/SharedWork.h"
#include "counting/TableBuilding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <memory>
#include <climits>
#include <cstdint>
#include <map>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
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
//
// A table holds only the row sets a count asks for: on the largest boards the whole table would
// not fit in memory, while a part of the count, a run of neighbouring choices, uses few of them.
class QuarterTable {
public:
    struct Entry {
        uint32_t sums;
        uint32_t diffs;
    };

    // Building takes seconds to minutes on the largest boards: it ends early, unfinished, once
    // stop becomes true.
    QuarterTable(int height, int width, const RowSets& wanted, const std::atomic<bool>* stop)
        : m_height(height), m_width(width), m_stop(stop) {
        assert(wanted.size() == size_t{1} << height);
        if (stopAsked()) return;
        m_slot.assign(wanted.size(), NoSlot);
        uint32_t slots = 0;
        for (size_t rows = 0; rows < wanted.size(); ++rows)
            if (wanted[rows]) m_slot[rows] = slots++;
        m_begun = begunRows(height, wanted);
        // Counted first, then filled in place: no list of a larger kind to sort.
        std::vector<uint64_t> counts((size_t{slots} << width) + 1, 0);
        collect(0, 0, 0, 0, 0, [&](uint32_t code, Entry) { ++counts[code + 1]; });
        if (m_stopped) return;
        for (size_t i = 1; i < counts.size(); ++i)
            counts[i] += counts[i - 1];
        // Placements are found by 32-bit index; more would not fit in any memory a part gets.
        if (counts.back() > UINT32_MAX) throw std::bad_alloc();
        m_start.assign(counts.begin(), counts.end());
        counts = {};
        m_entries.resize(m_start.back());
        std::vector<uint32_t> next(m_start.begin(), m_start.end() - 1);
        collect(0, 0, 0, 0, 0, [&](uint32_t code, Entry entry) { m_entries[next[code]++] = entry; });
    }

    // True when building ended early: the table is not to be used.
    bool stopped() const { return m_stopped; }

    int height() const { return m_height; }
    // The placements with the given rows (a wanted set), by columns: those of columns c from
    // entries() + starts(rows)[c] to entries() + starts(rows)[c + 1].
    const uint32_t* starts(uint32_t rows) const {
        assert(m_slot[rows] != NoSlot);
        return m_start.data() + (size_t{m_slot[rows]} << m_width);
    }
    const Entry* entries() const { return m_entries.data(); }
    size_t bytes() const {
        return m_start.size() * sizeof(uint32_t) + m_entries.size() * sizeof(Entry) +
               m_slot.size() * sizeof(uint32_t) + m_begun.size();
    }

private:
    bool stopAsked() {
        if (m_stop && m_stop->load(std::memory_order_relaxed)) m_stopped = true;
        return m_stopped;
    }

    template <class Found>
    void collect(int row, uint32_t rows, uint32_t cols, uint32_t sums, uint32_t diffs,
                 const Found& found) {
        if (!m_begun[(size_t{1} << row) | rows]) return;
        // Looked at in each of the few hundred branches below the third row: each of them
        // takes at most a fraction of a second.
        if (row == StopCheckRow) {
            tableBuildingStep();
            if (stopAsked()) return;
        }
        if (m_stopped) return;
        if (row == m_height) {
            found(m_slot[rows] << m_width | cols, Entry{sums, diffs});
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
    static constexpr uint32_t NoSlot = UINT32_MAX;

    int m_height;
    int m_width;
    const std::atomic<bool>* m_stop;
    bool m_stopped = false;
    std::vector<uint32_t> m_slot;  // by row set: its place among the wanted ones
    std::vector<uint8_t> m_begun;  // see the constructor
    std::vector<uint32_t> m_start; // by slot << width | columns, into m_entries
    std::vector<Entry> m_entries;
};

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

// The row sets of each quarter that runs of choices of east rows use, each met once per run:
// one pass over the choices serves many runs (the parts of a count). On a board of odd size the
// west half leaves out the middle queen's row, one of its own: in the north quarter any of them,
// in the south quarter the middle row (a choice stands for its reflections only with the middle
// queen in the top half or the middle).
class RowSetMarks {
public:
    explicit RowSetMarks(const Shape& shape)
        : m_width(shape.width), m_odd(shape.odd()), m_northAll((1u << shape.width) - 1u),
          m_southAll((1u << (shape.n - shape.width)) - 1u), m_north(size_t{1} << shape.width, 0),
          m_south(shape.odd() ? size_t{1} << (shape.n - shape.width) : 0, 0),
          m_westNorth(shape.odd() ? size_t{1} << shape.width : 0, 0) {}

    // Starts the next run: every row set counts as not met.
    void nextRun() { ++m_run; }

    // Calls met(south, rows) for each row set of the choice's halves not met before in this run,
    // south telling the south quarter's table (on a board of even size the north table serves
    // both: always false).
    template <class Met> void markChoice(uint32_t eastRows, const Met& met) {
        const uint32_t northRows = eastRows & m_northAll;
        const uint32_t southRows = eastRows >> m_width;
        mark(false, northRows, met);
        mark(false, ~northRows & m_northAll, met);
        mark(m_odd, southRows, met);
        mark(m_odd, ~southRows & m_southAll, met);
        if (!m_odd) return;
        mark(true, ~southRows & m_southAll & ~1u, met);
        const uint32_t westNorth = ~northRows & m_northAll;
        if (m_westNorth[westNorth] == m_run) return;
        m_westNorth[westNorth] = m_run;
        for (uint32_t left = westNorth; left != 0; left &= left - 1)
            mark(false, westNorth & ~(left & (0u - left)), met);
    }

private:
    template <class Met> void mark(bool south, uint32_t rows, const Met& met) {
        uint32_t& stamp = (south ? m_south : m_north)[rows];
        if (stamp == m_run) return;
        stamp = m_run;
        met(south, rows);
    }

    int m_width;
    bool m_odd;
    uint32_t m_northAll;
    uint32_t m_southAll;
    uint32_t m_run = 1;
    std::vector<uint32_t> m_north; // by row set: the last run that met it
    std::vector<uint32_t> m_south;
    std::vector<uint32_t> m_westNorth; // the west half's north rows before the middle row is left out
};

// Calls choice(eastRows) for each choice of the range.
template <class Choice> void forChoices(const Shape& shape, const ChoiceRange& range,
                                        const Choice& choice) {
    uint32_t eastRows = range.count == 0 ? 0 : subsetOfRank(range.first, shape.width);
    for (uint64_t i = 0; i < range.count; ++i, eastRows = nextSubset(eastRows))
        choice(eastRows);
}

// The row sets of each quarter that counting the choices of the ranges uses.
struct Wanted {
    RowSets north;
    RowSets south; // on a board of even size the north table serves both: none
};

Wanted wantedRows(const Shape& shape, const std::vector<ChoiceRange>& ranges) {
    Wanted wanted;
    wanted.north.assign(size_t{1} << shape.width, 0);
    wanted.south.assign(shape.odd() ? size_t{1} << (shape.n - shape.width) : 0, 0);
    RowSetMarks marks(shape);
    const auto met = [&](bool south, uint32_t rows) { (south ? wanted.south : wanted.north)[rows] = 1; };
    for (const ChoiceRange& range : ranges)
        forChoices(shape, range, [&](uint32_t eastRows) { marks.markChoice(eastRows, met); });
    return wanted;
}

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
    const uint64_t fixed = sizeof(uint32_t) + (uint64_t{1} << width) * (sizeof(uint32_t) + 2) +
                           (shape.odd() ? sizeof(uint32_t) +
                                              (uint64_t{1} << southHeight) * (sizeof(uint32_t) + 2)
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

// The quarters of a board: the north ones take the top `width` rows, the south ones the rest
// (one more on a board of odd size, where the middle queen's row is among them). On a board of
// even size both are squares of the same size: one table serves both.
struct Quarters {
    Quarters(const Shape& shape, const Wanted& wanted, const std::atomic<bool>* stop)
        : north(shape.width, shape.width, wanted.north, stop),
          m_south(shape.odd() ? std::make_unique<QuarterTable>(shape.n - shape.width, shape.width,
                                                               wanted.south, stop)
                              : nullptr) {}
    const QuarterTable& south() const { return m_south ? *m_south : north; }
    bool stopped() const { return north.stopped() || south().stopped(); }
    QuarterTable north;

private:
    std::unique_ptr<QuarterTable> m_south;
};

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
        const QuarterTable::Entry* southEnd = southEntries + southStarts[(allColumns & ~columns) + 1];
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

// The matcher takes the stored keys and the asked ones in pieces of at most this many: its
// tables (about 130 bytes per stored key at n = 27) and the asked keys' offsets (16 bytes each)
// stay bounded however long the lists of the largest boards grow. Below n = 22 one piece holds
// every list.
constexpr size_t StoredPiece = size_t{1} << 20;
constexpr size_t AskedPiece = size_t{1} << 22;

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
    static constexpr std::array<uint64_t, 6> Longest{2956,    17506,     114142,
                                                     725220,  5'900'000, 38'000'000};
    static constexpr std::array<uint64_t, 6> LongestStored{2120,    10422,     58304,
                                                           231472,  1'450'000, 9'000'000};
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
