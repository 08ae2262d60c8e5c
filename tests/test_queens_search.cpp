// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlacementText.h"
#include "PublishedCounts.h"
#include "queens/QueensSearch.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using queens::QueensHost;
using queens::QueensOutcome;
using queens::runQueens;

namespace {

using Texts = std::vector<std::string>;

QStringList toQt(const Texts& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}
QStringList toQt(const std::vector<queens::Placement>& table) {
    return toQt(tableTexts(table));
}

// The row search written the plain way: flag arrays, columns in ascending order, the knight
// test only on complete placements, the yield check on entering every row. The fast search has
// to show exactly what this one shows.
class PlainSearch {
public:
    struct Record {
        std::array<int, 17> queenCol{}; // rows 1..n
        int32_t countAfter = 0;
        bool mirrorCounted = false;
    };

    // Stops at the stopAtYield-th yield check (0: never) or once the count exceeds stopAbove.
    PlainSearch(int n, bool superQueens, int stopAtYield = 0, int32_t stopAbove = INT32_MAX)
        : m_n(n), m_superQueens(superQueens), m_stopAtYield(stopAtYield), m_stopAbove(stopAbove),
          m_firstRowLimit(n / 2 + 1 + n % 2) {
        m_colFree.fill(true);
        m_sumFree.fill(true);
        m_diffFree.fill(true);
        placeRow(1);
    }

    std::vector<Record> records;
    int32_t count = 0;
    int yields = 0;

    // The sorted table of the records that take(index) accepts, within the table's limit.
    Texts table(const std::function<bool(int)>& take = [](int) { return true; }) const {
        Texts texts;
        for (size_t i = 0; i < records.size(); ++i) {
            const Record& rec = records[i];
            if (rec.countAfter > queens::TableLimit || !take(int(i))) continue;
            texts.push_back(placementText(rec.queenCol.data(), m_n));
            if (rec.mirrorCounted) texts.push_back(mirrorPlacementText(rec.queenCol.data(), m_n));
        }
        std::sort(texts.begin(), texts.end());
        return texts;
    }

private:
    bool stopped() const {
        return (m_stopAtYield > 0 && yields >= m_stopAtYield) || count > m_stopAbove;
    }

    void placeRow(int row) {
        if (count % 1000 == 0) {
            ++yields;
            if (stopped()) return;
        }
        for (int column = 1; column <= m_n; ++column) {
            bool& colFree = m_colFree[column];
            bool& sumFree = m_sumFree[row + column];
            bool& diffFree = m_diffFree[row - column + 23];
            if (!colFree || !sumFree || !diffFree) continue;
            m_rec.queenCol[row] = column;
            if (m_rec.queenCol[1] == m_firstRowLimit) return;
            colFree = sumFree = diffFree = false;
            if (row < m_n)
                placeRow(row + 1);
            else if (!m_superQueens || !knightContact())
                record();
            colFree = sumFree = diffFree = true;
        }
    }

    bool knightContact() const {
        const auto& q = m_rec.queenCol;
        for (int k = 1; k < m_n; ++k)
            if (std::abs(q[k] - q[k + 1]) == 2) return true;
        for (int k = 1; k + 2 <= m_n; ++k)
            if (std::abs(q[k] - q[k + 2]) == 1) return true;
        return false;
    }

    void record() {
        m_rec.mirrorCounted = !(m_n % 2 == 1 && m_rec.queenCol[1] == m_firstRowLimit - 1);
        count += m_rec.mirrorCounted ? 2 : 1;
        m_rec.countAfter = count;
        records.push_back(m_rec);
    }

    const int m_n;
    const bool m_superQueens;
    const int m_stopAtYield;
    const int32_t m_stopAbove;
    const int m_firstRowLimit;
    std::array<bool, 25> m_colFree;
    std::array<bool, 49> m_sumFree;
    std::array<bool, 47> m_diffFree;
    Record m_rec;
};

struct Draw {
    bool erase = false; // repaint the square plain, else draw a token on it
    int c = 0;
    int r = 0;
    friend bool operator==(const Draw&, const Draw&) = default;
};

// Records everything the run asks of the window. The records are numbered by the animation
// query, which comes once per recorded placement.
class RecordingHost : public QueensHost {
public:
    uint32_t now = 0xFFFFFF00u; // the tick counter wraps around during the run
    int stopAtYield = 0;        // 0: never stop
    std::function<bool(int)> animationAt = [](int) { return false; };
    std::function<bool(int)> tableAt = [](int) { return true; };

    int yields = 0;
    int record = -1;
    std::vector<Draw> draws;
    QList<int> progressCounts;
    QList<uint32_t> progressElapsed;

    uint32_t ticks() override { return now; }
    bool yieldStopped() override {
        ++yields;
        return stopAtYield > 0 && yields >= stopAtYield;
    }
    bool animationOn() override { return animationAt(++record); }
    bool tableOn() override { return tableAt(record); }
    void eraseSquare(Square sq) override { draws.push_back({true, sq.col - 1, sq.row - 1}); }
    void drawToken(Square sq) override { draws.push_back({false, sq.col - 1, sq.row - 1}); }
    void progress(int32_t solutionCount, uint32_t elapsedMs) override {
        progressCounts << solutionCount;
        progressElapsed << elapsedMs;
        now += 300;
    }
};

// What the animation has to draw for these records: only the rows whose column changed since
// the last drawn placement, each old square repainted before the new token.
std::vector<Draw> expectedDraws(const PlainSearch& search, int n,
                                const std::function<bool(int)>& animationAt) {
    std::vector<Draw> draws;
    std::array<int, 16> shown;
    shown.fill(-1);
    for (size_t i = 0; i < search.records.size(); ++i) {
        if (!animationAt(int(i))) continue;
        for (int r = 0; r < n; ++r) {
            const int c = search.records[i].queenCol[r + 1] - 1;
            if (c == shown[r]) continue;
            if (shown[r] >= 0) draws.push_back({true, shown[r], r});
            draws.push_back({false, c, r});
            shown[r] = c;
        }
    }
    return draws;
}

// A text names a placement of n queens without two in one column or diagonal, and with
// superQueens without two a knight's move apart.
bool isValidPlacement(const std::string& text, int n, bool superQueens) {
    if (int(text.size()) != n) return false;
    std::vector<int> col;
    for (const char ch : text) {
        const int c = columnOfChar(ch);
        if (c < 1 || c > n) return false;
        col.push_back(c);
    }
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            const int dc = std::abs(col[a] - col[b]);
            if (dc == 0 || dc == b - a) return false;
            if (superQueens && ((b - a == 1 && dc == 2) || (b - a == 2 && dc == 1))) return false;
        }
    }
    return true;
}

std::string mirrorOf(const std::string& text) {
    std::string mirror = text;
    for (char& ch : mirror) {
        ch = columnChar(int(text.size()) + 1 - columnOfChar(ch));
    }
    return mirror;
}

} // namespace

class TestQueensSearch : public QObject {
    Q_OBJECT
private slots:
    void completeRunCountsEveryPlacement_data();
    void completeRunCountsEveryPlacement();
    void tablesOfSmallBoards_data();
    void tablesOfSmallBoards();
    void table8x8RunsFromFirstPlacementToItsMirror();
    void recordsAndYieldsAsThePlainSearch_data();
    void recordsAndYieldsAsThePlainSearch();
    void progressAtEveryCountReachingA2000Multiple_data();
    void progressAtEveryCountReachingA2000Multiple();
    void stoppedRunKeepsWhatItRecorded_data();
    void stoppedRunKeepsWhatItRecorded();
    void tableLeavesOutRecordsWhileSwitchedOff_data();
    void tableLeavesOutRecordsWhileSwitchedOff();
    void firstPlacementDrawsATokenInEveryRow();
    void animationRedrawsOnlyChangedRows_data();
    void animationRedrawsOnlyChangedRows();
    void tableStopsTakingEntriesAtTheLimit();
    void columnCharacters_data();
    void columnCharacters();
};

void TestQueensSearch::completeRunCountsEveryPlacement_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("superQueens");
    QTest::addColumn<int>("count");

    for (int n = 4; n <= 13; ++n)
        QTest::addRow("n=%d", n) << n << false << static_cast<int>(QueensPlacements[n]);
    for (int n = 4; n <= 14; ++n)
        QTest::addRow("n=%d super", n) << n << true << static_cast<int>(SuperQueensPlacements[n]);
}

// Also the table of a complete run: one valid text per placement, each with its mirror image.
void TestQueensSearch::completeRunCountsEveryPlacement() {
    QFETCH(int, n);
    QFETCH(bool, superQueens);
    QFETCH(int, count);

    RecordingHost host;
    const QueensOutcome outcome = runQueens(n, superQueens, host);
    QCOMPARE(outcome.solutionCount, count);
    QCOMPARE(int(outcome.table.size()), count);
    QVERIFY(std::adjacent_find(outcome.table.begin(), outcome.table.end(),
                               std::greater_equal<>()) == outcome.table.end());
    const Texts table = tableTexts(outcome.table);
    for (const std::string& text : table) {
        QVERIFY2(isValidPlacement(text, n, superQueens), text.c_str());
        QVERIFY2(std::binary_search(table.begin(), table.end(), mirrorOf(text)), text.c_str());
    }
}

void TestQueensSearch::tablesOfSmallBoards_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("superQueens");
    QTest::addColumn<QStringList>("table");

    QTest::newRow("n=4") << 4 << false << QStringList{"2413", "3142"};
    QTest::newRow("n=5, the middle column's two once each")
        << 5 << false << QStringList{"13524", "14253", "24135", "25314", "31425",
                                     "35241", "41352", "42531", "52413", "53142"};
    QTest::newRow("n=6") << 6 << false << QStringList{"246135", "362514", "415263", "531642"};
    QTest::newRow("n=10 super") << 10 << true
                                << QStringList{"369147A258", "4815926A37", "73A6295184",
                                               "852A741963"};
    QTest::newRow("n=9 super, none") << 9 << true << QStringList{};
}

void TestQueensSearch::tablesOfSmallBoards() {
    QFETCH(int, n);
    QFETCH(bool, superQueens);
    QFETCH(QStringList, table);

    RecordingHost host;
    QCOMPARE(toQt(runQueens(n, superQueens, host).table), table);
}

void TestQueensSearch::table8x8RunsFromFirstPlacementToItsMirror() {
    RecordingHost host;
    const Texts table = tableTexts(runQueens(8, false, host).table);
    QCOMPARE(int(table.size()), 92);
    QCOMPARE(QString::fromStdString(table.front()), "15863724");
    QCOMPARE(QString::fromStdString(table.back()), "84136275");
}

void TestQueensSearch::recordsAndYieldsAsThePlainSearch_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("superQueens");

    for (int n = 4; n <= 11; ++n) {
        QTest::addRow("n=%d", n) << n << false;
        QTest::addRow("n=%d super", n) << n << true;
    }
}

// Yields are compared for the plain search only: the super search rejects knight contacts on
// the way down and so enters fewer rows.
void TestQueensSearch::recordsAndYieldsAsThePlainSearch() {
    QFETCH(int, n);
    QFETCH(bool, superQueens);

    const PlainSearch expected(n, superQueens);
    RecordingHost host;
    host.animationAt = [](int) { return true; };
    const QueensOutcome outcome = runQueens(n, superQueens, host);
    QCOMPARE(outcome.solutionCount, expected.count);
    QCOMPARE(host.record + 1, int(expected.records.size()));
    QCOMPARE(toQt(outcome.table), toQt(expected.table()));
    QVERIFY(host.draws == expectedDraws(expected, n, host.animationAt));
    if (!superQueens) QCOMPARE(host.yields, expected.yields);
}

void TestQueensSearch::progressAtEveryCountReachingA2000Multiple_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("superQueens");
    QTest::addColumn<int>("lastProgress");

    QTest::newRow("n=10, too few") << 10 << false << 0;
    QTest::newRow("n=11, once") << 11 << false << 2000;
    QTest::newRow("n=12") << 12 << false << 14000;
    // Odd: counted in twos until the middle column of row 1, then in ones.
    QTest::newRow("n=13") << 13 << false << 72000;
    QTest::newRow("n=15 super") << 15 << true << 32000;
}

void TestQueensSearch::progressAtEveryCountReachingA2000Multiple() {
    QFETCH(int, n);
    QFETCH(bool, superQueens);
    QFETCH(int, lastProgress);

    RecordingHost host;
    runQueens(n, superQueens, host);
    QList<int> counts;
    QList<uint32_t> elapsed;
    for (int count = 2000; count <= lastProgress; count += 2000) {
        counts << count;
        elapsed << uint32_t(300 * (counts.size() - 1)); // across the counter's wrap-around
    }
    QCOMPARE(host.progressCounts, counts);
    QCOMPARE(host.progressElapsed, elapsed);
}

void TestQueensSearch::stoppedRunKeepsWhatItRecorded_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("superQueens");
    QTest::addColumn<int>("stopAtYield");
    QTest::addColumn<int>("count");

    QTest::newRow("before the first row") << 8 << false << 1 << 0;
    QTest::newRow("before the first placement") << 12 << false << 40 << 0;
    QTest::newRow("at 1000") << 12 << false << 300 << 1000;
    QTest::newRow("at 5000") << 12 << false << 1000 << 5000;
    QTest::newRow("n=13 at 24000") << 13 << false << 2000 << 24000;
    QTest::newRow("super at 3000") << 15 << true << 200 << 3000;
}

// The count stays a multiple of 1000 and the table holds the placements recorded until the
// stop, in sorted order.
void TestQueensSearch::stoppedRunKeepsWhatItRecorded() {
    QFETCH(int, n);
    QFETCH(bool, superQueens);
    QFETCH(int, stopAtYield);
    QFETCH(int, count);

    RecordingHost host;
    host.stopAtYield = stopAtYield;
    const QueensOutcome outcome = runQueens(n, superQueens, host);
    QCOMPARE(outcome.solutionCount, count);
    if (!superQueens) {
        const PlainSearch expected(n, false, stopAtYield);
        QCOMPARE(expected.count, count);
        QCOMPARE(toQt(outcome.table), toQt(expected.table()));
        // The way back still enters rows, each checking again.
        QCOMPARE(host.yields, expected.yields);
    } else {
        const PlainSearch expected(n, true, 0, count);
        QCOMPARE(toQt(outcome.table), toQt(expected.table([&](int i) {
                     return expected.records[size_t(i)].countAfter <= count;
                 })));
    }
    QCOMPARE(int(outcome.table.size()), count);
}

void TestQueensSearch::tableLeavesOutRecordsWhileSwitchedOff_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("offFrom");
    QTest::addColumn<int>("offUntil");

    QTest::newRow("off for the whole run") << 8 << 0 << 1000;
    QTest::newRow("off for a while") << 8 << 10 << 20;
    QTest::newRow("off from the middle on") << 9 << 60 << 1000;
    QTest::newRow("odd board, off around the middle column") << 11 << 1100 << 1200;
}

void TestQueensSearch::tableLeavesOutRecordsWhileSwitchedOff() {
    QFETCH(int, n);
    QFETCH(int, offFrom);
    QFETCH(int, offUntil);

    const auto tableAt = [=](int record) { return record < offFrom || record >= offUntil; };
    RecordingHost host;
    host.tableAt = tableAt;
    const QueensOutcome outcome = runQueens(n, false, host);
    const PlainSearch expected(n, false);
    QCOMPARE(outcome.solutionCount, expected.count);
    QCOMPARE(toQt(outcome.table), toQt(expected.table(tableAt)));
}

void TestQueensSearch::firstPlacementDrawsATokenInEveryRow() {
    RecordingHost host;
    host.animationAt = [](int record) { return record == 0; };
    runQueens(8, false, host);
    // Columns 1, 5, 8, 6, 3, 7, 2, 4 from the top row down.
    const std::vector<Draw> tokens = {{false, 0, 0}, {false, 4, 1}, {false, 7, 2}, {false, 5, 3},
                                      {false, 2, 4}, {false, 6, 5}, {false, 1, 6}, {false, 3, 7}};
    QVERIFY(host.draws == tokens);
}

void TestQueensSearch::animationRedrawsOnlyChangedRows_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("onFrom");
    QTest::addColumn<int>("onUntil");

    QTest::newRow("on for the whole run") << 8 << 0 << 1000;
    QTest::newRow("switched on later") << 8 << 10 << 1000;
    QTest::newRow("on for a while") << 8 << 5 << 9;
    QTest::newRow("off, then on again") << 10 << 100 << 1000;
}

void TestQueensSearch::animationRedrawsOnlyChangedRows() {
    QFETCH(int, n);
    QFETCH(int, onFrom);
    QFETCH(int, onUntil);

    const auto animationAt = [=](int record) { return record >= onFrom && record < onUntil; };
    RecordingHost host;
    host.animationAt = animationAt;
    runQueens(n, false, host);
    const std::vector<Draw> draws = expectedDraws(PlainSearch(n, false), n, animationAt);
    QVERIFY(!draws.empty());
    QCOMPARE(host.draws.size(), draws.size());
    QVERIFY(host.draws == draws);
}

// n = 14 counts far beyond the limit: the table keeps the placements found first.
void TestQueensSearch::tableStopsTakingEntriesAtTheLimit() {
    RecordingHost host;
    const QueensOutcome outcome = runQueens(14, false, host);
    QCOMPARE(outcome.solutionCount, 365596);
    QCOMPARE(int(outcome.table.size()), queens::TableLimit);
    QCOMPARE(toQt(outcome.table), toQt(PlainSearch(14, false, 0, queens::TableLimit).table()));
}

void TestQueensSearch::columnCharacters_data() {
    QTest::addColumn<char>("ch");
    QTest::addColumn<int>("column"); // 0: the character stands for no column

    QTest::newRow("1") << '1' << 1;
    QTest::newRow("9") << '9' << 9;
    QTest::newRow("A") << 'A' << 10;
    QTest::newRow("G") << 'G' << 16;
    QTest::newRow("0") << '0' << 0;
    QTest::newRow("between the digits and the letters") << ':' << 0;
    QTest::newRow("just before A") << '@' << 0;
    QTest::newRow("H") << 'H' << 0;
    QTest::newRow("small a") << 'a' << 0;
}

void TestQueensSearch::columnCharacters() {
    QFETCH(char, ch);
    QFETCH(int, column);
    QCOMPARE(columnOfChar(ch), column);
    if (column > 0) QCOMPARE(columnChar(column), ch);
}

QTEST_APPLESS_MAIN(TestQueensSearch)
#include "test_queens_search.moc"
