// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/HalfBoards.h"

#include "counting/TableBuilding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#if !defined(__GNUC__)
#error "The matcher needs the vector extensions of GCC or Clang (vector_size)"
#endif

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

// A growing list of keys that is written through a pointer, without the checks of push_back.
class KeyList {
public:
    uint64_t* data() { return m_data.get(); }
    const uint64_t* data() const { return m_data.get(); }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const uint64_t* begin() const { return m_data.get(); }
    const uint64_t* end() const { return m_data.get() + m_size; }
    void clear() { m_size = 0; }
    // Room for `more` keys after the present ones.
    uint64_t* reserveMore(size_t more) {
        if (m_size + more > m_capacity) {
            const size_t capacity = std::max(m_size + more, 2 * m_capacity + 1024);
            auto grown = std::make_unique_for_overwrite<uint64_t[]>(capacity);
            std::copy(m_data.get(), m_data.get() + m_size, grown.get());
            m_data = std::move(grown);
            m_capacity = capacity;
        }
        return m_data.get() + m_size;
    }
    void setSize(size_t size) { m_size = size; }
    void swap(KeyList& other) noexcept {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
    }

private:
    std::unique_ptr<uint64_t[]> m_data;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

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

// Counting the pairs of keys that share no bit: the stored keys in blocks of 256, each block
// held transposed (for every bit, which keys lack it), and for every 7 bits of a key asked, the
// keys that lack all of the asked ones among them, read at once. A block answers a key with
// one AND per 7 bits and a count of the bits left. (Fewer bits make a block's table smaller and
// quicker to make, but the answers take more ANDs: against 4 bits, 6 count n = 18 in 24 % less
// time and 7 in 26 %, and 7 count n = 21 in 7 % less time than 6; with 8 a block's table (40 KB)
// leaves the first-level cache and n = 18 takes 15 % longer.)
typedef uint64_t Lanes __attribute__((vector_size(32)));
// A container of Lanes would drop their alignment with the attribute; a struct keeps it.
struct alignas(32) LaneSet {
    Lanes lanes;
};
constexpr int BlockKeys = 256;
constexpr int ChunkBits = 7;
constexpr int ChunkValues = 1 << ChunkBits;
constexpr int MaxCutBits = 6;

struct Matcher {
    int chunks = 0;
    std::vector<LaneSet> tables; // per block: chunks * ChunkValues
};

// The most chunks a key of 64 bits needs; an asked key's offsets into a block's table fit 16 bits.
constexpr int MaxChunks = (64 + ChunkBits - 1) / ChunkBits;
static_assert(MaxChunks * ChunkValues * sizeof(LaneSet) <= 65536);

// Turns 64 rows of 64 bits about the anti-diagonal, in each lane at once: bit j of row i goes to
// bit 63 - i of row 63 - j, in six rounds of swapping ever smaller squares.
void transposeBits(std::array<LaneSet, 64>& rows) {
    uint64_t mask = 0x00000000ffffffffull;
    for (int j = 32; j != 0; j >>= 1, mask ^= mask << j) {
        const Lanes masks{mask, mask, mask, mask};
        for (int k = 0; k < 64; k = ((k | j) + 1) & ~j) {
            Lanes& low = rows[static_cast<size_t>(k)].lanes;
            Lanes& high = rows[static_cast<size_t>(k | j)].lanes;
            const Lanes t = (low ^ (high >> j)) & masks;
            low ^= t;
            high ^= t << j;
        }
    }
}

// Adds the blocks of some keys to the matcher's tables; returns the first of them.
size_t appendBlocks(Matcher& matcher, const uint64_t* keys, size_t count, int keyLength) {
    const size_t perBlock = static_cast<size_t>(matcher.chunks) * ChunkValues;
    const size_t first = matcher.tables.size() / perBlock;
    const size_t blocks = (count + BlockKeys - 1) / BlockKeys;
    matcher.tables.resize((first + blocks) * perBlock);
    const uint64_t keyMask = keyLength == 64 ? ~uint64_t{0} : (uint64_t{1} << keyLength) - 1;
    // Per bit: the keys of the block that lack it (none beyond the 64 bits, where the last
    // chunk may reach).
    std::array<LaneSet, MaxChunks * ChunkBits> lacking{};
    std::array<LaneSet, 64> rows;
    for (size_t block = 0; block < blocks; ++block) {
        const size_t begin = block * BlockKeys;
        const size_t end = std::min(count, begin + BlockKeys);
        Lanes valid{0, 0, 0, 0};
        // Key i of a lane in row 63 - i: after the turn, row 63 - b holds bit b of each key i
        // at bit i.
        for (size_t lane = 0; lane < 4; ++lane) {
            const size_t laneBegin = begin + lane * 64;
            const size_t laneEnd = std::min(end, laneBegin + 64);
            for (size_t i = 0; i < 64; ++i)
                rows[63 - i].lanes[lane] =
                    laneBegin + i < laneEnd ? ~keys[laneBegin + i] & keyMask : 0;
            if (laneEnd > laneBegin)
                valid[lane] = laneEnd - laneBegin == 64 ? ~uint64_t{0}
                                                        : (uint64_t{1} << (laneEnd - laneBegin)) - 1;
        }
        transposeBits(rows);
        for (size_t bit = 0; bit < 64; ++bit)
            lacking[bit].lanes = rows[63 - bit].lanes;
        LaneSet* table = matcher.tables.data() + (first + block) * perBlock;
        for (int chunk = 0; chunk < matcher.chunks; ++chunk) {
            LaneSet* values = table + chunk * ChunkValues;
            values[0].lanes = valid;
            for (int value = 1; value < ChunkValues; ++value) {
                const int low = std::countr_zero(static_cast<unsigned>(value));
                values[value].lanes = values[value & (value - 1)].lanes &
                                      lacking[static_cast<size_t>(chunk * ChunkBits + low)].lanes;
            }
        }
    }
    return first;
}

// The asked key's chunks come as byte offsets into the block's table, which saves a shift each.
template <int Chunks>
__attribute__((always_inline)) inline void disjointOf(const LaneSet* table,
                                                      const uint16_t* offsets, Lanes& all) {
    const char* bytes = reinterpret_cast<const char*>(table);
    all = reinterpret_cast<const LaneSet*>(bytes + offsets[0])->lanes;
#pragma GCC unroll 16
    for (int chunk = 1; chunk < Chunks; ++chunk)
        all &= reinterpret_cast<const LaneSet*>(bytes + offsets[chunk])->lanes;
}

// The bits of the many answers are counted without a popcount instruction, which processors
// without AVX2 may lack (a library call per word on a baseline x86-64) or have only for single
// words: sixteen answers at a time go through a tree of carry-save adders (Harley and Seal),
// and only the bits of weight sixteen that leave it are counted, by bytes in the vector. All of
// it is plain vector arithmetic that the compiler makes of whatever vector unit it builds for:
// two 128-bit halves with SSE2 or NEON, one 256-bit register with AVX2. (Vectors pass by
// reference: the functions are inlined, and no calling convention for them is asked for.)
#define ACHT_SPLAT(value) (Lanes{value, value, value, value})

// Each byte's bits counted in that byte.
__attribute__((always_inline)) inline void countPerByte(const Lanes& bits, Lanes& counts) {
    Lanes x = bits - ((bits >> 1) & ACHT_SPLAT(0x5555555555555555ull));
    x = (x & ACHT_SPLAT(0x3333333333333333ull)) + ((x >> 2) & ACHT_SPLAT(0x3333333333333333ull));
    counts = (x + (x >> 4)) & ACHT_SPLAT(0x0f0f0f0f0f0f0f0full);
}

// The sum of all bytes.
__attribute__((always_inline)) inline int64_t sumOfBytes(const Lanes& bytes) {
    Lanes x = (bytes & ACHT_SPLAT(0x00ff00ff00ff00ffull)) +
              ((bytes >> 8) & ACHT_SPLAT(0x00ff00ff00ff00ffull));
    x = (x & ACHT_SPLAT(0x0000ffff0000ffffull)) + ((x >> 16) & ACHT_SPLAT(0x0000ffff0000ffffull));
    x = (x & ACHT_SPLAT(0x00000000ffffffffull)) + (x >> 32);
    return static_cast<int64_t>(x[0] + x[1] + x[2] + x[3]);
}

__attribute__((always_inline)) inline int64_t bitsOf(const Lanes& bits) {
    Lanes counts;
    countPerByte(bits, counts);
    return sumOfBytes(counts);
}

// a + b + c, bit by bit, as 2 * high + low (low may be a).
__attribute__((always_inline)) inline void carrySave(Lanes& high, Lanes& low, const Lanes& a,
                                                     const Lanes& b, const Lanes& c) {
    const Lanes u = a ^ b;
    high = (a & b) | (u & c);
    low = u ^ c;
}

// The bits of many answers, added up: weights 1, 2, 4 and 8 bit by bit in four vectors, the bits
// of weight 16 counted by bytes (at most 8 each time, so 31 times before they are summed).
struct BitTally {
    Lanes ones{}, twos{}, fours{}, eights{};
    Lanes sixteenBytes{};
    int added = 0;
    int64_t sixteens = 0;
    int64_t singles = 0;

    __attribute__((always_inline)) void addSixteens(const Lanes& carried) {
        Lanes counts;
        countPerByte(carried, counts);
        sixteenBytes += counts;
        if (++added == 31) {
            sixteens += sumOfBytes(sixteenBytes);
            sixteenBytes = Lanes{};
            added = 0;
        }
    }
    __attribute__((always_inline)) int64_t total() const {
        return 16 * (sixteens + sumOfBytes(sixteenBytes)) + 8 * bitsOf(eights) +
               4 * bitsOf(fours) + 2 * bitsOf(twos) + bitsOf(ones) + singles;
    }
};

// The answers of Tile neighbouring blocks to one asked key after another: answer i is block
// i % Tile's to key i / Tile. The offsets of a key are read once for all blocks of the tile.
template <int Chunks, int Tile>
struct TileAnswers {
    static constexpr size_t PerBlock = static_cast<size_t>(Chunks) * ChunkValues;
    const LaneSet* table;
    const uint16_t* asked;

    template <int I>
    __attribute__((always_inline)) void get(Lanes& answer) const {
        disjointOf<Chunks>(table + (I % Tile) * PerBlock, asked + (I / Tile) * Chunks, answer);
    }
    // Answers I and I + 1 added to ones, their carry in twos.
    template <int I>
    __attribute__((always_inline)) void addTwo(Lanes& twos, Lanes& ones) const {
        Lanes a, b;
        get<I>(a);
        get<I + 1>(b);
        carrySave(twos, ones, ones, a, b);
    }
    // Answers 0 ... 15 added to the tally through a tree of carry-save adders.
    __attribute__((always_inline)) void addSixteen(BitTally& t) const {
        Lanes twosA, twosB, foursA, foursB, eightsA, eightsB, carried;
        addTwo<0>(twosA, t.ones);
        addTwo<2>(twosB, t.ones);
        carrySave(foursA, t.twos, t.twos, twosA, twosB);
        addTwo<4>(twosA, t.ones);
        addTwo<6>(twosB, t.ones);
        carrySave(foursB, t.twos, t.twos, twosA, twosB);
        carrySave(eightsA, t.fours, t.fours, foursA, foursB);
        addTwo<8>(twosA, t.ones);
        addTwo<10>(twosB, t.ones);
        carrySave(foursA, t.twos, t.twos, twosA, twosB);
        addTwo<12>(twosA, t.ones);
        addTwo<14>(twosB, t.ones);
        carrySave(foursB, t.twos, t.twos, twosA, twosB);
        carrySave(eightsB, t.fours, t.fours, foursA, foursB);
        carrySave(carried, t.eights, t.eights, eightsA, eightsB);
        t.addSixteens(carried);
    }
};

// Tile blocks (1, 2 or 4) against all asked keys.
template <int Chunks, int Tile>
__attribute__((always_inline)) inline void matchTile(const LaneSet* table, const uint16_t* indices,
                                                     size_t queries, BitTally& tally) {
    constexpr size_t keysPerGroup = 16 / Tile;
    const uint16_t* asked = indices;
    for (size_t group = 0; group < queries / keysPerGroup; ++group, asked += keysPerGroup * Chunks)
        TileAnswers<Chunks, Tile>{table, asked}.addSixteen(tally);
    constexpr size_t perBlock = static_cast<size_t>(Chunks) * ChunkValues;
    for (size_t left = queries % keysPerGroup; left > 0; --left, asked += Chunks)
        for (int block = 0; block < Tile; ++block) {
            Lanes answer;
            disjointOf<Chunks>(table + static_cast<size_t>(block) * perBlock, asked, answer);
            tally.singles += bitsOf(answer);
        }
}

template <int Chunks>
__attribute__((always_inline)) inline int64_t matchBody(const LaneSet* tables, size_t blocks,
                                                        const uint16_t* indices, size_t queries) {
    constexpr size_t perBlock = static_cast<size_t>(Chunks) * ChunkValues;
    BitTally tally;
    size_t block = 0;
    for (; blocks - block >= 4; block += 4)
        matchTile<Chunks, 4>(tables + block * perBlock, indices, queries, tally);
    if (blocks - block >= 2) {
        matchTile<Chunks, 2>(tables + block * perBlock, indices, queries, tally);
        block += 2;
    }
    if (blocks - block == 1) matchTile<Chunks, 1>(tables + block * perBlock, indices, queries, tally);
    return tally.total();
}

template <int Chunks>
int64_t matchPortable(const LaneSet* tables, size_t blocks, const uint16_t* indices,
                      size_t queries) {
    return matchBody<Chunks>(tables, blocks, indices, queries);
}

// The same code built for AVX2 where the processor has it, chosen at run time, so that one
// binary for every x86-64 uses the 256-bit unit. The target attribute is GCC's and Clang's, as
// the vector type is.
#if defined(__x86_64__) && defined(__GNUC__)
template <int Chunks>
__attribute__((target("avx2"))) int64_t matchAvx2(const LaneSet* tables, size_t blocks,
                                                  const uint16_t* indices, size_t queries) {
    return matchBody<Chunks>(tables, blocks, indices, queries);
}
bool avx2Runs() {
    static const bool Runs = __builtin_cpu_supports("avx2");
    return Runs;
}
#else
bool avx2Runs() { return false; }
template <int Chunks> int64_t matchAvx2(const LaneSet*, size_t, const uint16_t*, size_t) {
    return 0;
}
#endif

MatchKernel fastestKernel() {
    return avx2Runs() ? MatchKernel::Avx2 : MatchKernel::Portable;
}

std::atomic<MatchKernel> chosenKernel{fastestKernel()};

template <int Chunks>
int64_t match(const LaneSet* tables, size_t blocks, const uint16_t* indices, size_t queries) {
    return chosenKernel.load(std::memory_order_relaxed) == MatchKernel::Avx2
               ? matchAvx2<Chunks>(tables, blocks, indices, queries)
               : matchPortable<Chunks>(tables, blocks, indices, queries);
}

// What one thread keeps between choices, so that the lists grow once.
struct Scratch {
    KeyList east;
    KeyList kept; // of an odd board's east half, those the middle queen leaves
    KeyList west;
    KeyList sorted;
    SouthPlacements south;
    std::vector<uint16_t> indices;
    Matcher matcher;
};

// Up to six bits of the keys, the diagonals through the middle of the board that both halves
// take most often, sort the keys into buckets; a bucket of stored keys is only matched against
// the asked keys whose bits there it does not share. Each bit skips about a quarter of the work;
// a bucket should fill a few blocks.
int cutBitsFor(size_t stored) {
    int bits = 0;
    while (bits < MaxCutBits && stored >> bits >= 3 * BlockKeys)
        ++bits;
    return bits;
}

// The stored keys, sorted into buckets, as blocks of the matcher. The cut bits are the three
// middle sums and the three middle diffs of the key, in the order middle sum, middle diff, the
// sum after it, the diff after it, the sum before it, the diff before it: bucket bit i stands for
// the i-th of them. A key's six bits there, read at once, give its bucket from a table.
struct StoredKeys {
    const KeyList* keys = nullptr;
    int cutBits = 0;
    int sumsFrom = 0;  // the first of the three sums
    int diffsFrom = 0; // the first of the three diffs
    std::array<uint8_t, 64> bucketOfBits{};
    std::array<size_t, (1 << MaxCutBits) + 1> firstBlock{};

    void cutAt(int keyBits, int bits) {
        cutBits = bits;
        sumsFrom = keyBits / 2 - 1;
        diffsFrom = keyBits + keyBits / 2 - 1;
        // Bit i of the bucket: which of the six read bits (sums 0 ... 2, diffs 3 ... 5).
        static constexpr std::array<int, MaxCutBits> ReadBit{1, 4, 2, 5, 0, 3};
        for (unsigned read = 0; read < bucketOfBits.size(); ++read) {
            unsigned bucket = 0;
            for (int i = 0; i < bits; ++i)
                bucket |= (read >> ReadBit[static_cast<size_t>(i)] & 1u) << i;
            bucketOfBits[read] = static_cast<uint8_t>(bucket);
        }
    }
    size_t buckets() const { return size_t{1} << cutBits; }
    size_t bucketOf(uint64_t key) const {
        return bucketOfBits[(key >> sumsFrom & 7u) | (key >> diffsFrom & 7u) << 3];
    }
};

// Sorts keys by bucket, counting first; start[b] is where bucket b begins.
void sortByBucket(const StoredKeys& store, KeyList& keys, KeyList& spare,
                  std::array<size_t, (1 << MaxCutBits) + 1>& start) {
    const size_t buckets = store.buckets();
    start.fill(0);
    for (const uint64_t key : keys)
        ++start[store.bucketOf(key) + 1];
    for (size_t b = 1; b <= buckets; ++b)
        start[b] += start[b - 1];
    std::array<size_t, (1 << MaxCutBits)> next;
    std::copy(start.begin(), start.begin() + static_cast<std::ptrdiff_t>(buckets), next.begin());
    spare.clear();
    uint64_t* out = spare.reserveMore(keys.size());
    for (const uint64_t key : keys)
        out[next[store.bucketOf(key)]++] = key;
    spare.setSize(keys.size());
    keys.swap(spare);
}

// Makes the matcher's blocks of the stored keys (which it sorts), to be asked by askStored.
void storeKeys(Scratch& scratch, KeyList& keys, const Shape& shape, StoredKeys& store) {
    const int keyBits = shape.keyBits;
    store.keys = &keys;
    store.cutAt(keyBits, keys.size() < 64 ? 0 : cutBitsFor(keys.size()));
    if (keys.size() < 64) return; // compared one by one
    std::array<size_t, (1 << MaxCutBits) + 1> start;
    sortByBucket(store, keys, scratch.sorted, start);
    Matcher& matcher = scratch.matcher;
    const int keyLength = shape.keyLength;
    matcher.chunks = (keyLength + ChunkBits - 1) / ChunkBits;
    matcher.tables.clear();
    const size_t buckets = store.buckets();
    for (size_t b = 0; b < buckets; ++b)
        store.firstBlock[b] =
            appendBlocks(matcher, keys.data() + start[b], start[b + 1] - start[b], keyLength);
    const size_t perBlock = static_cast<size_t>(matcher.chunks) * ChunkValues;
    store.firstBlock[buckets] = matcher.tables.size() / perBlock;
}

// The asked keys' chunks as byte offsets into a block's table, sorted by bucket on the way
// (counted first); start[b] is where bucket b's keys begin.
template <int Chunks>
void askedOffsets(const StoredKeys& store, const KeyList& asked, std::vector<uint16_t>& offsets,
                  std::array<size_t, (1 << MaxCutBits) + 1>& start) {
    const size_t buckets = store.buckets();
    start.fill(0);
    for (const uint64_t key : asked)
        ++start[store.bucketOf(key) + 1];
    for (size_t b = 1; b <= buckets; ++b)
        start[b] += start[b - 1];
    std::array<size_t, (1 << MaxCutBits)> next;
    std::copy(start.begin(), start.begin() + static_cast<std::ptrdiff_t>(buckets), next.begin());
    offsets.resize(asked.size() * Chunks);
    uint16_t* out = offsets.data();
    for (const uint64_t key : asked) {
        uint16_t* at = out + next[store.bucketOf(key)]++ * Chunks;
#pragma GCC unroll 16
        for (int chunk = 0; chunk < Chunks; ++chunk)
            at[chunk] = static_cast<uint16_t>(
                (chunk * ChunkValues + ((key >> (chunk * ChunkBits)) & (ChunkValues - 1))) *
                sizeof(LaneSet));
    }
}

template <int Chunks>
int64_t askBlocks(Scratch& scratch, const StoredKeys& store, const KeyList& asked) {
    std::array<size_t, (1 << MaxCutBits) + 1> askedStart;
    askedOffsets<Chunks>(store, asked, scratch.indices, askedStart);
    constexpr size_t perBlock = static_cast<size_t>(Chunks) * ChunkValues;
    const LaneSet* tables = scratch.matcher.tables.data();
    const uint16_t* offsets = scratch.indices.data();
    const size_t buckets = store.buckets();
    int64_t count = 0;
    for (size_t b = 0; b < buckets; ++b) {
        const size_t blocks = store.firstBlock[b + 1] - store.firstBlock[b];
        if (blocks == 0) continue;
        for (size_t group = 0; group < buckets; ++group) {
            const size_t queries = askedStart[group + 1] - askedStart[group];
            if ((b & group) != 0 || queries == 0) continue;
            count += match<Chunks>(tables + store.firstBlock[b] * perBlock, blocks,
                                   offsets + askedStart[group] * Chunks, queries);
        }
    }
    return count;
}

// The chunks of a key: its bits ChunkBits at a time, at most 64.
template <int... Chunks>
int64_t askChunks(int chunks, Scratch& scratch, const StoredKeys& store, const KeyList& asked,
                  std::integer_sequence<int, Chunks...>) {
    int64_t count = 0;
    ((chunks == Chunks + 1 ? (count = askBlocks<Chunks + 1>(scratch, store, asked), 0) : 0), ...);
    return count;
}

// The pairs of a stored and an asked key that share no bit.
int64_t askStored(Scratch& scratch, const StoredKeys& store, const KeyList& asked) {
    const KeyList& stored = *store.keys;
    if (stored.empty() || asked.empty()) return 0;
    if (stored.size() < 64) {
        int64_t count = 0;
        for (const uint64_t a : asked)
            for (const uint64_t s : stored)
                count += (a & s) == 0;
        return count;
    }
    return askChunks(scratch.matcher.chunks, scratch, store, asked,
                     std::make_integer_sequence<int, MaxChunks>());
}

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
    StoredKeys store;
    storeKeys(scratch, eastStored ? scratch.east : scratch.west, shape, store);
    return askStored(scratch, store, eastStored ? scratch.west : scratch.east);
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
        StoredKeys store;
        storeKeys(scratch, eastStored ? scratch.kept : scratch.west, shape, store);
        total += copies * askStored(scratch, store, eastStored ? scratch.west : scratch.kept);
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

bool kernelRuns(MatchKernel kernel) {
    return kernel == MatchKernel::Portable || avx2Runs();
}

bool useMatchKernel(MatchKernel kernel) {
    if (!kernelRuns(kernel)) return false;
    chosenKernel.store(kernel);
    return true;
}

MatchKernel matchKernel() {
    return chosenKernel.load();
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
    StoredKeys store;
    storeKeys(scratch, scratch.east, shape, store);
    return askStored(scratch, store, scratch.west);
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
