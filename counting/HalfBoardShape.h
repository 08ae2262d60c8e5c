// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/HalfBoards.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// The shape of a count by halves (counting/HalfBoards.h), as its tables, their sizes and the
// count itself share it: the halves and their keys, the choices of east rows and their
// reflections, and the pieces in which a thread's lists are matched.
namespace counting::halves {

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
        uint64_t key = ((sums >> eastStart) & keyMask) | ((diffs >> eastStart) & keyMask)
                                                             << keyBits;
        if (odd()) {
            const int beyond = n + width - 1;
            key |= (sums >> beyond & 1u) << (2 * keyBits) | (diffs >> beyond & 1u)
                                                                << (2 * keyBits + 1);
        }
        return key;
    }
};

inline uint64_t binomial(int n, int k) {
    if (k < 0 || k > n) return 0;
    uint64_t result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * static_cast<uint64_t>(n - k + i) / static_cast<uint64_t>(i);
    return result;
}

// The k-element subset of {0 ... bits - 1} with the given rank in colexicographic order, which
// is the order of the subsets as numbers.
inline uint32_t subsetOfRank(uint64_t rank, int k) {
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
inline uint32_t nextSubset(uint32_t subset) {
    const uint32_t lowest = subset & (0u - subset);
    const uint32_t ripple = subset + lowest;
    return ripple | (((subset ^ ripple) >> 2) / lowest);
}

inline uint32_t reversedRows(uint32_t rows, int n) {
    uint32_t reversed = 0;
    for (uint32_t left = rows; left != 0; left &= left - 1)
        reversed |= 1u << (n - 1 - std::countr_zero(left));
    return reversed;
}

// How many of the choices of east rows that the reflections make of (middleRow, eastRows) are
// different, or 0 if one of them is smaller than it (then that one stands for them).
inline int reflectionsStoodFor(const Shape& shape, int middleRow, uint32_t eastRows) {
    const int n = shape.n;
    const uint32_t allRows = ((1u << n) - 1u) & ~(middleRow >= 0 ? 1u << middleRow : 0u);
    const int mirroredMiddle = middleRow >= 0 ? n - 1 - middleRow : -1;
    const uint32_t westRows = allRows & ~eastRows;
    const auto code = [](int middle, uint32_t rows) {
        return static_cast<uint64_t>(middle + 1) << 32 | rows;
    };
    const std::array<uint64_t, 4> images{code(middleRow, eastRows), code(middleRow, westRows),
                                         code(mirroredMiddle, reversedRows(eastRows, n)),
                                         code(mirroredMiddle, reversedRows(westRows, n))};
    for (size_t i = 1; i < images.size(); ++i)
        if (images[i] < images[0]) return 0;
    int different = 0;
    for (size_t i = 0; i < images.size(); ++i)
        different += std::find(images.begin(), images.begin() + i, images[i]) == images.begin() + i;
    return different;
}

// Calls choice(eastRows) for each choice of the range.
template <class Choice>
void forChoices(const Shape& shape, const ChoiceRange& range, const Choice& choice) {
    uint32_t eastRows = range.count == 0 ? 0 : subsetOfRank(range.first, shape.width);
    for (uint64_t i = 0; i < range.count; ++i, eastRows = nextSubset(eastRows))
        choice(eastRows);
}

// The matcher takes the stored keys and the asked ones in pieces of at most this many: its
// tables (about 130 bytes per stored key at n = 27) and the asked keys' offsets (16 bytes each)
// stay bounded however long the lists of the largest boards grow. Below n = 22 one piece holds
// every list.
constexpr size_t StoredPiece = size_t{1} << 20;
constexpr size_t AskedPiece = size_t{1} << 22;

} // namespace counting::halves
