// SPDX-License-Identifier: GPL-3.0-or-later
#include "queens/Completion.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace queens {

namespace {

constexpr int MaxN = 16;

struct Completion {
    int n = 0;
    bool superQueens = false;
    std::array<int, MaxN + 1> colOfRow{}; // 0: no queen in that row (yet)
    uint32_t cols = 0;                    // bit c: a queen in column c
    uint64_t falling = 0;                 // bit c - r + n: a queen on that falling diagonal
    uint64_t rising = 0;                  // bit c + r

    bool attacks(int c, int r) const {
        if (cols >> c & 1 || falling >> (c - r + n) & 1 || rising >> (c + r) & 1) return true;
        if (!superQueens) return false;
        for (const auto& [dc, dr] : {std::pair{1, 2}, {2, 1}}) {
            for (const int sr : {-1, 1}) {
                const int rr = r + sr * dr;
                if (rr < 1 || rr > n) continue;
                const int cc = colOfRow[rr];
                if (cc != 0 && std::abs(cc - c) == dc) return true;
            }
        }
        return false;
    }
    void place(int c, int r) {
        colOfRow[r] = c;
        cols |= 1u << c;
        falling |= uint64_t{1} << (c - r + n);
        rising |= uint64_t{1} << (c + r);
    }
    void take(int c, int r) {
        colOfRow[r] = 0;
        cols &= ~(1u << c);
        falling &= ~(uint64_t{1} << (c - r + n));
        rising &= ~(uint64_t{1} << (c + r));
    }
    // Fills the rows without a queen from row r down; true when every row has one.
    bool fillFrom(int r) {
        while (r <= n && colOfRow[r] != 0)
            ++r;
        if (r > n) return true;
        for (int c = 1; c <= n; ++c) {
            if (attacks(c, r)) continue;
            place(c, r);
            if (fillFrom(r + 1)) return true;
            take(c, r);
        }
        return false;
    }
};

} // namespace

std::optional<Square> completingSquare(const QueenSet& queens, int n, bool superQueens) {
    if (n < 1 || n > MaxN) return std::nullopt;
    Completion search;
    search.n = n;
    search.superQueens = superQueens;
    int set = 0;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            if (!queens.has(Square(c, r))) continue;
            // A second queen in a row, or one in line with another, can be in no placement.
            if (search.colOfRow[r] != 0 || search.attacks(c, r)) return std::nullopt;
            search.place(c, r);
            ++set;
        }
    if (set == n) return std::nullopt;
    int firstFree = 1;
    while (search.colOfRow[firstFree] != 0)
        ++firstFree;
    if (!search.fillFrom(1)) return std::nullopt;
    return Square(search.colOfRow[firstFree], firstFree);
}

} // namespace queens
