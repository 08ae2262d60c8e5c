// SPDX-License-Identifier: GPL-3.0-or-later
// The counter of all and essentially different placements: against the published numbers, the
// window's ordered search and its table, across threads and parts, and stopped.
#include "PlacementText.h"
#include "PublishedCounts.h"
#include "counting/Counter.h"
#include "counting/HalfBoards.h"
#include "counting/TurnedPlacements.h"
#include "queens/QueensSearch.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <random>
#include <set>
#include <string>

using counting::CountOutcome;
using counting::countPlacements;
using counting::CountRequest;
using counting::CountTally;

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

// The matching kernel a test chose, given back to the fastest at the end of the test.
class KernelChoice {
public:
    explicit KernelChoice(counting::halves::MatchKernel kernel)
        : m_before(counting::halves::matchKernel()),
          m_chosen(counting::halves::useMatchKernel(kernel)) {}
    ~KernelChoice() { counting::halves::useMatchKernel(m_before); }
    KernelChoice(const KernelChoice&) = delete;
    KernelChoice& operator=(const KernelChoice&) = delete;
    bool chosen() const { return m_chosen; }

private:
    counting::halves::MatchKernel m_before;
    bool m_chosen;
};

// Random keys of the n by n board: within its key length (the diagonals both halves reach, two
// on a board of odd size beyond them), each bit set with the given chance.
std::vector<uint64_t> randomKeys(std::mt19937_64& random, int n, size_t count, double chance) {
    const int keyBits = 2 * (n / 2) - 1;
    const int keyLength = 2 * keyBits + 2 * (n & 1);
    std::bernoulli_distribution bit(chance);
    std::vector<uint64_t> keys(count);
    for (uint64_t& key : keys)
        for (int b = 0; b < keyLength; ++b)
            key |= uint64_t{bit(random)} << b;
    return keys;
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
    void matchingKernelsAgreeWithAPlainLoop_data();
    void matchingKernelsAgreeWithAPlainLoop();
    void portableKernelCountsThePublishedNumbers_data();
    void portableKernelCountsThePublishedNumbers();
    void turnedPlacementsAgreeWithTheWindowsTable_data();
    void turnedPlacementsAgreeWithTheWindowsTable();
    void superQueensAgreeWithTheWindow_data();
    void superQueensAgreeWithTheWindow();
    void threadCountsAgree_data();
    void threadCountsAgree();
    void partsAddUpToTheWhole_data();
    void partsAddUpToTheWhole();
    void partTablesCountAsTheWholeInTheBytesTold_data();
    void partTablesCountAsTheWholeInTheBytesTold();
    void partsWithinASmallBudgetAddUpToTheWhole_data();
    void partsWithinASmallBudgetAddUpToTheWhole();
    void watchSeesProgressAndStops();
    void resumeLeavesOutCountedTasksAndReportsTheOthers_data();
    void resumeLeavesOutCountedTasksAndReportsTheOthers();
};

void TestCounter::countsThePublishedNumbers_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("unique");

    for (int n = 1; n <= 15; ++n)
        QTest::addRow("n=%d", n) << n << qint64(QueensPlacements[n]) << qint64(UniquePlacements[n]);
    // The first size counted in halves.
    QTest::newRow("n=16") << 16 << qint64(QueensPlacements[16]) << qint64(UniquePlacements[16]);
    // An odd size in halves: the middle queen pre-placed.
    QTest::newRow("n=17") << 17 << qint64(95815104) << qint64(11977939);
}

// The counter in halves on its own, on boards below the size from which the tool uses it: every
// choice of east rows (with every row of the middle queen), and the turned placements.
void TestCounter::halvesCountThePublishedNumbers_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("unique");

    for (int n = 4; n <= 15; ++n)
        QTest::addRow("n=%d", n) << n << qint64(QueensPlacements[n]) << qint64(UniquePlacements[n]);
}

void TestCounter::halvesCountThePublishedNumbers() {
    QFETCH(int, n);
    QFETCH(qint64, total);
    QFETCH(qint64, unique);

    namespace halves = counting::halves;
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

// Each matching kernel this processor runs against a plain double loop over random keys: too few
// stored keys for blocks, a partial block, many blocks in no buckets, and enough for every cut bit
// of the buckets; keys as long as the smallest board's, an odd board's with its two extra bits,
// and the largest board's.
void TestCounter::matchingKernelsAgreeWithAPlainLoop_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("asked");
    QTest::addColumn<double>("chance");

    QTest::newRow("n=16, few stored") << 16 << 40 << 300 << 0.2;
    QTest::newRow("n=16, one partial block") << 16 << 100 << 777 << 0.2;
    QTest::newRow("n=17, blocks, no buckets") << 17 << 700 << 1500 << 0.15;
    QTest::newRow("n=18, dense keys") << 18 << 3000 << 2000 << 0.35;
    QTest::newRow("n=19, every cut bit") << 19 << 50021 << 403 << 0.12;
    QTest::newRow("n=25, longest keys") << 25 << 20000 << 999 << 0.08;
    QTest::newRow("n=4, shortest keys") << 4 << 5000 << 300 << 0.3;
}

void TestCounter::matchingKernelsAgreeWithAPlainLoop() {
    QFETCH(int, n);
    QFETCH(int, stored);
    QFETCH(int, asked);
    QFETCH(double, chance);

    namespace halves = counting::halves;
    std::mt19937_64 random(static_cast<uint64_t>(n * 1000003 + stored));
    const std::vector<uint64_t> storedKeys = randomKeys(random, n, size_t(stored), chance);
    const std::vector<uint64_t> askedKeys = randomKeys(random, n, size_t(asked), chance);
    int64_t expected = 0;
    for (const uint64_t a : askedKeys)
        for (const uint64_t s : storedKeys)
            expected += (a & s) == 0;
    QVERIFY(expected > 0);

    int kernelsRun = 0;
    for (const halves::MatchKernel kernel :
         {halves::MatchKernel::Portable, halves::MatchKernel::Avx2}) {
        const KernelChoice choice(kernel);
        QCOMPARE(choice.chosen(), halves::kernelRuns(kernel));
        if (!choice.chosen()) continue;
        QCOMPARE(halves::countDisjointPairs(n, storedKeys, askedKeys), expected);
        ++kernelsRun;
    }
    QVERIFY(kernelsRun >= 1);
}

// The portable kernel in whole counts, even on a processor that would choose a wider one.
void TestCounter::portableKernelCountsThePublishedNumbers_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("unique");

    QTest::newRow("n=13") << 13 << qint64(QueensPlacements[13]) << qint64(UniquePlacements[13]);
    QTest::newRow("n=16") << 16 << qint64(QueensPlacements[16]) << qint64(UniquePlacements[16]);
    QTest::newRow("n=17") << 17 << qint64(95815104) << qint64(11977939);
}

void TestCounter::portableKernelCountsThePublishedNumbers() {
    QFETCH(int, n);
    QFETCH(qint64, total);
    QFETCH(qint64, unique);

    const KernelChoice choice(counting::halves::MatchKernel::Portable);
    QVERIFY(choice.chosen());
    if (n < counting::HalvesFromSize) {
        namespace halves = counting::halves;
        const int64_t counted = halves::countRange(n, {0, halves::choiceCount(n)});
        const halves::TurnedCounts turned = halves::countTurned(n);
        QCOMPARE(counted, total);
        QCOMPARE((counted + 2 * turned.quarterTurn + turned.halfTurn) / 8, unique);
    } else {
        QCOMPARE(count(n, false), (CountTally{total, unique, 0}));
    }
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
    for (const std::string& text : tableTexts(window.table)) {
        // Top and bottom swapped, then mirrored at the falling diagonal: a quarter turn.
        quarterTurn += imageText(text, 2 | 4) == text;
        halfTurn += imageText(text, 1 | 2) == text;
    }
    const counting::halves::TurnedCounts turned = counting::halves::countTurned(n);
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
        QCOMPARE(counted.unique, classesOf(tableTexts(window.table)));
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
    QTest::newRow("n=17 in halves, in 7") << 17 << false << 7;
}

// The tables of a part hold only the rows its choices take: they count what the whole tables
// count, take exactly the bytes told before they are built, and fewer than the whole ones.
void TestCounter::partTablesCountAsTheWholeInTheBytesTold_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<qulonglong>("first");
    QTest::addColumn<qulonglong>("count");

    QTest::newRow("n=16, the first choices") << 16 << 0ull << 40ull;
    QTest::newRow("n=16, across south rows") << 16 << 1700ull << 900ull;
    QTest::newRow("n=17, one choice") << 17 << 5000ull << 1ull;
    QTest::newRow("n=17, the last choices") << 17 << 12000ull << 870ull;
    QTest::newRow("n=19, a task") << 19 << 30001ull << 8ull;
}

void TestCounter::partTablesCountAsTheWholeInTheBytesTold() {
    QFETCH(int, n);
    QFETCH(qulonglong, first);
    QFETCH(qulonglong, count);

    namespace halves = counting::halves;
    const halves::ChoiceRange range{first, count};
    QVERIFY(first + count <= halves::choiceCount(n));
    const halves::Tables part(n, {range});
    const halves::Tables whole(n, {{0, halves::choiceCount(n)}});
    QCOMPARE(halves::countRange(part, range), halves::countRange(whole, range));
    QCOMPARE(halves::tableBytes(n, {range}), std::vector<uint64_t>{part.bytes()});
    QCOMPARE(halves::tableBytes(n, {range, {0, halves::choiceCount(n)}}),
             (std::vector<uint64_t>{part.bytes(), whole.bytes()}));
    // A task's few choices take a small share; a run across many south row sets takes most.
    QVERIFY2(part.bytes() < (count <= 64 ? whole.bytes() / 2 : whole.bytes()),
             qPrintable(QStringLiteral("%1 of %2 bytes").arg(part.bytes()).arg(whole.bytes())));
}

// A budget that the whole count exceeds is met by the fewest parts that fit, each of them within
// it, and not by one part fewer; the parts add up to the published numbers. A budget below one
// thread's lists is met by no number of parts.
void TestCounter::partsWithinASmallBudgetAddUpToTheWhole_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("threads");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("unique");

    QTest::newRow("n=16") << 16 << 1 << qint64(QueensPlacements[16])
                          << qint64(UniquePlacements[16]);
    QTest::newRow("n=17, two threads") << 17 << 2 << qint64(95815104) << qint64(11977939);
}

void TestCounter::partsWithinASmallBudgetAddUpToTheWhole() {
    QFETCH(int, n);
    QFETCH(int, threads);
    QFETCH(qint64, total);
    QFETCH(qint64, unique);

    const uint64_t lists = threads * counting::halves::threadBytes(n);
    const uint64_t whole = counting::countMemoryBytes({n, false, threads, 1, 1});
    const uint64_t budget = lists + (whole - lists) / 5;
    QCOMPARE(counting::fewestParts(n, false, threads, whole), 1);
    // A part of one task has one thread count it: below one thread's lists nothing fits.
    QCOMPARE(counting::fewestParts(n, false, threads, counting::halves::threadBytes(n) - 1), 0);
    const int parts = counting::fewestParts(n, false, threads, budget);
    QVERIFY(parts > 1);
    bool oneFewerFits = true;
    for (int part = 1; part < parts; ++part)
        oneFewerFits = oneFewerFits &&
                       counting::countMemoryBytes({n, false, threads, part, parts - 1}) <= budget;
    QVERIFY(!oneFewerFits);

    CountTally sum;
    for (int part = 1; part <= parts; ++part) {
        const CountRequest request{n, false, threads, part, parts};
        QVERIFY(counting::countMemoryBytes(request) <= budget);
        const CountOutcome outcome = countPlacements(request);
        QVERIFY(!outcome.stopped);
        sum += outcome.tally;
    }
    QCOMPARE(sum, (CountTally{total, unique, 0}));
}

void TestCounter::partsAddUpToTheWhole() {
    QFETCH(int, n);
    QFETCH(bool, superQueens);
    QFETCH(int, parts);

    const size_t tasks = counting::countTasks(n, superQueens).size();
    CountTally sum;
    size_t partTasks = 0;
    for (int part = 1; part <= parts; ++part) {
        const CountOutcome outcome = countPlacements(CountRequest{n, superQueens, 2, part, parts});
        QVERIFY(!outcome.stopped);
        // Every M-th task, or by halves a run of neighbouring ones: the parts differ by one task
        // at most.
        QVERIFY(outcome.tasks == tasks / parts || outcome.tasks == tasks / parts + 1);
        const std::vector<size_t> own = counting::partTasks(n, superQueens, part, parts);
        QCOMPARE(own.size(), outcome.tasks);
        for (size_t i = 1; i < own.size(); ++i)
            QCOMPARE(own[i] - own[i - 1],
                     counting::countsByHalves(n, superQueens) ? 1 : size_t(parts));
        sum += outcome.tally;
        partTasks += outcome.tasks;
    }
    QCOMPARE(partTasks, tasks);
    QCOMPARE(sum, count(n, superQueens));
}

// A long count reports its tasks to the watch and ends soon after the watch asks it to stop.
void TestCounter::watchSeesProgressAndStops() {
    const size_t tasks = counting::countTasks(20, false).size();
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

    const std::vector<counting::CountTask> tasks = counting::countTasks(n, superQueens);
    std::vector<bool> inPart(tasks.size(), false);
    for (const size_t i : counting::partTasks(n, superQueens, part, parts))
        inPart[i] = true;
    counting::CountResume resume;
    resume.counted.resize(tasks.size() - 2); // shorter: the last two are not counted
    CountTally before;
    size_t countedBefore = 0;
    for (size_t i = 0; i < resume.counted.size(); i += 3) {
        resume.counted[i] = true;
        if (!inPart[i]) continue;
        before += counting::countOneTask(n, superQueens, tasks[i]);
        ++countedBefore;
    }
    std::vector<int> reported(tasks.size(), 0);
    CountTally reportedTally;
    resume.finished = [&](size_t index, const CountTally& tally) {
        QVERIFY(index < tasks.size());
        ++reported[index];
        QCOMPARE(tally, counting::countOneTask(n, superQueens, tasks[index]));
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
        QCOMPARE(reported[i], inPart[i] && !counted ? 1 : 0);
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
