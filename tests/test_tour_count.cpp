// SPDX-License-Identifier: GPL-3.0-or-later
// The frontier count of knight's tours: against a plain backtracking search written here, against
// published counts, across orientations, mirror images and threads, and stopped.
#include "counting/TourCount.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

using counting::tours::countTours;
using counting::tours::TourEnd;
using counting::tours::TourKind;
using counting::tours::TourOutcome;
using counting::tours::TourRequest;
using counting::tours::Wide;

namespace {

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

TourRequest request(int cols, int rows, TourKind kind, int threads = 1) {
    TourRequest request;
    request.cols = cols;
    request.rows = rows;
    request.kind = kind;
    request.threads = threads;
    return request;
}

Wide counted(const TourRequest& request) {
    const TourOutcome outcome = countTours(request);
    if (outcome.end != TourEnd::Counted) return ~Wide(0);
    return outcome.count;
}

} // namespace

class TestTourCount : public QObject {
    Q_OBJECT

private slots:
    void againstBacktracking_data();
    void againstBacktracking();
    void publishedCounts_data();
    void publishedCounts();
    void plainCount();
    void beyond64Bits_data();
    void beyond64Bits();
    void beyond128Bits();
    void threads_data();
    void threads();
    void stopped_data();
    void stopped();
    void outOfMemory();
};

void TestTourCount::againstBacktracking_data() {
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    // Boards with tours and without, in both orientations, with lines of 1 to 5 squares.
    const int boards[][2] = {{1, 1}, {1, 5}, {2, 3}, {2, 8}, {3, 3}, {3, 4}, {4, 3}, {3, 7},
                             {8, 3}, {3, 9}, {4, 4}, {4, 5}, {6, 4}, {4, 7}, {5, 5}, {6, 3}};
    for (const auto& board : boards)
        QTest::addRow("%dx%d", board[0], board[1]) << board[0] << board[1];
}

// Every square's directed paths and closed paths, summed: all directed paths, twice the
// undirected ones, and each cycle once for each of its squares and directions.
void TestTourCount::againstBacktracking() {
    QFETCH(int, cols);
    QFETCH(int, rows);
    Backtracking search(cols, rows);
    const int squares = cols * rows;
    int64_t directed = 0;
    int64_t closedWalks = 0;
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= cols; ++col) {
            const int start = (row - 1) * cols + (col - 1);
            const int64_t from = search.pathsFrom(start, false);
            TourRequest fromSquare = request(cols, rows, TourKind::FromSquare);
            fromSquare.startCol = col;
            fromSquare.startRow = row;
            QCOMPARE(uint64_t(counted(fromSquare)), uint64_t(from));
            directed += from;
            closedWalks += squares > 1 ? search.pathsFrom(start, true) : 0;
        }
    TourRequest both = request(cols, rows, TourKind::Paths);
    both.directed = true;
    QCOMPARE(uint64_t(counted(both)), uint64_t(directed));
    QCOMPARE(uint64_t(counted(request(cols, rows, TourKind::Paths))),
             uint64_t(squares > 1 ? directed / 2 : directed));
    QCOMPARE(uint64_t(counted(request(cols, rows, TourKind::Cycles))),
             uint64_t(closedWalks / (2 * squares)));
}

void TestTourCount::publishedCounts_data() {
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("col"); // the start square of FromSquare
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("count");
    const auto paths = int(TourKind::Paths);
    const auto cycles = int(TourKind::Cycles);
    const auto from = int(TourKind::FromSquare);
    // Open tours as undirected paths (OEIS A390833, A308131, A079137).
    QTest::newRow("paths 4x5") << 4 << 5 << paths << 0 << 0 << "82";
    QTest::newRow("paths 5x5") << 5 << 5 << paths << 0 << 0 << "864";
    QTest::newRow("paths 4x10") << 4 << 10 << paths << 0 << 0 << "1213112";
    QTest::newRow("paths 6x6") << 6 << 6 << paths << 0 << 0 << "3318960";
    QTest::newRow("paths 5x8") << 5 << 8 << paths << 0 << 0 << "18061054";
    QTest::newRow("paths 8x5") << 8 << 5 << paths << 0 << 0 << "18061054";
    // Directed tours from a square of the 5 x 5 board.
    QTest::newRow("from corner") << 5 << 5 << from << 1 << 1 << "304";
    QTest::newRow("from other corner") << 5 << 5 << from << 5 << 5 << "304";
    QTest::newRow("from middle of edge") << 5 << 5 << from << 3 << 1 << "56";
    QTest::newRow("from middle of other edge") << 5 << 5 << from << 5 << 3 << "56";
    QTest::newRow("from centre") << 5 << 5 << from << 3 << 3 << "64";
    QTest::newRow("from beside corner") << 5 << 5 << from << 2 << 1 << "0";
    // Closed tours (A001230, A175881, A193055, A070030), none with an odd number of squares.
    QTest::newRow("cycles 3x10") << 3 << 10 << cycles << 0 << 0 << "16";
    QTest::newRow("cycles 12x3") << 12 << 3 << cycles << 0 << 0 << "176";
    QTest::newRow("cycles 5x6") << 5 << 6 << cycles << 0 << 0 << "8";
    QTest::newRow("cycles 5x8") << 5 << 8 << cycles << 0 << 0 << "44202";
    QTest::newRow("cycles 6x6") << 6 << 6 << cycles << 0 << 0 << "9862";
    QTest::newRow("cycles 6x7") << 6 << 7 << cycles << 0 << 0 << "1067638";
    QTest::newRow("cycles 8x6") << 8 << 6 << cycles << 0 << 0 << "55488142";
    QTest::newRow("cycles 4x12") << 4 << 12 << cycles << 0 << 0 << "0";
    QTest::newRow("cycles 5x5") << 5 << 5 << cycles << 0 << 0 << "0";
}

void TestTourCount::publishedCounts() {
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(int, kind);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, count);
    TourRequest asked = request(cols, rows, TourKind(kind));
    asked.startCol = col;
    asked.startRow = row;
    QCOMPARE(QString::fromStdString(counting::tours::decimalText(counted(asked))), count);
}

// The plain count itself gives the published counts.
void TestTourCount::plainCount() {
    QCOMPARE(uint64_t(PlainFrontier<Wide>(10, 4).paths()), uint64_t(1213112));
    QCOMPARE(uint64_t(PlainFrontier<Wide>(5, 4).paths()), uint64_t(82));
    QCOMPARE(uint64_t(PlainFrontier<Wide>(5, 5).paths()), uint64_t(864));
}

void TestTourCount::beyond64Bits_data() {
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("threads");
    QTest::newRow("4x30") << 4 << 30 << 1;
    QTest::newRow("30x4, 3 threads") << 30 << 4 << 3;
}

// Counts that outgrow 64 bits on their way go on in 128: against the plain count, which itself
// gives the published counts of smaller boards.
void TestTourCount::beyond64Bits() {
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(int, threads);
    static const Wide Plain = PlainFrontier<Wide>(30, 4).paths();
    QVERIFY(Plain > Wide(UINT64_MAX));
    QCOMPARE(QString::fromStdString(counting::tours::decimalText(
                 counted(request(cols, rows, TourKind::Paths, threads)))),
             QString::fromStdString(counting::tours::decimalText(Plain)));
}

// A count beyond 128 bits is told as such, not wrapped.
void TestTourCount::beyond128Bits() {
    QVERIFY(PlainFrontier<long double>(60, 4).paths() > 3.5e38L); // 2^128 is about 3.4e38
    const TourOutcome outcome = countTours(request(4, 60, TourKind::Paths, 2));
    QCOMPARE(int(outcome.end), int(TourEnd::TooLarge));
    QCOMPARE(uint64_t(outcome.count), uint64_t(0));
}

void TestTourCount::threads_data() {
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("threads");
    QTest::addColumn<QString>("count");
    QTest::newRow("paths 6x6, 4 threads") << 6 << 6 << int(TourKind::Paths) << 4 << "3318960";
    QTest::newRow("cycles 7x6, 3 threads") << 7 << 6 << int(TourKind::Cycles) << 3 << "1067638";
    QTest::newRow("cycles 3x12, 16 threads") << 3 << 12 << int(TourKind::Cycles) << 16 << "176";
}

void TestTourCount::threads() {
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(int, kind);
    QFETCH(int, threads);
    QFETCH(QString, count);
    QCOMPARE(QString::fromStdString(counting::tours::decimalText(
                 counted(request(cols, rows, TourKind(kind), threads)))),
             count);
}

// A stop asked for by the watch ends the count at once, without a count: while the sets of what
// the squares to come can give are built, and while the squares are taken.
void TestTourCount::stopped_data() {
    QTest::addColumn<bool>("preparing");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("square"); // the square taken when the stop is asked for
    QTest::newRow("preparing") << true << 8 << 0;
    QTest::newRow("counting") << false << 7 << 28;
}

void TestTourCount::stopped() {
    QFETCH(bool, preparing);
    QFETCH(int, side);
    QFETCH(int, square);
    QElapsedTimer timer;
    timer.start();
    qint64 asked = -1;
    const TourOutcome outcome =
        countTours(request(side, side, TourKind::Paths, 2), [&](const auto& progress) {
            if (progress.preparing == preparing && progress.square >= size_t(square) && asked < 0)
                asked = timer.elapsed();
            return asked >= 0;
        });
    QCOMPARE(int(outcome.end), int(TourEnd::Stopped));
    QCOMPARE(uint64_t(outcome.count), uint64_t(0));
    QVERIFY(asked >= 0);
    QVERIFY2(timer.elapsed() - asked < 3000, qPrintable(QString::number(timer.elapsed() - asked)));
}

// Tables that grow beyond the memory allowed end the count, told as such.
void TestTourCount::outOfMemory() {
    TourRequest asked = request(7, 7, TourKind::Paths, 2);
    asked.memoryLimit = 4'000'000;
    const TourOutcome outcome = countTours(asked);
    QCOMPARE(int(outcome.end), int(TourEnd::OutOfMemory));
    QCOMPARE(uint64_t(outcome.count), uint64_t(0));
    QVERIFY(outcome.peakBytes > asked.memoryLimit);
}

QTEST_APPLESS_MAIN(TestTourCount)
#include "test_tour_count.moc"
