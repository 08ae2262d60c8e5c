// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/KeyList.h"

#include <cstdint>
#include <memory>
#include <span>

namespace counting::halves {

// The code that counts the pairs of keys that share no bit, the counter's inner loop. Both count
// alike: the portable one runs on every processor, on whatever vector unit the compiler builds
// for (128-bit SSE2 or NEON, or wider), the AVX2 one on x86-64 processors that have AVX2.
enum class MatchKernel { Portable, Avx2 };

// Whether this processor runs the kernel.
bool kernelRuns(MatchKernel kernel);

// The kernel every count uses from now on, in all threads; by default the fastest this
// processor runs. Refuses (returns false, changing nothing) a kernel it does not run.
bool useMatchKernel(MatchKernel kernel);
MatchKernel matchKernel();

struct MatcherState;

// Counts the pairs of a stored and an asked key that share no bit: the stored keys in blocks,
// sorted into buckets by a few middle diagonals, each block asked by every asked key of the
// buckets it does not meet. One per thread: it keeps its tables and lists between uses.
class KeyMatcher {
public:
    KeyMatcher();
    ~KeyMatcher();
    KeyMatcher(const KeyMatcher&) = delete;
    KeyMatcher& operator=(const KeyMatcher&) = delete;

    // Stores keys of keyLength bits that hold keyBits sums in their low bits and keyBits diffs
    // above them (the middle ones cut the buckets), in a sorted copy. Its tables take about
    // 16 bytes per key and 7 bits of keyLength.
    void store(std::span<const uint64_t> keys, int keyBits, int keyLength);
    // The pairs of a stored key and an asked one that share no bit. Takes 2 bytes per asked key
    // and 7 bits of keyLength.
    int64_t ask(std::span<const uint64_t> asked);

private:
    std::unique_ptr<MatcherState> m_state;
};

} // namespace counting::halves
