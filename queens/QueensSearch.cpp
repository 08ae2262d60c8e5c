#include "queens/QueensSearch.h"

#include "queens/PlacementText.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <utility>

namespace queens {
namespace {

constexpr int NoColumn = -1;

using PlacementKey = uint64_t;

// The row search over bit masks: bit c - 1 stands for column c, so taking the lowest free bit
// first tries the columns in ascending order. The masks of the two diagonal families are shifted
// by one column per row on the way down.
template <bool SuperQueens> class Search {
public:
    Search(int n, QueensHost& host)
        : m_host(host), m_n(n), m_oddSize(n % 2 == 1), m_firstRowLimit(n / 2 + 1 + (n % 2)),
          m_startTick(host.ticks()) {
        // Every row's four bits hold n - 1, so subtracting a key mirrors each row without borrow.
        for (int row = 1; row <= n; ++row)
            m_mirrorBase |= PlacementKey(n - 1) << keyShift(row);
        std::fill(std::begin(m_shownCol), std::end(m_shownCol), NoColumn);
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
            m_changedFrom = 1;
            // A first queen in the middle column has a mirror image that the search meets itself.
            m_countStep = (m_oddSize && column == m_firstRowLimit - 1) ? 1 : 2;
            if constexpr (N == 1)
                recordPlacement();
            else
                placeRow<N, 2>(bit, bit >> 1, bit << 1, bit, 0);
        }
    }

    // k1 and k2 are the queens of the two rows above; with super queens no queen may stand a
    // knight's move from them, which rejects such placements before they are complete.
    template <int N, int Row>
    void placeRow(uint32_t cols, uint32_t sums, uint32_t diffs, uint32_t k1, uint32_t k2) {
        if (m_yieldDue && m_host.yieldStopped()) return;
        constexpr uint32_t full = (1u << N) - 1u;
        uint32_t free = ~(cols | sums | diffs) & full;
        if constexpr (SuperQueens) free &= ~((k1 << 2) | (k1 >> 2) | (k2 << 1) | (k2 >> 1));
        if constexpr (Row == N) {
            // One column is left for the last row, so it holds at most one placement.
            if (free != 0) {
                m_rowBit[Row] = free;
                noteChanged(Row);
                recordPlacement();
            }
        } else {
            while (free != 0) {
                const uint32_t bit = free & (0u - free);
                free ^= bit;
                m_rowBit[Row] = bit;
                noteChanged(Row);
                placeRow<N, Row + 1>(cols | bit, (sums | bit) >> 1, (diffs | bit) << 1, bit, k1);
            }
        }
    }

    [[gnu::noinline]] void recordPlacement() {
        if (m_host.animationOn()) animate();

        m_solutionCount += m_countStep;
        m_yieldDue = m_solutionCount % 1000 == 0;
        if (m_solutionCount % 2000 == 0)
            m_host.progress(m_solutionCount, m_host.ticks() - m_startTick);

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

    // The placement as one number, row 1 in the highest four bits, column - 1 in each four bits.
    // Comparing keys compares the placements' texts, because the characters of the texts follow
    // the order of the columns.
    PlacementKey placementKey() const {
        PlacementKey key = 0;
        for (int row = 1; row <= m_n; ++row)
            key |= PlacementKey(std::countr_zero(m_rowBit[row])) << keyShift(row);
        return key;
    }

    static int keyShift(int row) { return 4 * (MaxBoardSize - row); }

    // The search meets the placements in ascending order of their texts, so the texts are
    // ascending and their mirror texts descending: one merge sorts the table.
    std::vector<std::string> sortedTable() const {
        std::vector<std::string> table;
        table.reserve(m_keys.size() + m_mirrorKeys.size());
        auto key = m_keys.begin();
        auto mirrorKey = m_mirrorKeys.rbegin();
        while (key != m_keys.end() || mirrorKey != m_mirrorKeys.rend()) {
            const bool takeMirror =
                key == m_keys.end() || (mirrorKey != m_mirrorKeys.rend() && *mirrorKey < *key);
            appendKeyText(takeMirror ? *mirrorKey++ : *key++, table);
        }
        assert(std::is_sorted(table.begin(), table.end()));
        return table;
    }

    void appendKeyText(PlacementKey key, std::vector<std::string>& table) const {
        char text[MaxBoardSize];
        for (int row = 1; row <= MaxBoardSize; ++row)
            text[row - 1] = ColumnChar(int(key >> keyShift(row) & 15) + 1);
        table.emplace_back(text, static_cast<size_t>(m_n));
    }

    // Rows above the shallowest row given a queen since the last drawn placement still hold
    // the columns drawn then.
    void noteChanged(int row) { m_changedFrom = std::min(m_changedFrom, row); }

    // Redraws only the rows whose column changed since the last drawn placement. Only rows from
    // the shallowest one given a queen since then can differ; their columns are compared still,
    // since a row may have come back to the column drawn in it.
    void animate() {
        for (int r = m_changedFrom - 1; r < m_n; ++r) {
            const int c = std::countr_zero(m_rowBit[r + 1]);
            const int s = m_shownCol[r];
            if (c == s) continue;
            if (s != NoColumn) m_host.eraseSquare(s, r);
            m_host.drawToken(c, r);
            m_shownCol[r] = c;
        }
        m_changedFrom = m_n + 1;
    }

    QueensHost& m_host;
    const int m_n;
    const bool m_oddSize;
    const int m_firstRowLimit;
    const uint32_t m_startTick;
    int32_t m_solutionCount = 0;
    bool m_yieldDue = true; // solutionCount is a multiple of 1000
    bool m_tableOpen = true;
    int32_t m_countStep = 2;
    uint32_t m_rowBit[MaxBoardSize + 1] = {}; // the queen of each row, row 0 empty
    int m_shownCol[MaxBoardSize] = {};
    int m_changedFrom = 1; // the shallowest row (1-based) given a queen since the last drawing
    PlacementKey m_mirrorBase = 0;
    std::vector<PlacementKey> m_keys;       // placements, in the order found
    std::vector<PlacementKey> m_mirrorKeys; // their mirror images, where counted
};

} // namespace

QueensOutcome RunQueens(int n, bool superQueens, QueensHost& host) {
    assert(n >= 1 && n <= MaxBoardSize);
    if (superQueens) return Search<true>(n, host).run();
    return Search<false>(n, host).run();
}

} // namespace queens
