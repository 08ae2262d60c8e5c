// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/Matcher.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <span>
#include <utility>
#include <vector>

#if !defined(__GNUC__)
#error "The matcher needs the vector extensions of GCC or Clang (vector_size)"
#endif

namespace counting::halves {
namespace {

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
    std::span<const uint64_t> keys;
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

// Counts keys by bucket: start[b] is where bucket b begins once they are sorted by bucket. Returns
// the place of each bucket's next key, to sort them with.
std::array<size_t, (1 << MaxCutBits)> bucketStarts(const StoredKeys& store,
                                                  std::span<const uint64_t> keys,
                                                  std::array<size_t, (1 << MaxCutBits) + 1>& start) {
    const size_t buckets = store.buckets();
    start.fill(0);
    for (const uint64_t key : keys)
        ++start[store.bucketOf(key) + 1];
    for (size_t b = 1; b <= buckets; ++b)
        start[b] += start[b - 1];
    std::array<size_t, (1 << MaxCutBits)> next;
    std::copy(start.begin(), start.begin() + static_cast<std::ptrdiff_t>(buckets), next.begin());
    return next;
}

// Sorts keys by bucket, counting first; start[b] is where bucket b begins.
// The keys in sorted, by bucket.
void sortByBucket(const StoredKeys& store, std::span<const uint64_t> keys, KeyList& sorted,
                  std::array<size_t, (1 << MaxCutBits) + 1>& start) {
    std::array<size_t, (1 << MaxCutBits)> next = bucketStarts(store, keys, start);
    sorted.clear();
    uint64_t* out = sorted.reserveMore(keys.size());
    for (const uint64_t key : keys)
        out[next[store.bucketOf(key)]++] = key;
    sorted.setSize(keys.size());
}

} // namespace

// What a KeyMatcher keeps between uses, so that its tables and lists grow once.
struct MatcherState {
    StoredKeys store;
    Matcher matcher;
    KeyList sorted;
    std::vector<uint16_t> indices;
};

namespace {

// Makes the matcher's blocks of the stored keys (which it sorts), to be asked by askStored.
void storeKeys(MatcherState& state, std::span<const uint64_t> given, int keyBits, int keyLength) {
    StoredKeys& store = state.store;
    store.cutAt(keyBits, given.size() < 64 ? 0 : cutBitsFor(given.size()));
    std::array<size_t, (1 << MaxCutBits) + 1> start;
    sortByBucket(store, given, state.sorted, start);
    store.keys = std::span<const uint64_t>(state.sorted.data(), state.sorted.size());
    if (given.size() < 64) return; // compared one by one
    const uint64_t* keys = state.sorted.data();
    Matcher& matcher = state.matcher;
    matcher.chunks = (keyLength + ChunkBits - 1) / ChunkBits;
    matcher.tables.clear();
    const size_t buckets = store.buckets();
    for (size_t b = 0; b < buckets; ++b)
        store.firstBlock[b] =
            appendBlocks(matcher, keys + start[b], start[b + 1] - start[b], keyLength);
    const size_t perBlock = static_cast<size_t>(matcher.chunks) * ChunkValues;
    store.firstBlock[buckets] = matcher.tables.size() / perBlock;
}

// The asked keys' chunks as byte offsets into a block's table, sorted by bucket on the way
// (counted first); start[b] is where bucket b's keys begin.
template <int Chunks>
void askedOffsets(const StoredKeys& store, std::span<const uint64_t> asked,
                  std::vector<uint16_t>& offsets,
                  std::array<size_t, (1 << MaxCutBits) + 1>& start) {
    std::array<size_t, (1 << MaxCutBits)> next = bucketStarts(store, asked, start);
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
int64_t askBlocks(MatcherState& state, std::span<const uint64_t> asked) {
    const StoredKeys& store = state.store;
    std::array<size_t, (1 << MaxCutBits) + 1> askedStart;
    askedOffsets<Chunks>(store, asked, state.indices, askedStart);
    constexpr size_t perBlock = static_cast<size_t>(Chunks) * ChunkValues;
    const LaneSet* tables = state.matcher.tables.data();
    const uint16_t* offsets = state.indices.data();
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
int64_t askChunks(int chunks, MatcherState& state, std::span<const uint64_t> asked,
                  std::integer_sequence<int, Chunks...>) {
    int64_t count = 0;
    ((chunks == Chunks + 1 ? (count = askBlocks<Chunks + 1>(state, asked), 0) : 0), ...);
    return count;
}

// The pairs of a stored and an asked key that share no bit.
int64_t askStored(MatcherState& state, std::span<const uint64_t> asked) {
    const std::span<const uint64_t> stored = state.store.keys;
    if (stored.empty() || asked.empty()) return 0;
    if (stored.size() < 64) {
        int64_t count = 0;
        for (const uint64_t a : asked)
            for (const uint64_t s : stored)
                count += (a & s) == 0;
        return count;
    }
    return askChunks(state.matcher.chunks, state, asked,
                     std::make_integer_sequence<int, MaxChunks>());
}

} // namespace

KeyMatcher::KeyMatcher() : m_state(std::make_unique<MatcherState>()) {}
KeyMatcher::~KeyMatcher() = default;

void KeyMatcher::store(std::span<const uint64_t> keys, int keyBits, int keyLength) {
    storeKeys(*m_state, keys, keyBits, keyLength);
}

int64_t KeyMatcher::ask(std::span<const uint64_t> asked) {
    return askStored(*m_state, asked);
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

} // namespace counting::halves
