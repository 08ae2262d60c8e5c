// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/TurnedPlacements.h"

#include "counting/HalfBoards.h"

#include <array>
#include <atomic>
#include <bit>
#include <cassert>

namespace counting::halves {
namespace {

// The placements unchanged by the half turn: the queen of row r in column c brings the one of
// row n - 1 - r in column n - 1 - c; the top half's rows decide.
class HalfTurnSearch {
public:
    explicit HalfTurnSearch(int n) : m_n(n) {}

    int64_t run(const std::atomic<bool>* stop) {
        m_stop = stop;
        uint32_t columns = (1u << m_n) - 1u;
        uint64_t sums = 0;
        uint64_t diffs = 0;
        if (m_n & 1) {
            const int mid = m_n / 2;
            columns &= ~(1u << mid);
            sums |= uint64_t{1} << (2 * mid);
            diffs |= uint64_t{1} << (m_n - 1);
        }
        return place(0, columns, sums, diffs);
    }

private:
    int64_t place(int r, uint32_t columns, uint64_t sums, uint64_t diffs) {
        if (r == m_n / 2) return 1;
        if (r < 3 && m_stop && m_stop->load(std::memory_order_relaxed)) return 0;
        const int n = m_n;
        const int image = n - 1 - r;
        int64_t count = 0;
        for (uint32_t free = columns; free != 0; free &= free - 1) {
            const int c = std::countr_zero(free);
            const int ic = n - 1 - c;
            const uint64_t sum1 = uint64_t{1} << (r + c);
            const uint64_t diff1 = uint64_t{1} << (c - r + n - 1);
            const uint64_t sum2 = uint64_t{1} << (image + ic);
            const uint64_t diff2 = uint64_t{1} << (ic - image + n - 1);
            if ((sums & sum1) || (diffs & diff1)) continue;
            // The image shares the queen's column or a diagonal with it, or a taken one.
            if (ic == c || sum1 == sum2 || diff1 == diff2 || !(columns >> ic & 1u) ||
                (sums & sum2) || (diffs & diff2))
                continue;
            count += place(r + 1, columns & ~(1u << c) & ~(1u << ic), sums | sum1 | sum2,
                           diffs | diff1 | diff2);
        }
        return count;
    }

    int m_n;
    const std::atomic<bool>* m_stop = nullptr;
};

// The placements unchanged by the quarter turn: a queen at (r, c) brings those at (c, n-1-r),
// (n-1-r, n-1-c) and (n-1-c, r). Rows are filled from the top; a row that a turned queen has
// filled is passed over.
class QuarterTurnSearch {
public:
    explicit QuarterTurnSearch(int n) : m_n(n) { m_queenOf.fill(-1); }

    int64_t run(const std::atomic<bool>* stop) {
        m_stop = stop;
        if (m_n % 4 == 2 || m_n % 4 == 3) return 0; // the queens come in fours, but one
        if (m_n & 1) {
            const int mid = m_n / 2;
            if (!put(mid, mid)) return 0;
        }
        return place(0);
    }

private:
    bool free(int r, int c) const {
        return m_queenOf[static_cast<size_t>(r)] < 0 && !(m_columns >> c & 1u) &&
               !(m_sums >> (r + c) & 1u) && !(m_diffs >> (c - r + m_n - 1) & 1u);
    }
    bool put(int r, int c) {
        if (!free(r, c)) return false;
        m_queenOf[static_cast<size_t>(r)] = static_cast<int8_t>(c);
        m_columns |= 1u << c;
        m_sums |= uint64_t{1} << (r + c);
        m_diffs |= uint64_t{1} << (c - r + m_n - 1);
        return true;
    }
    void take(int r, int c) {
        m_queenOf[static_cast<size_t>(r)] = -1;
        m_columns &= ~(1u << c);
        m_sums &= ~(uint64_t{1} << (r + c));
        m_diffs &= ~(uint64_t{1} << (c - r + m_n - 1));
    }

    int64_t place(int r) {
        const int n = m_n;
        while (r < n / 2 && m_queenOf[static_cast<size_t>(r)] >= 0)
            ++r;
        if (r >= n / 2) return 1;
        if (r < 3 && m_stop && m_stop->load(std::memory_order_relaxed)) return 0;
        int64_t count = 0;
        for (int c = 0; c < n; ++c) {
            const std::array<std::array<int, 2>, 4> orbit{
                {{r, c}, {c, n - 1 - r}, {n - 1 - r, n - 1 - c}, {n - 1 - c, r}}};
            int placed = 0;
            while (placed < 4 && put(orbit[placed][0], orbit[placed][1]))
                ++placed;
            if (placed == 4) count += place(r + 1);
            while (placed > 0) {
                --placed;
                take(orbit[placed][0], orbit[placed][1]);
            }
        }
        return count;
    }

    int m_n;
    const std::atomic<bool>* m_stop = nullptr;
    std::array<int8_t, MaxSize> m_queenOf{};
    uint32_t m_columns = 0;
    uint64_t m_sums = 0;
    uint64_t m_diffs = 0;
};

} // namespace

TurnedCounts countTurned(int n, const std::atomic<bool>* stop) {
    assert(n >= 1 && n <= MaxSize);
    if (n == 1) return {1, 1};
    return {QuarterTurnSearch(n).run(stop), HalfTurnSearch(n).run(stop)};
}

} // namespace counting::halves
