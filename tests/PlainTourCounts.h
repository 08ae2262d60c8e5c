// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Knight's tours counted plainly, as the answers the frontier count is checked against: every
// tour of a small board walked square by square, and the open tours of a board of a few rows
// counted column by column with no more than the rules of a tour.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

// Every tour on a small board, found by walking it square by square: the knight's paths that
// visit each square once, from a given square, and those that end a move away from their start.
class Backtracking {
public:
    Backtracking(int cols, int rows) : m_count(cols * rows), m_neighbours(size_t(m_count)) {
        static constexpr int Moves[8][2] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                                            {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
        for (int col = 0; col < cols; ++col)
            for (int row = 0; row < rows; ++row)
                for (const auto& move : Moves) {
                    const int c = col + move[0];
                    const int r = row + move[1];
                    if (c >= 0 && c < cols && r >= 0 && r < rows)
                        m_neighbours[size_t(row * cols + col)] |= uint64_t(1) << (r * cols + c);
                }
    }

    // Paths from start in their direction; with closed, only those whose last square is a move
    // from start.
    int64_t pathsFrom(int start, bool closed) {
        m_start = start;
        m_closed = closed;
        m_found = 0;
        walk(start, uint64_t(1) << start, 1);
        return m_found;
    }

private:
    void walk(int square, uint64_t visited, int depth) {
        if (depth == m_count) {
            if (!m_closed || (m_neighbours[size_t(square)] >> m_start & 1) != 0) ++m_found;
            return;
        }
        for (uint64_t next = m_neighbours[size_t(square)] & ~visited; next != 0; next &= next - 1) {
            const int to = __builtin_ctzll(next);
            walk(to, visited | (uint64_t(1) << to), depth + 1);
        }
    }

    int m_count;
    std::vector<uint64_t> m_neighbours;
    int m_start = 0;
    bool m_closed = false;
    int64_t m_found = 0;
};

// Open tours of boards too long for a search, counted plainly: the squares column by column,
// top to bottom; a state holds the degree of each of the last 2 * rows + 1 squares (the ones a
// later square may still reach) and, for a path's end, the square at its path's other end, or
// that the other end is an end of the tour that has left.
template <class Number> class PlainFrontier {
public:
    PlainFrontier(int cols, int rows) : m_cols(cols), m_rows(rows), m_window(2 * rows + 1) {}

    Number paths() const {
        const int squares = m_cols * m_rows;
        std::map<State, Number> states{{State{}, 1}};
        for (int square = 0; square < squares; ++square) {
            std::map<State, Number> next;
            for (const auto& [state, count] : states)
                for (int chosen = 0; chosen < 16; ++chosen) {
                    State after = state;
                    if (take(after, square, chosen)) next[after] += count;
                }
            states.swap(next);
        }
        Number total = 0;
        for (const auto& [state, count] : states)
            total += count;
        return total;
    }

private:
    static constexpr int Outside = -1; // a path's other end is a tour end that has left
    // The window's squares, the oldest first (square - window + k at place k before a square is
    // taken), the tour's ends that have left, and whether the tour is complete. Boards of up to
    // 7 rows.
    struct State {
        std::array<int8_t, 16> degree{};
        std::array<int16_t, 16> mate{}; // a square number, or Outside
        int8_t endsOut = 0;
        bool complete = false;
        bool operator<(const State& o) const {
            return std::tie(degree, mate, endsOut, complete) <
                   std::tie(o.degree, o.mate, o.endsOut, o.complete);
        }
    };

    // The square takes the edges chosen to its earlier neighbours (one bit each: two columns
    // back one row down and up, one column back two rows down and up), then the oldest square of
    // the window leaves, and after the last square all leave.
    bool take(State& state, int square, int chosen) const {
        const int col = square / m_rows;
        const int row = square % m_rows;
        static constexpr int Back[4][2] = {{-2, 1}, {-2, -1}, {-1, 2}, {-1, -2}};
        const int base = square - m_window; // the square at place 0
        // The window and, after it, the new square as a path of its own.
        const auto w = size_t(m_window);
        state.degree[w] = 0;
        state.mate[w] = int16_t(square);
        const auto place = [&](int s) { return size_t(s - base); };
        for (int b = 0; b < 4; ++b) {
            if ((chosen >> b & 1) == 0) continue;
            const int c = col + Back[b][0];
            const int r = row + Back[b][1];
            if (c < 0 || r < 0 || r >= m_rows) return false;
            const int other = c * m_rows + r;
            if (state.degree[place(other)] == 2 || state.degree[w] == 2) return false;
            // Joining two paths: their far ends become each other's.
            const int far1 = state.mate[w];
            const int far2 = state.mate[place(other)];
            if (far1 == other) return false; // both ends of one path: a cycle
            ++state.degree[place(other)];
            ++state.degree[w];
            if (far1 == Outside && far2 == Outside) {
                state.complete = true;
            } else if (far1 == Outside) {
                state.mate[place(far2)] = Outside;
            } else if (far2 == Outside) {
                state.mate[place(far1)] = Outside;
            } else {
                state.mate[place(far1)] = int16_t(far2);
                state.mate[place(far2)] = int16_t(far1);
            }
        }
        for (size_t k = 0; k <= w; ++k)
            if (state.degree[k] == 2) state.mate[k] = 0;
        const int oldDegree = state.degree[0];
        const int oldMate = state.mate[0];
        for (size_t k = 0; k < w; ++k) {
            state.degree[k] = state.degree[k + 1];
            state.mate[k] = state.mate[k + 1];
        }
        const bool last = square == m_cols * m_rows - 1;
        const int first = base + 1; // the square at place 0 now
        // A square with no neighbour left to come and no edge can no longer join the tour.
        for (int k = 0; k < m_window; ++k)
            if (first + k >= 0 && state.degree[size_t(k)] == 0 &&
                lastNeighbour(first + k) <= square)
                return false;
        if (!leave(state, oldDegree, oldMate, base, first)) return false;
        if (!last) return !state.complete;
        for (int k = 0; k < m_window; ++k)
            if (!leave(state, state.degree[size_t(k)], state.mate[size_t(k)], first + k, first))
                return false;
        return state.complete;
    }

    // A square that no later square reaches: with two edges, or with one as an end of the tour.
    static bool leave(State& state, int degree, int mate, int square, int first) {
        if (square < 0 || degree == 2) return true; // places before the board stay empty
        if (degree == 0 || state.complete || ++state.endsOut > 2) return false;
        if (mate == Outside)
            state.complete = true;
        else
            state.mate[size_t(mate - first)] = int16_t(Outside);
        return true;
    }

    int lastNeighbour(int square) const {
        const int col = square / m_rows;
        const int row = square % m_rows;
        for (const int c : {col + 2, col + 1})
            for (const int r : {row + 1, row - 1, row + 2, row - 2})
                if (c < m_cols && r >= 0 && r < m_rows && std::abs(r - row) == 3 - (c - col))
                    return c * m_rows + r;
        return square;
    }

    int m_cols;
    int m_rows;
    int m_window;
};
