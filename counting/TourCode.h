// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/TourPlan.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A state of the tour counter: what the squares of the frontier have of the tour so far, in a
// code of 64 or 128 bits.
//
// The squares taken so far carry paths: pieces of the tour. Each frontier square has one code:
// Free (no edge of the tour yet), Full (two), or, as the end of a path, a label that its path's
// other end shares, or Loose when the path's other end is an end of the whole tour that has left
// the frontier. Labels are numbered in the order of their first slot, so that states alike in
// what is to come have one code. An open tour has two ends: once both have left, the two paths
// that lead to them are one path through "outside", labelled as the others and marked in the
// code by writing its label, the first, as Marked. Four bits per slot; 16 slots fit 64 bits.
namespace counting::tours {

using Wide = unsigned __int128;

constexpr uint8_t Free = 0;
constexpr uint8_t Full = 1;
constexpr uint8_t Loose = 2;
constexpr uint8_t FirstLabel = 3;
constexpr uint8_t Marked = 15; // FirstLabel, in a state whose tour has both its ends outside
// Labels that a step uses before the state is coded again; no coded state holds them.
constexpr uint8_t NewLabel = 30;
constexpr uint8_t OtherNewLabel = 31;

// A state taken apart: one code per slot, and whether both ends of the tour have left.
struct Frontier {
    std::array<uint8_t, 32> codes{};
    bool bothEndsOut = false;
};

// The slots a code of this type holds.
template <class Key> constexpr int slotsIn() {
    return static_cast<int>(sizeof(Key)) * 2;
}

// A key no state has: 15 stands in at most two slots of a state, and no state has more slots.
template <class Key> constexpr Key emptyKey() {
    return ~Key(0);
}

template <class Key> Frontier decodeState(Key key, int slots) {
    Frontier state;
#if defined(__SSE2__)
    if constexpr (sizeof(Key) == 8) {
        // The sixteen nibbles spread over sixteen bytes at once.
        const uint64_t low = static_cast<uint64_t>(key) & 0x0f0f0f0f0f0f0f0full;
        const uint64_t high = static_cast<uint64_t>(key) >> 4 & 0x0f0f0f0f0f0f0f0full;
        const __m128i codes = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<int64_t>(low)),
                                                _mm_cvtsi64_si128(static_cast<int64_t>(high)));
        const __m128i marked = _mm_cmpeq_epi8(codes, _mm_set1_epi8(Marked));
        state.bothEndsOut = _mm_movemask_epi8(marked) != 0;
        // Marked back to the first label: 15 - 12.
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(state.codes.data()),
            _mm_sub_epi8(codes, _mm_and_si128(marked, _mm_set1_epi8(Marked - FirstLabel))));
        // The empty slots of a code are 0, as Free.
        (void)slots;
        return state;
    }
#endif
    for (int slot = 0; slot < slots; ++slot) {
        uint8_t code = static_cast<uint8_t>(key >> (4 * slot)) & 15;
        if (code == Marked) {
            code = FirstLabel;
            state.bothEndsOut = true;
        }
        state.codes[static_cast<size_t>(slot)] = code;
    }
    return state;
}

#if defined(__SSE2__)
// The code of at most 16 slots (codes holds 16 bytes) with one vector step per slot of distance
// instead of one slot after the other: which slots hold a label an earlier slot holds, the
// labels' new names in the order of their first slots (a running sum), and each later slot's
// name from the first slot of its label. No step waits for the one before, as the loop over the
// slots does on its table of names.
inline uint64_t encodeSlots(const uint8_t* codes, int slots, bool bothEndsOut) {
    alignas(16) static constexpr uint8_t Window[32] = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                                       0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                                       0xff, 0xff, 0xff, 0xff};
    const __m128i taken = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Window + 16 - slots));
    const __m128i v =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(codes)), taken);
    const __m128i label = _mm_cmpgt_epi8(v, _mm_set1_epi8(Loose));
    __m128i seen = _mm_setzero_si128(); // a slot whose label an earlier slot holds
    [&]<int... K>(std::integer_sequence<int, K...>) {
        ((seen = _mm_or_si128(seen, _mm_cmpeq_epi8(v, _mm_slli_si128(v, K + 1)))), ...);
    }
    (std::make_integer_sequence<int, 15>{});
    const __m128i first = _mm_andnot_si128(seen, label);
    __m128i count = _mm_and_si128(first, _mm_set1_epi8(1));
    count = _mm_add_epi8(count, _mm_slli_si128(count, 1));
    count = _mm_add_epi8(count, _mm_slli_si128(count, 2));
    count = _mm_add_epi8(count, _mm_slli_si128(count, 4));
    count = _mm_add_epi8(count, _mm_slli_si128(count, 8));
    const __m128i firstNames =
        _mm_and_si128(first, _mm_add_epi8(count, _mm_set1_epi8(FirstLabel - 1)));
    __m128i names = firstNames;
    [&]<int... K>(std::integer_sequence<int, K...>) {
        ((names = _mm_or_si128(names, _mm_and_si128(_mm_cmpeq_epi8(v, _mm_slli_si128(v, K + 1)),
                                                    _mm_slli_si128(firstNames, K + 1)))),
         ...);
    }
    (std::make_integer_sequence<int, 15>{});
    __m128i coded = _mm_or_si128(_mm_and_si128(label, names), _mm_andnot_si128(label, v));
    if (bothEndsOut) // the first label written as Marked: 3 | 12
        coded = _mm_or_si128(coded, _mm_and_si128(_mm_cmpeq_epi8(coded, _mm_set1_epi8(FirstLabel)),
                                                  _mm_set1_epi8(Marked - FirstLabel)));
    // Two slots a byte: each 16-bit lane's high byte moved to the low byte's high nibble.
    const __m128i pairs =
        _mm_and_si128(_mm_or_si128(coded, _mm_srli_epi16(coded, 4)), _mm_set1_epi16(0x00ff));
    return static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(pairs, pairs)));
}
#endif

// The code of the first slots of codes, with the labels numbered anew in the order of their
// first slot.
template <class Key> Key encodeState(const uint8_t* codes, int slots, bool bothEndsOut) {
#if defined(__SSE2__)
    if constexpr (sizeof(Key) == 8) return encodeSlots(codes, slots, bothEndsOut);
#endif
    // Without branches: the labels of a state come in no order a branch could guess.
    std::array<uint8_t, 32> renamed;
    renamed.fill(0xff);
    renamed[Free] = Free;
    renamed[Full] = Full;
    renamed[Loose] = Loose;
    uint8_t next = FirstLabel;
    const uint8_t marked = bothEndsOut ? Marked : FirstLabel;
    Key key = 0;
    for (int slot = 0; slot < slots; ++slot) {
        uint8_t& name = renamed[codes[slot]];
        const bool fresh = name == 0xff;
        name = fresh ? next : name;
        next = static_cast<uint8_t>(next + fresh);
        const uint8_t code = name == FirstLabel ? marked : name;
        key |= static_cast<Key>(code) << (4 * slot);
    }
    return key;
}

// A count of 64 or 128 bits, added with a check that it does not wrap.
template <class Count> bool addChecked(Count& sum, Count add) {
    return !__builtin_add_overflow(sum, add, &sum);
}

// An entry of the state tables, in whole 64-bit words: a code of 128 bits would otherwise
// align it to 16 bytes.
template <class Key, class Count> struct StateEntry {
    static constexpr int KeyWords = sizeof(Key) / 8;
    static constexpr int CountWords = sizeof(Count) / 8;
    uint64_t words[KeyWords + CountWords];

    Key key() const {
        Key key;
        std::memcpy(&key, words, sizeof key);
        return key;
    }
    Count count() const {
        Count count;
        std::memcpy(&count, words + KeyWords, sizeof count);
        return count;
    }
    void setKey(Key key) { std::memcpy(words, &key, sizeof key); }
    void setCount(Count count) { std::memcpy(words + KeyWords, &count, sizeof count); }
    bool empty() const { return words[0] == ~uint64_t(0); }
};

// A well-mixed hash of a code: its high bits choose the table, its low bits the place.
template <class Key> uint64_t hashState(Key key) {
    uint64_t x = static_cast<uint64_t>(key);
    if constexpr (sizeof(Key) > 8) x ^= static_cast<uint64_t>(key >> 64) * 0x9E3779B97F4A7C15ull;
    x ^= x >> 32;
    x *= 0xD6E8FEB86659FD93ull;
    x ^= x >> 32;
    x *= 0xD6E8FEB86659FD93ull;
    x ^= x >> 32;
    return x;
}

} // namespace counting::tours
