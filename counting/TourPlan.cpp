// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/TourPlan.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace counting::tours {
namespace {

// The search for the best order within a line. The frontier after the first k + 1 places of a
// line in the board's middle: the line before (all of it), the places taken, and the squares of
// the line two back whose neighbours in this line (one place above and below) are not all taken.
class LineOrderSearch {
public:
    explicit LineOrderSearch(int length) : m_length(length) {}

    std::vector<int> best() {
        std::vector<int> order;
        search(order, 0, 0, 0);
        return m_best;
    }

private:
    int frontierSize(uint32_t taken, int count) const {
        int waiting = 0;
        for (int place = 0; place < m_length; ++place) {
            const bool aboveTaken = place == 0 || (taken >> (place - 1) & 1) != 0;
            const bool belowTaken = place == m_length - 1 || (taken >> (place + 1) & 1) != 0;
            if (!aboveTaken || !belowTaken) ++waiting;
        }
        return m_length + count + waiting;
    }

    void search(std::vector<int>& order, uint32_t taken, int largest, int sum) {
        const int count = static_cast<int>(order.size());
        if (count == m_length) {
            if (largest < m_bestLargest || (largest == m_bestLargest && sum < m_bestSum)) {
                m_bestLargest = largest;
                m_bestSum = sum;
                m_best = order;
            }
            return;
        }
        // Every later step holds at least the line before and the places taken.
        int least = sum;
        for (int k = count + 1; k <= m_length; ++k)
            least += m_length + k;
        if (largest > m_bestLargest || (largest == m_bestLargest && least >= m_bestSum)) return;
        for (int place = 0; place < m_length; ++place) {
            if (taken >> place & 1) continue;
            const uint32_t next = taken | (1u << place);
            const int size = frontierSize(next, count + 1);
            order.push_back(place);
            search(order, next, std::max(largest, size), sum + size);
            order.pop_back();
        }
    }

    const int m_length;
    int m_bestLargest = INT_MAX;
    int m_bestSum = INT_MAX;
    std::vector<int> m_best;
};

// The squares of the board numbered in the order they are taken, with their neighbours.
struct NumberedBoard {
    int count = 0;
    std::vector<int> placeOf; // by a square's rank within its line, its place
    std::vector<int> rankOf;  // by place, the rank
    std::vector<std::vector<int>> neighbours;
    std::vector<int> lastNeighbour; // the neighbour taken last, or the square itself
};

NumberedBoard numberBoard(int length, int lines, const std::vector<int>& order) {
    std::vector<int> rank(static_cast<size_t>(length));
    for (int k = 0; k < length; ++k)
        rank[static_cast<size_t>(order[static_cast<size_t>(k)])] = k;
    const auto number = [&](int line, int place) {
        return line * length + rank[static_cast<size_t>(place)];
    };
    NumberedBoard board;
    board.count = length * lines;
    board.placeOf = order;
    board.rankOf = rank;
    board.neighbours.resize(static_cast<size_t>(board.count));
    board.lastNeighbour.resize(static_cast<size_t>(board.count));
    static constexpr int Moves[8][2] = {{1, 2},  {1, -2},  {2, 1},  {2, -1},
                                        {-1, 2}, {-1, -2}, {-2, 1}, {-2, -1}};
    for (int line = 0; line < lines; ++line)
        for (int place = 0; place < length; ++place) {
            const int square = number(line, place);
            int last = square;
            for (const auto& move : Moves) {
                const int toLine = line + move[0];
                const int toPlace = place + move[1];
                if (toLine < 0 || toLine >= lines || toPlace < 0 || toPlace >= length) continue;
                const int other = number(toLine, toPlace);
                board.neighbours[static_cast<size_t>(square)].push_back(other);
                last = std::max(last, other);
            }
            board.lastNeighbour[static_cast<size_t>(square)] = last;
        }
    return board;
}

int laterNeighbours(const NumberedBoard& board, int square, int taken) {
    int later = 0;
    for (const int other : board.neighbours[static_cast<size_t>(square)])
        if (other > taken) ++later;
    return later;
}

// The slot that each slot's square mirrored across the board's long axis takes; false when a
// mirrored square is not in the frontier.
bool mirrorSlots(const NumberedBoard& board, const std::vector<int>& frontier, int length,
                 std::array<uint8_t, MaxSlots>& mirror) {
    if (frontier.size() > MaxSlots) return false;
    for (size_t slot = 0; slot < frontier.size(); ++slot) {
        const int square = frontier[slot];
        const int line = square / length;
        const int place = board.placeOf[static_cast<size_t>(square % length)];
        const int image = line * length + board.rankOf[static_cast<size_t>(length - 1 - place)];
        const auto at = std::find(frontier.begin(), frontier.end(), image);
        if (at == frontier.end()) return false;
        mirror[slot] = static_cast<uint8_t>(at - frontier.begin());
    }
    return true;
}

} // namespace

LineSquare lineSquare(int cols, int rows, int col, int row, bool mirrorLines, bool mirrorPlaces) {
    // Columns are the lines unless the board has more rows than columns.
    const bool columnLines = rows <= cols;
    const int lines = columnLines ? cols : rows;
    const int length = columnLines ? rows : cols;
    int line = columnLines ? col - 1 : row - 1;
    int place = columnLines ? row - 1 : col - 1;
    if (mirrorLines) line = lines - 1 - line;
    if (mirrorPlaces) place = length - 1 - place;
    return {line, place};
}

std::vector<int> lineOrder(int length) {
    if (length > 12) { // beyond any board the counter can count: the plain order
        std::vector<int> order(static_cast<size_t>(length));
        for (int k = 0; k < length; ++k)
            order[static_cast<size_t>(k)] = k;
        return order;
    }
    return LineOrderSearch(length).best();
}

FrontierPlan makePlan(int cols, int rows, TourKind kind, LineSquare start) {
    FrontierPlan plan;
    plan.lineLength = std::min(cols, rows);
    plan.lineCount = std::max(cols, rows);
    plan.lineOrder = lineOrder(plan.lineLength);
    const NumberedBoard board = numberBoard(plan.lineLength, plan.lineCount, plan.lineOrder);
    int startSquare = -1;
    if (kind == TourKind::FromSquare) {
        const auto place = std::find(plan.lineOrder.begin(), plan.lineOrder.end(), start.place);
        startSquare =
            start.line * plan.lineLength + static_cast<int>(place - plan.lineOrder.begin());
    }
    std::vector<int> frontier; // the squares of the slots, in the order taken
    for (int square = 0; square < board.count; ++square) {
        FrontierStep step;
        step.slotsBefore = static_cast<uint8_t>(frontier.size());
        std::vector<int> after;
        for (size_t slot = 0; slot < frontier.size(); ++slot) {
            const int other = frontier[slot];
            if (other == startSquare) step.startSlot = 1u << slot;
            const auto& near = board.neighbours[static_cast<size_t>(square)];
            if (std::find(near.begin(), near.end(), other) != near.end())
                step.back[step.backCount++] = static_cast<uint8_t>(slot);
            if (board.lastNeighbour[static_cast<size_t>(other)] == square) {
                step.leaving |= 1u << slot;
            } else {
                if (after.size() < MaxSlots)
                    step.keptFrom[after.size()] = static_cast<uint8_t>(slot);
                after.push_back(other);
            }
        }
        step.keepsSquare = board.lastNeighbour[static_cast<size_t>(square)] > square;
        if (step.keepsSquare) {
            if (after.size() < MaxSlots) step.keptFrom[after.size()] = step.slotsBefore;
            after.push_back(square);
        }
        step.isStart = square == startSquare;
        for (size_t slot = 0; slot < after.size(); ++slot) {
            if (after[slot] == startSquare)
                step.startPending = true;
            else if (laterNeighbours(board, after[slot], square) == 1)
                step.lastChance |= 1u << slot;
        }
        if (startSquare > square) step.startPending = true;
        step.slotsAfter = static_cast<uint8_t>(after.size());
        if (square % plan.lineLength == plan.lineLength - 1 && !step.startPending)
            step.mirrored = mirrorSlots(board, after, plan.lineLength, step.mirror);
        plan.maxSlots = std::max(plan.maxSlots, static_cast<int>(after.size()));
        frontier = std::move(after);
        plan.steps.push_back(step);
    }
    return plan;
}

} // namespace counting::tours
