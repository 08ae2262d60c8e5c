// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Square.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace queens {

// A placement of queens one per row, top row first, on a board of up to 16 rows: the 1-based
// column (1..16) of each row's queen. It is held as its key, four bits per row (column - 1),
// row 1 in the highest four; rows beyond its size hold 0. So placements compare as their columns
// do, row by row, a shorter one before every longer one it begins: the table's order.
class Placement {
public:
    using Key = uint64_t;
    static constexpr int MaxRows = 16;

    constexpr Placement() = default;
    // The columns of rows 1, 2, ... (at most MaxRows, each 1..16).
    constexpr Placement(std::initializer_list<int> columns) {
        for (const int column : columns)
            append(column);
    }
    // The placement of `size` rows (0..MaxRows) whose key is key.
    static constexpr Placement ofKey(Key key, int size) {
        Placement placement;
        placement.m_key = key;
        placement.m_size = static_cast<uint8_t>(size);
        return placement;
    }
    // The bits of the key that put the queen of the 1-based row into the 1-based column.
    static constexpr Key keyBits(int row, int column) {
        return Key(column - 1) << (4 * (MaxRows - row));
    }

    constexpr Key key() const { return m_key; }
    constexpr int size() const { return m_size; }
    constexpr bool empty() const { return m_size == 0; }
    // The 1-based column of the queen in the 1-based row (1..size()).
    constexpr int column(int row) const { return int(m_key >> (4 * (MaxRows - row)) & 15) + 1; }
    // A queen in the next row (size() < MaxRows).
    constexpr void append(int column) {
        ++m_size;
        m_key |= keyBits(m_size, column);
    }
    // The queen of the 1-based row (1..size()) moved to the column.
    constexpr void setColumn(int row, int column) {
        const Key rowBits = keyBits(row, 16); // all four bits of the row
        m_key = (m_key & ~rowBits) | keyBits(row, column);
    }

    // Its queens that stand on the n x n board, top row first: rows beyond the board, and queens
    // in columns beyond it, left out.
    std::vector<Square> squaresOn(int n) const {
        std::vector<Square> squares;
        for (int row = 1; row <= size() && row <= n; ++row)
            if (column(row) <= n) squares.emplace_back(column(row), row);
        return squares;
    }

    friend constexpr auto operator<=>(const Placement&, const Placement&) = default;

private:
    Key m_key = 0; // first, so that the order is the key's
    uint8_t m_size = 0;
};

} // namespace queens
