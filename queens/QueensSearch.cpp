// SPDX-License-Identifier: GPL-3.0-or-later
#include "queens/QueensSearch.h"

#include "queens/Attack.h"
#include "util/KnightReach.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <utility>

namespace queens {
namespace {

using PlacementKey = Placement::Key;

// The row search over bit masks: bit c - 1 stands for column c, so taking the lowest free bit
// first tries the columns in ascending order. The masks of the two diagonal families are shifted
// by one column per row on the way down. Traced reports every queen placed and taken away.
template <bool SuperQueens, bool Traced> class Search {
public:
    Search(int n, QueensHost& host)
        : m_host(host), m_n(n), m_oddSize(n % 2 == 1), m_firstRowLimit(n / 2 + 1 + (n % 2)),
          m_startTick(host.ticks()), m_countsEach(host.countsEachPlacement()) {
        // Every row's four bits hold n - 1, so subtracting a key mirrors each row without borrow.
        for (int row = 1; row <= n; ++row)
            m_mirrorBase |= Placement::keyBits(row, n);
    }

    QueensOutcome run() {
        placeFirstRowFor(std::make_integer_sequence<int, MaxBoardSize>());
        return QueensOutcome{m_solutionCount, sortedTable()};
    }

private:
    // The board size as a template argument lets every row of the search become its own
    // function, with its masks and its test for the last row known at compile time.
    template <int... Sizes> void placeFirstRowFor(std::integer_sequence<int, Sizes...>) {
        ((m_n == Sizes + 1 ? placeFirstRow<Sizes + 1>() : void()), ...);
    }

    // Row 1 starts from an empty board, so every column is free; it stops before firstRowLimit
    // because the mirror images of the right half are counted instead of searched.
    template <int N> void placeFirstRow() {
        if (m_yieldDue && m_host.yieldStopped()) return;
        for (int column = 1; column < m_firstRowLimit; ++column) {
            const uint32_t bit = 1u << (column - 1);
            m_rowBit[1] = bit;
            // A first queen in the middle column has a mirror image that the search meets itself.
            m_countStep = (m_oddSize && column == m_firstRowLimit - 1) ? 1 : 2;
            if constexpr (Traced)
                if (tracePlaced(1, bit)) return;
            if constexpr (N == 1)
                recordPlacement();
            else
                placeRow<N, 2>(bit, bit >> 1, bit << 1, bit, 0);
            if constexpr (Traced)
                if (m_halted || traceRemoved(1, bit)) return;
        }
    }

    // k1 and k2 are the queens of the two rows above; with super queens no queen may stand a
    // knight's move from them, which rejects such placements before they are complete.
    template <int N, int Row>
    void placeRow(uint32_t cols, uint32_t sums, uint32_t diffs, uint32_t k1, uint32_t k2) {
        if (m_yieldDue && m_host.yieldStopped()) return;
        constexpr uint32_t full = (1u << N) - 1u;
        uint32_t free = ~(cols | sums | diffs) & full;
        if constexpr (SuperQueens) free &= ~knightReach(k1, k2);
        if constexpr (Traced) {
            tracedRow<N, Row>(cols, sums, diffs, k1, free);
        } else if constexpr (Row == N) {
            // One column is left for the last row, so it holds at most one placement.
            if (free != 0) {
                m_rowBit[Row] = free;
                recordPlacement();
            }
        } else {
            while (free != 0) {
                const uint32_t bit = free & (0u - free);
                free ^= bit;
                m_rowBit[Row] = bit;
                placeRow<N, Row + 1>(cols | bit, (sums | bit) >> 1, (diffs | bit) << 1, bit, k1);
            }
        }
    }

    // The traced row goes through every column, so that the host sees the attacked squares it
    // passes over too; the free ones it takes in the same order as the untraced row.
    template <int N, int Row>
    void tracedRow(uint32_t cols, uint32_t sums, uint32_t diffs, uint32_t k1, uint32_t free) {
        bool hadFree = false;
        for (int column = 1; column <= N; ++column) {
            const uint32_t bit = 1u << (column - 1);
            if ((free & bit) == 0) {
                if (traceAttacked(Row, column)) return;
                continue;
            }
            hadFree = true;
            m_rowBit[Row] = bit;
            if (tracePlaced(Row, bit)) return;
            if constexpr (Row == N)
                recordPlacement();
            else
                placeRow<N, Row + 1>(cols | bit, (sums | bit) >> 1, (diffs | bit) << 1, bit, k1);
            if (m_halted || traceRemoved(Row, bit)) return;
        }
        m_halted = m_host.rowExhausted(Row, hadFree);
    }

    // A traced run's host draws each queen as it comes, so it needs no placements drawn.
    bool tracePlaced(int row, uint32_t bit) {
        m_halted = m_host.queenPlaced(squareOfRowBit(bit, row - 1));
        return m_halted;
    }
    bool traceRemoved(int row, uint32_t bit) {
        m_halted = m_host.queenRemoved(squareOfRowBit(bit, row - 1));
        return m_halted;
    }
    bool traceAttacked(int row, int column) {
        const Square sq(column, row);
        const std::optional<Attack> attack = attackOn(&m_rowBit[1], sq, SuperQueens);
        assert(attack);
        m_halted = m_host.squareAttacked(sq, attack->by, attack->threat);
        return m_halted;
    }

    [[gnu::noinline]] void recordPlacement() {
        if constexpr (!Traced)
            if (m_host.animationOn()) animate();

        m_solutionCount += m_countStep;
        m_yieldDue = m_solutionCount % 1000 == 0;
        if (m_solutionCount % 2000 == 0)
            m_host.progress(m_solutionCount, m_host.ticks() - m_startTick);
        if (m_countsEach) m_host.counted(m_solutionCount);

        // The count only rises, so once past the limit the table never takes entries again.
        if (m_tableOpen) {
            if (m_solutionCount > TableLimit) {
                m_tableOpen = false;
            } else if (m_host.tableOn()) {
                const PlacementKey key = placementKey();
                m_keys.push_back(key);
                if (m_countStep == 2) m_mirrorKeys.push_back(m_mirrorBase - key);
            }
        }
    }

    // The placement's key (Placement): comparing keys of one size compares the placements.
    PlacementKey placementKey() const {
        PlacementKey key = 0;
        for (int row = 1; row <= m_n; ++row)
            key |= Placement::keyBits(row, std::countr_zero(m_rowBit[row]) + 1);
        return key;
    }

    // The search meets the placements in the table's order, so their keys are ascending and
    // their mirror images' descending: one merge sorts the table.
    std::vector<Placement> sortedTable() const {
        std::vector<Placement> table;
        table.reserve(m_keys.size() + m_mirrorKeys.size());
        auto key = m_keys.begin();
        auto mirrorKey = m_mirrorKeys.rbegin();
        while (key != m_keys.end() || mirrorKey != m_mirrorKeys.rend()) {
            const bool takeMirror =
                key == m_keys.end() || (mirrorKey != m_mirrorKeys.rend() && *mirrorKey < *key);
            table.push_back(Placement::ofKey(takeMirror ? *mirrorKey++ : *key++, m_n));
        }
        assert(std::is_sorted(table.begin(), table.end()));
        return table;
    }

    // Redraws only the rows whose column changed since the last drawn placement.
    void animate() {
        const int from = firstChangedRow();
        if (from == m_n) return;
        m_host.drawPlacement(&m_rowBit[1], m_shownBit, from, m_n);
        std::copy(&m_rowBit[from + 1], &m_rowBit[m_n + 1], &m_shownBit[from]);
    }

    // The first row (0-based) whose queen is not the one drawn there last, or n. Between two
    // placements only the rows from the shallowest one the search has moved on in change, and
    // the rows above it are passed two at a time. (Tracking that row in the search would cost
    // a store at every square tried, animated or not.) For odd n the last pair reads the unused
    // row n + 1, empty in both arrays.
    int firstChangedRow() const {
        for (int r = 0; r < m_n; r += 2) {
            uint64_t placed, shown;
            std::memcpy(&placed, &m_rowBit[r + 1], sizeof placed);
            std::memcpy(&shown, &m_shownBit[r], sizeof shown);
            if (placed != shown) return m_rowBit[r + 1] != m_shownBit[r] ? r : r + 1;
        }
        return m_n;
    }

    QueensHost& m_host;
    const int m_n;
    const bool m_oddSize;
    const int m_firstRowLimit;
    const uint32_t m_startTick;
    const bool m_countsEach;
    int32_t m_solutionCount = 0;
    bool m_yieldDue = true; // solutionCount is a multiple of 1000
    bool m_tableOpen = true;
    bool m_halted = false; // a traced run's host has asked for a stop
    int32_t m_countStep = 2;
    uint32_t m_rowBit[MaxBoardSize + 1] = {}; // the queen of each row, row 0 empty
    uint32_t m_shownBit[MaxBoardSize] = {};   // the token drawn last in each row (0-based), 0: none
    PlacementKey m_mirrorBase = 0;
    std::vector<PlacementKey> m_keys;       // placements, in the order found
    std::vector<PlacementKey> m_mirrorKeys; // their mirror images, where counted
};

} // namespace

void QueensHost::drawPlacement(const uint32_t* placed, const uint32_t* shown, int from, int n) {
    for (int r = from; r < n; ++r) {
        if (placed[r] == shown[r]) continue;
        if (shown[r] != 0) eraseSquare(squareOfRowBit(shown[r], r));
        drawToken(squareOfRowBit(placed[r], r));
    }
}

QueensOutcome runQueens(int n, bool superQueens, QueensHost& host) {
    assert(n >= 1 && n <= MaxBoardSize);
    if (host.traced()) {
        if (superQueens) return Search<true, true>(n, host).run();
        return Search<false, true>(n, host).run();
    }
    if (superQueens) return Search<true, false>(n, host).run();
    return Search<false, false>(n, host).run();
}

} // namespace queens
