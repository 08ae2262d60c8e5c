// SPDX-License-Identifier: GPL-3.0-or-later
// The counter of all and essentially different placements: against the published numbers, the
// window's ordered search and its table, across threads and parts, and stopped.
#include "queens/Counter.h"
#include "queens/HalfBoards.h"
#include "queens/PlacementText.h"
#include "queens/QueensSearch.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <set>
#include <string>

using queens::CountOutcome;
using queens::countPlacements;
using queens::CountRequest;
using queens::CountTally;

namespace queens {
// What QCOMPARE prints for a tally that differs.
char* toString(const CountTally& tally) {
    return QTest::toString(QByteArray::number(tally.total) + " / " +
                           QByteArray::number(tally.unique));
}
} // namespace queens

namespace {

class QuietHost : public queens::QueensHost {
public:
    uint32_t ticks() override { return 0; }
};

// A placement text ("2413": the 1-based column of each row's queen) after one of the eight
// symmetries of the board.
std::string imageText(const std::string& text, int symmetry) {
    const int n = static_cast<int>(text.size());
    std::string image(text.size(), ' ');
    for (int r = 0; r < n; ++r) {
        int c = columnOfChar(text[size_t(r)]) - 1;
        int row = r;
        if (symmetry & 1) c = n - 1 - c;     // left and right swapped
        if (symmetry & 2) row = n - 1 - row; // top and bottom swapped
        if (symmetry & 4) std::swap(row, c); // mirrored at the falling diagonal
        image[size_t(row)] = columnChar(c + 1);
    }
    return image;
}

// The classes of the window's table under the symmetries: each class by its smallest text.
int64_t classesOf(const std::vector<std::string>& table) {
    std::set<std::string> classes;
    for (const std::string& text : table) {
        std::string smallest = text;
        for (int symmetry = 1; symmetry < 8; ++symmetry)
            smallest = std::min(smallest, imageText(text, symmetry));
        classes.insert(smallest);
    }
    return static_cast<int64_t>(classes.size());
}

CountTally count(int n, bool superQueens, int threads = 2, int part = 1, int parts = 1) {
    const CountOutcome outcome =
        countPlacements(CountRequest{n, superQueens, threads, part, parts});
    if (outcome.stopped) qFatal("count stopped without being asked to");
    return outcome.tally;
}

} // namespace

class TestCounter : public QObject {
    Q_OBJECT
private slots:
    void countsThePublishedNumbers_data();
    void countsThePublishedNumbers();
    void halvesCountThePublishedNumbers_data();
    void halvesCountThePublishedNumbers();
    void turnedPlacementsAgreeWithTheWindowsTable_data();
    void turnedPlacementsAgreeWithTheWindowsTable();
    void superQueensAgreeWithTheWindow_data();
    void superQueensAgreeWithTheWindow();
    void threadCountsAgree_data();
    void threadCountsAgree();
    void partsAddUpToTheWhole_data();
    void partsAddUpToTheWhole();
    void watchSeesProgressAndStops();
    void resumeLeavesOutCountedTasksAndReportsTheOthers_data();
    void resumeLeavesOutCountedTasksAndReportsTheOthers();
};

void TestCounter::countsThePublishedNumbers_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("unique");

    const qint64 totals[] = {1,   0,   0,    2,     10,    4,      40,     92,
                             352, 724, 2680, 14200, 73712, 365596, 2279184};
    const qint64 uniques[] = {1, 0, 0, 1, 2, 1, 6, 12, 46, 92, 341, 1787, 9233, 45752, 285053};
    for (int n = 1; n <= 15; ++n)
        QTest::addRow("n=%d", n) << n << totals[n - 1] << uniques[n - 1];
    // The first size counted in halves.
    QTest::newRow("n=16") << 16 << qint64(14772512) << qint64(1846955);
    // An odd size in halves: the middle queen pre-placed.
    QTest::newRow("n=17") << 17 << qint64(95815104) << qint64(11977939);
}

// The counter in halves on its own, on boards below the size from which the tool uses it: every
// choice of east rows (with every row of the middle queen), and the turned placements.
void TestCounter::halvesCountThePublishedNumbers_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("unique");

    const qint64 totals[] = {2, 10, 4, 40, 92, 352, 724, 2680, 14200, 73712, 365596, 2279184};
    const qint64 uniques[] = {1, 2, 1, 6, 12, 46, 92, 341, 1787, 9233, 45752, 285053};
    for (int n = 4; n <= 15; ++n)
        QTest::addRow("n=%d", n) << n << totals[n - 4] << uniques[n - 4];
}

void TestCounter::halvesCountThePublishedNumbers() {
    QFETCH(int, n);
    QFETCH(qint64, total);
    QFETCH(qint64, unique);

    namespace halves = queens::halves;
    const uint64_t choices = halves::choiceCount(n);
    // Ranges that split the choices unevenly, as the tasks do.
    int64_t counted = 0;
    for (uint64_t first = 0; first < choices; first += 7)
        counted += halves::countRange(n, {first, std::min<uint64_t>(7, choices - first)});
    QCOMPARE(counted, total);
    const halves::TurnedCounts turned = halves::countTurned(n);
    QCOMPARE((counted + 2 * turned.quarterTurn + turned.halfTurn) % 8, 0);
    QCOMPARE((counted + 2 * turned.quarterTurn + turned.halfTurn) / 8, unique);
}

// The placements unchanged by a quarter turn and by a half turn, against the window's table of
// all placements turned.
void TestCounter::turnedPlacementsAgreeWithTheWindowsTable_data() {
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 12; ++n)
        QTest::addRow("n=%d", n) << n;
}

void TestCounter::turnedPlacementsAgreeWithTheWindowsTable() {
    QFETCH(int, n);

    QuietHost host;
    const queens::QueensOutcome window = queens::runQueens(n, false, host);
    QVERIFY(window.solutionCount <= queens::TableLimit);
    int64_t quarterTurn = 0;
    int64_t halfTurn = 0;
    for (const std::string& text : window.table) {
        // Top and bottom swapped, then mirrored at the falling diagonal: a quarter turn.
        quarterTurn += imageText(text, 2 | 4) == text;
        halfTurn += imageText(text, 1 | 2) == text;
    }
    const queens::halves::TurnedCounts turned = queens::halves::countTurned(n);
    QCOMPARE(turned.quarterTurn, quarterTurn);
    QCOMPARE(turned.halfTurn, halfTurn);
}

void TestCounter::countsThePublishedNumbers() {
    QFETCH(int, n);
    QFETCH(qint64, total);
    QFETCH(qint64, unique);

    QCOMPARE(count(n, false), (CountTally{total, unique}));
}

// Totals against the window's search; the essentially different ones against the classes of the
// window's table, where it holds every placement.
void TestCounter::superQueensAgreeWithTheWindow_data() {
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 16; ++n)
        QTest::addRow("n=%d", n) << n;
}

void TestCounter::superQueensAgreeWithTheWindow() {
    QFETCH(int, n);

    QuietHost host;
    const queens::QueensOutcome window = queens::runQueens(n, true, host);
    const CountTally counted = count(n, true);
    QCOMPARE(counted.total, int64_t(window.solutionCount));
    if (window.solutionCount <= queens::TableLimit)
        QCOMPARE(counted.unique, classesOf(window.table));
}

void TestCounter::threadCountsAgree_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("superQueens");

    QTest::newRow("n=13") << 13 << false;
    QTest::newRow("n=14 super") << 14 << true;
}

void TestCounter::threadCountsAgree() {
    QFETCH(int, n);
    QFETCH(bool, superQueens);

    const CountTally one = count(n, superQueens, 1);
    QCOMPARE(count(n, superQueens, 2), one);
    QCOMPARE(count(n, superQueens, 7), one);
}

void TestCounter::partsAddUpToTheWhole_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("superQueens");
    QTest::addColumn<int>("parts");

    QTest::newRow("n=12 in 3") << 12 << false << 3;
    QTest::newRow("n=13 super in 4") << 13 << true << 4;
    QTest::newRow("n=8 in 1") << 8 << false << 1;
    QTest::newRow("n=6 in more parts than tasks") << 6 << false << 40;
    QTest::newRow("n=16 in halves, in 3") << 16 << false << 3;
}

void TestCounter::partsAddUpToTheWhole() {
    QFETCH(int, n);
    QFETCH(bool, superQueens);
    QFETCH(int, parts);

    const size_t tasks = queens::countTasks(n, superQueens).size();
    CountTally sum;
    size_t partTasks = 0;
    for (int part = 1; part <= parts; ++part) {
        const CountOutcome outcome = countPlacements(CountRequest{n, superQueens, 2, part, parts});
        QVERIFY(!outcome.stopped);
        // Every M-th task: the parts differ by one task at most.
        QCOMPARE(outcome.tasks, tasks / parts + (size_t(part) <= tasks % parts ? 1 : 0));
        sum += outcome.tally;
        partTasks += outcome.tasks;
    }
    QCOMPARE(partTasks, tasks);
    QCOMPARE(sum, count(n, superQueens));
}

// A long count reports its tasks to the watch and ends soon after the watch asks it to stop.
void TestCounter::watchSeesProgressAndStops() {
    const size_t tasks = queens::countTasks(20, false).size();
    size_t seenTasks = 0;
    size_t seenDone = tasks;
    QElapsedTimer timer;
    timer.start();
    const CountOutcome outcome =
        countPlacements({20, false, 2, 1, 1}, [&](size_t done, size_t all) {
            seenTasks = all;
            seenDone = done;
            return true;
        });
    QVERIFY2(timer.elapsed() < 20000, "the count did not stop");
    QVERIFY(outcome.stopped);
    QCOMPARE(outcome.tasks, tasks);
    QCOMPARE(seenTasks, tasks);
    QVERIFY(seenDone < tasks);
}

void TestCounter::resumeLeavesOutCountedTasksAndReportsTheOthers_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("superQueens");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("threads");

    QTest::newRow("n=12, one thread") << 12 << false << 1 << 1 << 1;
    QTest::newRow("n=13, a part, three threads") << 13 << false << 2 << 3 << 3;
    QTest::newRow("n=14 super") << 14 << true << 1 << 1 << 2;
}

// Every third task counts as counted before: the count leaves exactly those out, reports every
// other task of the part once with its own tally, and the tallies of both make the whole count.
void TestCounter::resumeLeavesOutCountedTasksAndReportsTheOthers() {
    QFETCH(int, n);
    QFETCH(bool, superQueens);
    QFETCH(int, part);
    QFETCH(int, parts);
    QFETCH(int, threads);

    const std::vector<queens::CountTask> tasks = queens::countTasks(n, superQueens);
    queens::CountResume resume;
    resume.counted.resize(tasks.size() - 2); // shorter: the last two are not counted
    CountTally before;
    size_t countedBefore = 0;
    for (size_t i = 0; i < resume.counted.size(); i += 3) {
        resume.counted[i] = true;
        if (!queens::taskInPart(i, part, parts)) continue;
        before += queens::countOneTask(n, superQueens, tasks[i]);
        ++countedBefore;
    }
    std::vector<int> reported(tasks.size(), 0);
    CountTally reportedTally;
    resume.finished = [&](size_t index, const CountTally& tally) {
        QVERIFY(index < tasks.size());
        ++reported[index];
        QCOMPARE(tally, queens::countOneTask(n, superQueens, tasks[index]));
        reportedTally += tally;
    };
    size_t firstDone = 0;
    const CountOutcome outcome = countPlacements(
        {n, superQueens, threads, part, parts},
        [&](size_t done, size_t) {
            if (firstDone == 0) firstDone = done;
            return false;
        },
        resume);

    QVERIFY(!outcome.stopped);
    for (size_t i = 0; i < tasks.size(); ++i) {
        const bool counted = i < resume.counted.size() && resume.counted[i];
        QCOMPARE(reported[i], queens::taskInPart(i, part, parts) && !counted ? 1 : 0);
    }
    QCOMPARE(outcome.tally, reportedTally);
    CountTally whole = before;
    whole += outcome.tally;
    QCOMPARE(whole, count(n, superQueens, 2, part, parts));
    // The watch counts the tasks counted before as done.
    if (firstDone != 0) QVERIFY(firstDone >= countedBefore);
}

QTEST_GUILESS_MAIN(TestCounter)
#include "test_counter.moc"
