// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>

#if !defined(__GNUC__)
#error "The matcher needs the vector extensions of GCC or Clang (vector_size)"
#endif

namespace counting::halves {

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

// The most chunks a key of 64 bits needs; an asked key's offsets into a block's table fit 16 bits.
constexpr int MaxChunks = (64 + ChunkBits - 1) / ChunkBits;
static_assert(MaxChunks * ChunkValues * sizeof(LaneSet) <= 65536);

// The pairs of a stored and an asked key that share no bit, for keys of Chunks chunks: the
// tables of blocks neighbouring blocks against queries asked keys, each key as Chunks byte
// offsets into a block's table, by the kernel chosen (useMatchKernel). There is one for every
// Chunks up to MaxChunks.
template <int Chunks>
int64_t matchBlocks(const LaneSet* tables, size_t blocks, const uint16_t* offsets, size_t queries);

} // namespace counting::halves
