// SPDX-License-Identifier: GPL-3.0-or-later
// The count of the tours that complete a knight's path: against a plain backtracking count of the
// test's own on small boards, against published counts, and stopped by its budget.
#include "knight/PathCompletions.h"

#include <QStringList>
#include <QTest>

#include <array>
#include <cstdint>
#include <vector>

using knight::CompletionCount;
using knight::countCompletions;

namespace {

// A clock that moves on by step milliseconds at every reading.
struct SteppingClock final : knight::TourHooks {
    explicit SteppingClock(uint32_t step) : step(step) {}
    uint32_t ticks() override { return now += step; }
    uint32_t step;
    uint32_t now = 0;
};

// Squares named as the board's labels name them ("A5 B3"), on a board of rows rows.
std::vector<Square> squares(const QString& names, int rows) {
    std::vector<Square> path;
    for (const QString& name : names.split(u' ', Qt::SkipEmptyParts))
        path.emplace_back(name.at(0).unicode() - 'A' + 1, rows + 1 - name.mid(1).toInt());
    return path;
}

// Every way on from the path's end over each free square once, tried move by move without any
// test that cuts a branch short; for the empty path, from every square. Boards of up to 64
// squares, each a bit.
class PlainCount {
public:
    PlainCount(int cols, int rows) : m_cols(cols), m_squares(cols * rows) {
        static constexpr int Moves[8][2] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                                            {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c)
                for (const auto& move : Moves)
                    if (const Square next(c + move[0], r + move[1]); next.onBoard(cols, rows))
                        m_moves[size_t(bit(Square(c, r)))] |= uint64_t(1) << bit(next);
    }

    int64_t tours(const std::vector<Square>& path) const {
        if (path.empty()) {
            int64_t all = 0;
            for (int square = 0; square < m_squares; ++square)
                all += walk(square, uint64_t(1) << square, 1);
            return all;
        }
        uint64_t taken = 0;
        for (const Square sq : path)
            taken |= uint64_t(1) << bit(sq);
        return walk(bit(path.back()), taken, int(path.size()));
    }

private:
    int bit(Square sq) const { return (sq.row - 1) * m_cols + sq.col - 1; }

    int64_t walk(int at, uint64_t taken, int squaresTaken) const {
        if (squaresTaken == m_squares) return 1;
        int64_t found = 0;
        for (uint64_t next = m_moves[size_t(at)] & ~taken; next != 0; next &= next - 1) {
            const int to = __builtin_ctzll(next);
            found += walk(to, taken | uint64_t(1) << to, squaresTaken + 1);
        }
        return found;
    }

    int m_cols;
    int m_squares;
    std::array<uint64_t, 64> m_moves{};
};

// Counted with a clock that never moves: every count finishes.
CompletionCount counted(const std::vector<Square>& path, int cols, int rows) {
    SteppingClock still(0);
    return countCompletions(path, cols, rows, 1, still);
}

} // namespace

class TestPathCompletions : public QObject {
    Q_OBJECT

private slots:
    void againstPlainCount_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("path");
        QTest::newRow("4x5 empty") << 4 << 5 << "";
        QTest::newRow("4x5 from a corner") << 4 << 5 << "A5";
        QTest::newRow("4x5 three taken") << 4 << 5 << "A5 C4 D2";
        QTest::newRow("4x5 cannot be completed") << 4 << 5 << "B5 D4 C2";
        QTest::newRow("5x5 empty") << 5 << 5 << "";
        QTest::newRow("5x5 from the centre") << 5 << 5 << "C3";
        QTest::newRow("5x5 three taken") << 5 << 5 << "A5 B3 C5";
        QTest::newRow("5x5 along the top") << 5 << 5 << "A5 C4 E5";
        // A5 can only be the end: B3 is taken, C4 alone is left to reach it.
        QTest::newRow("5x5 cannot be completed") << 5 << 5 << "B3 C5 A4 C3";
        QTest::newRow("5x5 one square left")
            << 5 << 5 << "A5 B3 A1 C2 E1 D3 E5 C4 A3 B5 D4 E2 C1 A2 B4 D5 E3 D1 B2 A4 C5 E4 C3 B1";
        QTest::newRow("5x5 four squares left")
            << 5 << 5 << "A5 B3 A1 C2 E1 D3 E5 C4 A3 B5 D4 E2 C1 A2 B4 D5 E3 D1 B2 A4 C5";
        QTest::newRow("5x5 complete")
            << 5 << 5
            << "A5 B3 A1 C2 E1 D3 E5 C4 A3 B5 D4 E2 C1 A2 B4 D5 E3 D1 B2 A4 C5 E4 C3 B1 D2";
        QTest::newRow("5x6 from a corner") << 5 << 6 << "A6";
        QTest::newRow("5x6 three taken") << 5 << 6 << "A6 B4 C6";
        QTest::newRow("5x6 four taken") << 5 << 6 << "C3 A4 B6 D5";
        QTest::newRow("5x6 cannot be completed") << 5 << 6 << "C4 A5 B3 D4 E6";
        QTest::newRow("6x5 three taken") << 6 << 5 << "A5 C4 E5";
    }
    // The plain count is the definition: every pruned branch held no tour.
    void againstPlainCount() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(QString, path);
        const std::vector<Square> taken = squares(path, rows);
        const CompletionCount count = counted(taken, cols, rows);
        QVERIFY(count.finished);
        const int64_t plain =
            taken.size() == size_t(cols * rows) ? 0 : PlainCount(cols, rows).tours(taken);
        QCOMPARE(int64_t(count.tours), plain);
    }

    void publishedCounts_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("path");
        QTest::addColumn<qulonglong>("tours");
        // Each of the 864 open tours of 5 x 5 in both directions; 4 x 5 has 82.
        QTest::newRow("5x5 every tour") << 5 << 5 << "" << 1728ull;
        QTest::newRow("4x5 every tour") << 4 << 5 << "" << 164ull;
        QTest::newRow("5x5 from a corner") << 5 << 5 << "A5" << 304ull;
        QTest::newRow("5x5 from the middle of an edge") << 5 << 5 << "C1" << 56ull;
        QTest::newRow("5x5 from the centre") << 5 << 5 << "C3" << 64ull;
        QTest::newRow("5x5 from beside a corner") << 5 << 5 << "B5" << 0ull;
        QTest::newRow("5x5 from beside another corner") << 5 << 5 << "E2" << 0ull;
    }
    void publishedCounts() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(QString, path);
        QFETCH(qulonglong, tours);
        const CompletionCount count = counted(squares(path, rows), cols, rows);
        QVERIFY(count.finished);
        QCOMPARE(qulonglong(count.tours), tours);
    }

    // A path that is none on the board has nothing to complete.
    void noKnightsPath_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("not a knight's move") << "A5 B4";
        QTest::newRow("a square twice") << "A5 B3 A5";
        QTest::newRow("off the board") << "A5 F4";
    }
    void noKnightsPath() {
        QFETCH(QString, path);
        const CompletionCount count = counted(squares(path, 5), 5, 5);
        QVERIFY(count.finished);
        QCOMPARE(count.tours, uint64_t(0));
    }

    // The clock is read now and then, not at every node: a count of thousands of nodes takes
    // only a few readings. One that goes on past its budget answers that it did not finish.
    void budget_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("path");
        QTest::addColumn<uint>("budget");
        QTest::addColumn<bool>("finished");
        QTest::newRow("5x5 within 100 readings") << 5 << "" << 100u << true;
        QTest::newRow("8x8 empty") << 8 << "" << 100u << false;
        QTest::newRow("8x8 a few moves in") << 8 << "A8 B6 C8 D6" << 100u << false;
        QTest::newRow("18x18 empty") << 18 << "" << 100u << false;
        QTest::newRow("6x6 a millisecond") << 6 << "A6" << 1u << false;
    }
    void budget() {
        QFETCH(int, side);
        QFETCH(QString, path);
        QFETCH(uint, budget);
        QFETCH(bool, finished);
        SteppingClock clock(1);
        const CompletionCount count =
            countCompletions(squares(path, side), side, side, budget, clock);
        QCOMPARE(count.finished, finished);
        QCOMPARE(count.tours, uint64_t(finished ? 1728 : 0));
        // Stopped at its first reading past the budget.
        if (!finished) QCOMPARE(clock.now, budget + 1);
    }
};

QTEST_APPLESS_MAIN(TestPathCompletions)
#include "test_path_completions.moc"
