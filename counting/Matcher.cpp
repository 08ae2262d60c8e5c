// SPDX-License-Identifier: GPL-3.0-or-later
// The stored keys as blocks sorted into buckets, the asked keys as offsets sorted alike, and
// which buckets of the two meet; the kernels (MatchKernels.cpp) count each pair of buckets.
#include "counting/Matcher.h"

#include "counting/MatchKernels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <utility>
#include <vector>

namespace counting::halves {
namespace {

// The most bits of a key that sort the keys into buckets (cutBitsFor).
constexpr int MaxCutBits = 6;

struct Matcher {
    int chunks = 0;
    std::vector<LaneSet> tables; // per block: chunks * ChunkValues
};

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
                valid[lane] = laneEnd - laneBegin == 64
                                  ? ~uint64_t{0}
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
std::array<size_t, (1 << MaxCutBits)>
bucketStarts(const StoredKeys& store, std::span<const uint64_t> keys,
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

template <int Chunks> int64_t askBlocks(MatcherState& state, std::span<const uint64_t> asked) {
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
            count += matchBlocks<Chunks>(tables + store.firstBlock[b] * perBlock, blocks,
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

} // namespace counting::halves
