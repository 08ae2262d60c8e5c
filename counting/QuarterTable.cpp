// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/QuarterTable.h"

#include "counting/TableBuilding.h"

#include <new>

namespace counting::halves {

bool QuarterTable::stopAsked() {
    if (m_stop && m_stop->load(std::memory_order_relaxed)) m_stopped = true;
    return m_stopped;
}

template <class Found>
void QuarterTable::collect(int row, uint32_t rows, uint32_t cols, uint32_t sums, uint32_t diffs,
                           const Found& found) {
    if (!m_begun[(size_t{1} << row) | rows]) return;
    // Looked at in each of the few hundred branches below the third row: each of them
    // takes at most a fraction of a second.
    if (row == StopCheckRow) {
        tableBuildingStep();
        if (stopAsked()) return;
    }
    if (m_stopped) return;
    if (row == m_height) {
        found(m_slot[rows] << m_width | cols, Entry{sums, diffs});
        return;
    }
    collect(row + 1, rows, cols, sums, diffs, found);
    for (int c = 0; c < m_width; ++c) {
        const uint32_t sumBit = 1u << (row + c);
        const uint32_t diffBit = 1u << (c - row + m_height - 1);
        if ((cols >> c & 1u) || (sums & sumBit) || (diffs & diffBit)) continue;
        collect(row + 1, rows | 1u << row, cols | 1u << c, sums | sumBit, diffs | diffBit, found);
    }
}

QuarterTable::QuarterTable(int height, int width, const RowSets& wanted,
                           const std::atomic<bool>* stop)
    : m_height(height), m_width(width), m_stop(stop) {
    assert(wanted.size() == size_t{1} << height);
    if (stopAsked()) return;
    m_slot.assign(wanted.size(), NoSlot);
    uint32_t slots = 0;
    for (size_t rows = 0; rows < wanted.size(); ++rows)
        if (wanted[rows]) m_slot[rows] = slots++;
    m_begun = begunRows(height, wanted);
    // Counted first, then filled in place: no list of a larger kind to sort.
    std::vector<uint64_t> counts((size_t{slots} << width) + 1, 0);
    collect(0, 0, 0, 0, 0, [&](uint32_t code, Entry) { ++counts[code + 1]; });
    if (m_stopped) return;
    for (size_t i = 1; i < counts.size(); ++i)
        counts[i] += counts[i - 1];
    // Placements are found by 32-bit index; more would not fit in any memory a part gets.
    if (counts.back() > UINT32_MAX) throw std::bad_alloc();
    m_start.assign(counts.begin(), counts.end());
    counts = {};
    m_entries.resize(m_start.back());
    std::vector<uint32_t> next(m_start.begin(), m_start.end() - 1);
    collect(0, 0, 0, 0, 0, [&](uint32_t code, Entry entry) { m_entries[next[code]++] = entry; });
}

Quarters::Quarters(const Shape& shape, const Wanted& wanted, const std::atomic<bool>* stop)
    : north(shape.width, shape.width, wanted.north, stop),
      m_south(shape.odd() ? std::make_unique<QuarterTable>(shape.n - shape.width, shape.width,
                                                           wanted.south, stop)
                          : nullptr) {}

} // namespace counting::halves
