// SPDX-License-Identifier: GPL-3.0-or-later
#include "knight/PathCompletions.h"

#include "knight/TourPath.h"

#include <algorithm>
#include <array>
#include <limits>

namespace knight {

namespace {

// Nodes between two readings of the clock: often enough to stop within a few milliseconds of the
// budget, rarely enough to cost nothing beside the search.
constexpr uint64_t NodesPerTick = 1024;

// Counts the ways to go on from the path's end over every free square once. A branch ends where
// the path can no longer become a tour: a free square that can no longer be entered (degree 0),
// more than one that could be entered but not left again, each of which would have to be the
// last (degree 1), or free squares fallen apart into pieces that no one path covers; and, before
// the first move, free squares whose colours do not alternate from the end. A square's degree
// counts its free neighbours and the path's end, the one square of the path still to be left.
class CompletionCounter {
public:
    CompletionCounter(int cols, int rows, uint32_t budgetMs, TourHooks& hooks)
        : m_cols(cols), m_squares(cols * rows), m_neighbours(size_t(m_squares)),
          m_free(size_t(m_squares)), m_degree(size_t(m_squares)), m_seen(size_t(m_squares)),
          m_budgetMs(budgetMs), m_hooks(hooks), m_start(hooks.ticks()) {
        m_queue.reserve(size_t(m_squares));
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c) {
                Neighbours& around = m_neighbours[size_t(index(Square(c, r)))];
                for (const Square next : knightNeighbours(Square(c, r), cols, rows))
                    around.squares[size_t(around.count++)] = static_cast<int16_t>(index(next));
            }
    }

    bool stopped() const { return m_stopped; }

    // The tours that begin with path, a knight's path of at least one square on the board.
    uint64_t count(const std::vector<Square>& path) {
        m_tours = 0;
        m_freeCount = m_squares;
        for (uint8_t& f : m_free)
            f = 1;
        for (const Square sq : path)
            m_free[size_t(index(sq))] = 0;
        m_freeCount -= static_cast<int>(path.size());
        const int end = index(path.back());
        if (!colourBalanced(end) || !prepareDegrees(end)) return 0;
        if (m_freeCount > 0 && !connected(firstFree())) return 0;
        walk(end);
        return m_tours;
    }

private:
    struct Neighbours {
        std::array<int16_t, 8> squares{};
        int count = 0;
    };
    struct Range {
        const int16_t* first;
        const int16_t* last;
        const int16_t* begin() const { return first; }
        const int16_t* end() const { return last; }
    };
    // The knight squares of square i on the board.
    Range neighbours(int i) const {
        const Neighbours& n = m_neighbours[size_t(i)];
        return {n.squares.data(), n.squares.data() + n.count};
    }

    int index(Square sq) const { return (sq.row - 1) * m_cols + (sq.col - 1); }
    int colour(int i) const { return (i / m_cols + i % m_cols) % 2; }

    // A knight changes colour at every move: from the end, the free squares must alternate,
    // beginning with the other colour.
    bool colourBalanced(int end) const {
        int other = 0;
        for (int i = 0; i < m_squares; ++i)
            if (m_free[size_t(i)] && colour(i) != colour(end)) ++other;
        return other == (m_freeCount + 1) / 2;
    }

    // Sets the free squares' degrees and the number of ends; false when one has degree 0.
    bool prepareDegrees(int end) {
        m_ends = 0;
        for (int i = 0; i < m_squares; ++i) {
            if (!m_free[size_t(i)]) continue;
            int degree = 0;
            for (const int16_t next : neighbours(i))
                if (m_free[size_t(next)] || next == end) ++degree;
            m_degree[size_t(i)] = static_cast<uint8_t>(degree);
            if (degree == 0) return false;
            if (degree == 1) ++m_ends;
        }
        return m_ends <= 1;
    }

    int firstFree() const {
        for (int i = 0; i < m_squares; ++i)
            if (m_free[size_t(i)]) return i;
        return -1;
    }

    // Whether every free square is reached from the free square from over free squares.
    bool connected(int from) {
        const uint32_t reached = freshStamp();
        m_queue.clear();
        m_queue.push_back(static_cast<int16_t>(from));
        m_seen[size_t(from)] = reached;
        for (size_t k = 0; k < m_queue.size(); ++k)
            for (const int16_t next : neighbours(m_queue[k]))
                if (m_free[size_t(next)] && m_seen[size_t(next)] != reached) {
                    m_seen[size_t(next)] = reached;
                    m_queue.push_back(next);
                }
        return int(m_queue.size()) == m_freeCount;
    }

    // Whether the free squares, connected before taken left them, still are: whether its free
    // neighbours still reach each other. The search goes breadth first and ends as soon as they
    // do, which is mostly near taken.
    bool stillConnected(int taken) {
        const uint32_t reached = freshStamp();
        const uint32_t target = freshStamp(); // the neighbours not reached yet
        int targets = 0;
        for (const int16_t square : neighbours(taken))
            if (m_free[size_t(square)]) {
                m_seen[size_t(square)] = target;
                ++targets;
            }
        if (targets < 2) return true;
        m_queue.clear();
        for (const int16_t square : neighbours(taken))
            if (m_free[size_t(square)]) {
                m_queue.push_back(square);
                break;
            }
        m_seen[size_t(m_queue.front())] = reached;
        --targets;
        for (size_t k = 0; k < m_queue.size(); ++k)
            for (const int16_t next : neighbours(m_queue[k])) {
                if (!m_free[size_t(next)] || m_seen[size_t(next)] == reached) continue;
                if (m_seen[size_t(next)] == target && --targets == 0) return true;
                m_seen[size_t(next)] = reached;
                m_queue.push_back(next);
            }
        return false;
    }

    // A mark no square holds yet.
    uint32_t freshStamp() {
        if (m_stamp == std::numeric_limits<uint32_t>::max()) {
            std::fill(m_seen.begin(), m_seen.end(), 0);
            m_stamp = 0;
        }
        return ++m_stamp;
    }

    bool outOfTime() {
        if (++m_nodes % NodesPerTick != 0) return false;
        m_stopped = static_cast<uint32_t>(m_hooks.ticks() - m_start) >= m_budgetMs;
        return m_stopped;
    }

    void walk(int end) {
        if (m_freeCount == 0) {
            // Not within any budget, but a count that wrapped round would be a wrong one.
            if (m_tours == std::numeric_limits<uint64_t>::max())
                m_stopped = true;
            else
                ++m_tours;
            return;
        }
        if (outOfTime()) return;
        // A free square that only the end reaches must be entered now, and is then the last.
        for (const int16_t next : neighbours(end))
            if (m_free[size_t(next)] && m_degree[size_t(next)] == 1 && m_freeCount > 1) return;
        for (const int16_t next : neighbours(end)) {
            if (!m_free[size_t(next)]) continue;
            const int ends = m_ends;
            if (enter(end, next)) walk(next);
            leave(end, next);
            m_ends = ends;
            if (m_stopped) return;
        }
    }

    // Moves the path's end from end to next; false when the path can no longer become a tour.
    bool enter(int end, int next) {
        m_free[size_t(next)] = 0;
        --m_freeCount;
        if (m_degree[size_t(next)] == 1) --m_ends;
        bool open = true;
        for (const int16_t square : neighbours(end)) {
            if (!m_free[size_t(square)]) continue;
            const uint8_t degree = --m_degree[size_t(square)];
            if (degree == 1) ++m_ends;
            if (degree == 0) open = false;
        }
        return open && m_ends <= 1 && stillConnected(next);
    }

    // Takes back enter(end, next); the caller restores the number of ends.
    void leave(int end, int next) {
        for (const int16_t square : neighbours(end))
            if (m_free[size_t(square)]) ++m_degree[size_t(square)];
        m_free[size_t(next)] = 1;
        ++m_freeCount;
    }

    const int m_cols;
    const int m_squares;
    std::vector<Neighbours> m_neighbours;
    std::vector<uint8_t> m_free;
    std::vector<uint8_t> m_degree;
    std::vector<uint32_t> m_seen; // the stamps of the searches of the free squares
    std::vector<int16_t> m_queue;
    uint32_t m_stamp = 0;
    int m_freeCount = 0;
    int m_ends = 0; // free squares of degree 1
    uint64_t m_tours = 0;
    uint64_t m_nodes = 0;
    bool m_stopped = false;
    const uint32_t m_budgetMs;
    TourHooks& m_hooks;
    const uint32_t m_start;
};

} // namespace

CompletionCount countCompletions(const std::vector<Square>& path, int cols, int rows,
                                 uint32_t budgetMs, TourHooks& hooks) {
    if (cols < 1 || rows < 1 || cols > MaxSide || rows > MaxSide) return {true, 0};
    if (path.size() >= size_t(cols * rows) || !isKnightPath(path, cols, rows)) return {true, 0};
    CompletionCounter counter(cols, rows, budgetMs, hooks);
    if (!path.empty()) {
        const uint64_t tours = counter.count(path);
        if (counter.stopped()) return {false, 0};
        return {true, tours};
    }
    uint64_t total = 0;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) {
            const uint64_t tours = counter.count({Square(c, r)});
            if (counter.stopped() || tours > std::numeric_limits<uint64_t>::max() - total)
                return {false, 0};
            total += tours;
        }
    return {true, total};
}

} // namespace knight
