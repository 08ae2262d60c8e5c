// SPDX-License-Identifier: GPL-3.0-or-later
// The kernels that answer the asked keys from the blocks' tables, and the choice among them.
#include "counting/MatchKernels.h"
#include "counting/Matcher.h"

#include <atomic>

namespace counting::halves {
namespace {

// The asked key's chunks come as byte offsets into the block's table, which saves a shift each.
template <int Chunks>
__attribute__((always_inline)) inline void disjointOf(const LaneSet* table, const uint16_t* offsets,
                                                      Lanes& all) {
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
        return 16 * (sixteens + sumOfBytes(sixteenBytes)) + 8 * bitsOf(eights) + 4 * bitsOf(fours) +
               2 * bitsOf(twos) + bitsOf(ones) + singles;
    }
};

// The answers of Tile neighbouring blocks to one asked key after another: answer i is block
// i % Tile's to key i / Tile. The offsets of a key are read once for all blocks of the tile.
template <int Chunks, int Tile> struct TileAnswers {
    static constexpr size_t PerBlock = static_cast<size_t>(Chunks) * ChunkValues;
    const LaneSet* table;
    const uint16_t* asked;

    template <int I> __attribute__((always_inline)) void get(Lanes& answer) const {
        disjointOf<Chunks>(table + (I % Tile) * PerBlock, asked + (I / Tile) * Chunks, answer);
    }
    // Answers I and I + 1 added to ones, their carry in twos.
    template <int I> __attribute__((always_inline)) void addTwo(Lanes& twos, Lanes& ones) const {
        Lanes a, b;
        get<I>(a);
        get<I + 1>(b);
        carrySave(twos, ones, ones, a, b);
    }
    // Answers I ... I + 7 added to the tally's ones, twos and fours, their carry in eights.
    template <int I>
    __attribute__((always_inline)) void addEight(BitTally& t, Lanes& eights) const {
        Lanes twosA, twosB, foursA, foursB;
        addTwo<I>(twosA, t.ones);
        addTwo<I + 2>(twosB, t.ones);
        carrySave(foursA, t.twos, t.twos, twosA, twosB);
        addTwo<I + 4>(twosA, t.ones);
        addTwo<I + 6>(twosB, t.ones);
        carrySave(foursB, t.twos, t.twos, twosA, twosB);
        carrySave(eights, t.fours, t.fours, foursA, foursB);
    }
    // Answers 0 ... 15 added to the tally through a tree of carry-save adders.
    __attribute__((always_inline)) void addSixteen(BitTally& t) const {
        Lanes eightsA, eightsB, carried;
        addEight<0>(t, eightsA);
        addEight<8>(t, eightsB);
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
    if (blocks - block == 1)
        matchTile<Chunks, 1>(tables + block * perBlock, indices, queries, tally);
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
bool avx2Runs() {
    return false;
}
template <int Chunks> int64_t matchAvx2(const LaneSet*, size_t, const uint16_t*, size_t) {
    return 0;
}
#endif

MatchKernel fastestKernel() {
    return avx2Runs() ? MatchKernel::Avx2 : MatchKernel::Portable;
}

std::atomic<MatchKernel> chosenKernel{fastestKernel()};

} // namespace

template <int Chunks>
int64_t matchBlocks(const LaneSet* tables, size_t blocks, const uint16_t* offsets, size_t queries) {
    return chosenKernel.load(std::memory_order_relaxed) == MatchKernel::Avx2
               ? matchAvx2<Chunks>(tables, blocks, offsets, queries)
               : matchPortable<Chunks>(tables, blocks, offsets, queries);
}

#define ACHT_MATCH_BLOCKS(chunks)                                                                  \
    template int64_t matchBlocks<chunks>(const LaneSet*, size_t, const uint16_t*, size_t);
ACHT_MATCH_BLOCKS(1)
ACHT_MATCH_BLOCKS(2)
ACHT_MATCH_BLOCKS(3)
ACHT_MATCH_BLOCKS(4)
ACHT_MATCH_BLOCKS(5)
ACHT_MATCH_BLOCKS(6)
ACHT_MATCH_BLOCKS(7)
ACHT_MATCH_BLOCKS(8)
ACHT_MATCH_BLOCKS(9)
ACHT_MATCH_BLOCKS(10)
static_assert(MaxChunks == 10, "a kernel for every number of chunks");
#undef ACHT_MATCH_BLOCKS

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
