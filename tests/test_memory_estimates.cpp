// SPDX-License-Identifier: GPL-3.0-or-later
// What a count by halves is told to need before it starts, pinned to the bytes known for whole
// counts, parts and threads, so that a constant of the estimate changed by a single unit shows;
// and the placements of a quarter by row set, which a part's tables follow from, against a plain
// search written here.
#include "counting/Counter.h"
#include "counting/HalfBoards.h"
#include "counting/RowSetPlacements.h"

#include <QTest>

#include <random>

namespace {

// The placements of up to one queen per row and column of a height by width rectangle, no two
// attacking each other, by the rows they take: every square of each row tried in turn.
std::vector<uint64_t> searchedByRows(int height, int width) {
    std::vector<uint64_t> counts(size_t{1} << height, 0);
    std::vector<int> column(static_cast<size_t>(height), -1); // -1: the row is empty
    const auto attacks = [&](int row, int c) {
        for (int r = 0; r < row; ++r) {
            const int other = column[static_cast<size_t>(r)];
            if (other >= 0 && (other == c || std::abs(other - c) == row - r)) return true;
        }
        return false;
    };
    const auto place = [&](const auto& self, int row, uint32_t rows) -> void {
        if (row == height) {
            ++counts[rows];
            return;
        }
        column[static_cast<size_t>(row)] = -1;
        self(self, row + 1, rows);
        for (int c = 0; c < width; ++c) {
            if (attacks(row, c)) continue;
            column[static_cast<size_t>(row)] = c;
            self(self, row + 1, rows | 1u << row);
        }
        column[static_cast<size_t>(row)] = -1;
    };
    place(place, 0, 0);
    return counts;
}

} // namespace

class TestMemoryEstimates : public QObject {
    Q_OBJECT
private slots:
    void countNeedsItsKnownBytes_data();
    void countNeedsItsKnownBytes();
    void threadListsTakeTheirKnownBytes_data();
    void threadListsTakeTheirKnownBytes();
    void placementsByRowsAsSearched_data();
    void placementsByRowsAsSearched();
};

void TestMemoryEstimates::countNeedsItsKnownBytes_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("parts");
    QTest::addColumn<qulonglong>("bytes");

    // Whole counts: the quarters' tables of every width from 8 to 12, and one thread's lists.
    QTest::newRow("count 16") << 16 << 1 << 1 << 1 << 18519484ull;
    QTest::newRow("count 17") << 17 << 1 << 1 << 1 << 21625304ull;
    QTest::newRow("count 18") << 18 << 1 << 1 << 1 << 27896988ull;
    QTest::newRow("count 19") << 19 << 1 << 1 << 1 << 50883904ull;
    QTest::newRow("count 20") << 20 << 1 << 1 << 1 << 99779804ull;
    QTest::newRow("count 21") << 21 << 1 << 1 << 1 << 283103896ull;
    QTest::newRow("count 22") << 22 << 1 << 1 << 1 << 656783092ull;
    QTest::newRow("count 23") << 23 << 1 << 1 << 1 << 2302436064ull;
    QTest::newRow("count 24") << 24 << 1 << 1 << 1 << 5709356668ull;
    QTest::newRow("count 25") << 25 << 1 << 1 << 1 << 21471790056ull;
    // Each thread adds its lists.
    QTest::newRow("count 20, 6 threads") << 20 << 6 << 1 << 1 << 276261804ull;
    QTest::newRow("count 22, 4 threads") << 22 << 4 << 1 << 1 << 973390228ull;
    QTest::newRow("count 23, 3 threads") << 23 << 3 << 1 << 1 << 2557330496ull;
    // Parts: only the row sets their choices take; a part of one task has one thread count it.
    QTest::newRow("count 21, part 1/256, 2 threads") << 21 << 2 << 1 << 256 << 99378648ull;
    QTest::newRow("count 24, part 2/4093") << 24 << 1 << 2 << 4093 << 1577922068ull;
    QTest::newRow("count 25, one task, 2 threads") << 25 << 2 << 100 << 338021 << 713418120ull;
    QTest::newRow("count 26, part 5000/81256, 4 threads")
        << 26 << 4 << 5000 << 81256 << 2060126868ull;
    QTest::newRow("count 27, part 1000/118084") << 27 << 1 << 1000 << 118084 << 3452511416ull;
    // From 26 on the whole tables hold more placements than 32-bit indices reach.
    QTest::newRow("count 26") << 26 << 1 << 1 << 1 << qulonglong(UINT64_MAX);
    QTest::newRow("count 27") << 27 << 1 << 1 << 1 << qulonglong(UINT64_MAX);
}

void TestMemoryEstimates::countNeedsItsKnownBytes() {
    QFETCH(int, n);
    QFETCH(int, threads);
    QFETCH(int, part);
    QFETCH(int, parts);
    QFETCH(qulonglong, bytes);
    QCOMPARE(qulonglong(counting::countMemoryBytes({n, false, threads, part, parts})), bytes);
}

void TestMemoryEstimates::threadListsTakeTheirKnownBytes_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<qulonglong>("bytes");

    // Every size, each pair of sizes from its own measured lists, odd ones with a third list.
    const qulonglong known[] = {17304048,  17351344,  19521800,  20205424,  35296400,   37122672,
                                105535712, 127447216, 574675968, 669075968, 1652207616, 2260207616};
    for (int n = 16; n <= 27; ++n)
        QTest::addRow("n=%d", n) << n << known[n - 16];
}

void TestMemoryEstimates::threadListsTakeTheirKnownBytes() {
    QFETCH(int, n);
    QFETCH(qulonglong, bytes);
    QCOMPARE(qulonglong(counting::halves::threadBytes(n)), bytes);
}

void TestMemoryEstimates::placementsByRowsAsSearched_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    for (int width = 2; width <= 7; ++width)
        for (const int height : {width, width + 1})
            QTest::addRow("%d x %d", height, width) << height << width;
    QTest::newRow("8 x 5") << 8 << 5;
}

// Every row set, and a few chosen at random, of quarters from 2 x 2 to 8 x 7 (the last two rows
// are counted without a search, and of two mirror images only one).
void TestMemoryEstimates::placementsByRowsAsSearched() {
    QFETCH(int, height);
    QFETCH(int, width);
    namespace halves = counting::halves;
    const std::vector<uint64_t> searched = searchedByRows(height, width);
    const halves::RowSets every(size_t{1} << height, 1);
    QCOMPARE(halves::placementsByRows(height, width, every), searched);
    std::mt19937 random(static_cast<unsigned>(height * 16 + width));
    halves::RowSets some(size_t{1} << height, 0);
    for (uint8_t& wanted : some)
        wanted = random() % 4 == 0;
    std::vector<uint64_t> expected(searched.size(), 0);
    for (size_t rows = 0; rows < some.size(); ++rows)
        if (some[rows]) expected[rows] = searched[rows];
    double lastShare = -1;
    bool rising = true;
    QCOMPARE(halves::placementsByRows(height, width, some,
                                      [&](double share) {
                                          rising = rising && share >= lastShare && share <= 1;
                                          lastShare = share;
                                      }),
             expected);
    QVERIFY(rising);
}

QTEST_GUILESS_MAIN(TestMemoryEstimates)
#include "test_memory_estimates.moc"
