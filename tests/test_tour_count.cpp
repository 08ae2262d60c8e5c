// SPDX-License-Identifier: GPL-3.0-or-later
// The frontier count of knight's tours: against plain counts of the tests' own (a backtracking
// search, a plain frontier count: PlainTourCounts.h), against published counts, across
// orientations, mirror images and threads, stopped and out of memory.
#include "PlainTourCounts.h"
#include "counting/TourCount.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdint>

using counting::tours::countTours;
using counting::tours::TourEnd;
using counting::tours::TourKind;
using counting::tours::TourOutcome;
using counting::tours::TourRequest;
using counting::tours::Wide;

namespace {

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
