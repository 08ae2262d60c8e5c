// SPDX-License-Identifier: GPL-3.0-or-later
#include "LiteralTourSearch.h"
#include "knight/TourModel.h"
#include "knight/TourSearch.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace knight;

// Checks the knight's tour search without a window. Each test prepares a TourRun, usually through
// preparedRun, runs searchTour or one of the step functions on it, and compares the fields left in
// the run with expected values. The search reports its progress through TourHooks, so the hook
// classes here count calls, fake the clock or request a stop, and some read the same run while the
// search changes it. The exhaustive search is also compared, event by event, with
// LiteralTourSearch. Tables of boards and expectations come from the slots ending in _data.
char* toString(const Square& pos) {
    return QTest::toString(QStringLiteral("(%1, %2)").arg(pos.col).arg(pos.row));
}

using StatsPoint = QPair<qint64, int>; // (moves taken back, depth)
// Lets addColumn and QFETCH carry lists of statistics points through QVariant.
Q_DECLARE_METATYPE(QList<StatsPoint>)

namespace {

// "c,r c,r ..." as squares.
QList<TourPos> squares(const QString& text) {
    QList<TourPos> result;
    // Empty parts are skipped, so an empty text yields an empty list and the loops over it check
    // nothing.
    for (const QString& square : text.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = square.split(',');
        // Column first, then row, both 1-based: "2,3" is column 2, row 3.
        result.append(TourPos(parts[0].toInt(), parts[1].toInt()));
    }
    return result;
}

// Records every call. The clock stands still unless msPerCall makes it move.
class RecordingHooks : public TourHooks {
public:
    // Keeps a reference, not a copy: the hooks read the run while the search changes it, so the
    // run must outlive them.
    explicit RecordingHooks(const TourRun& run) : m_run(run) {}

    uint32_t ticks() override {
        ++tickCalls;
        // The count is raised before the division. With callsPerMs at 1000, calls 1 to 999 return
        // searchTick itself and call 1000 returns searchTick + 1. At 0 the division is skipped and
        // the clock stands still.
        return m_run.searchTick + (callsPerMs > 0 ? uint32_t(tickCalls / callsPerMs) : 0);
    }
    void enterSquare() override {
        ++entries;
        // Shifts the older value along before storing the new one, so the two fields hold the step
        // counts at the previous entry and at this one. They differ exactly when moves were taken
        // back in between.
        stepsBeforeLastEntry = stepsAtLastEntry;
        stepsAtLastEntry = m_run.steps;
    }
    bool animationOn() override {
        ++animationChecks;
        // Changes state every seven checks to exercise switching during a run. The counter is
        // raised first, so the first stretch is one shorter: checks 1 to 6 are on, 7 to 13 off, 14
        // to 20 on.
        return animate && (animationChecks / 7) % 2 == 0;
    }
    void animateEntry(const TourRun& run, TourPos pos) override {
        ++animations;
        // The &= makes one mismatch stick until the end of the run, which is why both flags start
        // as true.
        animatedAtDepth &= run.moveNumber(pos) == run.depth;
        // A move taken back since the last square entered, and only then, shows as backtracked.
        backtrackedRight &= run.backtracked == (stepsAtLastEntry != stepsBeforeLastEntry);
    }
    void processMessages() override { ++yields; }
    bool stopRequested() override {
        ++stopChecks;
        // Never stops the search; StoppingHooks covers stops.
        return false;
    }
    // Keeps the points in the order they are drawn, so a test can compare count, order and values
    // at once.
    void drawStats(const TourRun& run) override { stats.append({run.steps, run.depth}); }

    // Clock calls that make up one millisecond; 0 keeps ticks() at searchTick.
    uint64_t callsPerMs = 0;
    bool animate = false;
    uint64_t tickCalls = 0;
    uint64_t entries = 0;
    uint64_t animationChecks = 0;
    uint64_t animations = 0;
    uint64_t yields = 0;
    uint64_t stopChecks = 0;
    bool animatedAtDepth = true;
    bool backtrackedRight = true;
    QList<StatsPoint> stats;

private:
    const TourRun& m_run;
    int64_t stepsAtLastEntry = 0;
    int64_t stepsBeforeLastEntry = 0;
};

// Requests a stop during the k-th message processing.
class StoppingHooks : public TourHooks {
public:
    StoppingHooks(const TourRun& run, int stopAt) : m_run(run), m_stopAt(stopAt) {}

    uint32_t ticks() override { return 0; }
    // Latches: one square entered after the request leaves the flag set for the rest of the run.
    void enterSquare() override { enteredAfterStop |= stopped; }
    void processMessages() override {
        // Equality rather than "at least" takes the snapshot once, at the moment of the request.
        // Later message processing can't overwrite it with a path that has changed since.
        if (++m_yields == m_stopAt) {
            stopped = true;
            depthAtStop = m_run.depth;
            stepsAtStop = m_run.steps;
        }
    }
    bool stopRequested() override {
        // Set when the search asks and is told to stop, not when the stop is requested. It shows
        // that the search really learned of the stop.
        stopSeen |= stopped;
        return stopped;
    }
    // Tests stopSeen, not stopped: statistics drawn between the request and the search's next
    // question are allowed, later ones are not.
    void drawStats(const TourRun&) override { statsAfterStop |= stopSeen; }

    bool stopped = false;
    bool stopSeen = false;
    bool enteredAfterStop = false;
    bool statsAfterStop = false;
    // No run has a depth or step count of -1, so a stop that never happened fails the comparisons
    // instead of passing unnoticed.
    int depthAtStop = -1;
    int64_t stepsAtStop = -1;

private:
    const TourRun& m_run;
    int m_stopAt;
    int m_yields = 0;
};

// The run lives on the heap, so its address stays the same for hooks that refer to it. The clock
// value at the start of the search is 5000.
std::unique_ptr<TourRun> preparedRun(int cols, int rows, int startCol, int startRow) {
    auto run = std::make_unique<TourRun>();
    prepareRun(*run, cols, rows, TourPos(startCol, startRow), 5000);
    return run;
}

// The path in moveNumber: numbers 1..depth once each, from the start square, each a knight's
// move from the one before; every other square 0.
void verifyPath(const TourRun& run) {
    // Indexed by move number, with entry 0 unused. (0, 0) lies off the 1-based board and marks a
    // number not yet seen. The depth must be at least 1, since entry 1 is read below.
    QList<TourPos> byNumber(run.depth + 1, TourPos(0, 0));
    for (int col = 1; col <= run.tourCols; ++col) {
        for (int row = 1; row <= run.tourRows; ++row) {
            const int number = run.moveNumberAt(col, row);
            // Must come before the number is used as an index. A failing check returns from this
            // helper only; the calling test continues, though it is recorded as failed.
            QVERIFY(number >= 0 && number <= run.depth);
            if (number == 0) continue;
            // Fails if the same number stands on two squares, because the entry is then already
            // taken.
            QCOMPARE(byNumber[number], TourPos(0, 0));
            byNumber[number] = TourPos(col, row);
        }
    }
    QCOMPARE(byNumber[1], run.startPos);
    for (int k = 2; k <= run.depth; ++k) {
        const int dc = std::abs(byNumber[k].col - byNumber[k - 1].col);
        const int dr = std::abs(byNumber[k].row - byNumber[k - 1].row);
        // A knight's move changes one coordinate by 1 and the other by 2. The message names the
        // move number that breaks this.
        QVERIFY2((dc == 1 && dr == 2) || (dc == 2 && dr == 1), qPrintable(QString::number(k)));
    }
}

} // namespace

class TestTourSearch : public QObject {
    Q_OBJECT

private slots:
    void searchResults_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("startCol");
        QTest::addColumn<int>("startRow");
        // Passed to searchTour as its second argument: true selects the exhaustive search, false
        // the heuristic one.
        QTest::addColumn<bool>("gap");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>(
            "minSteps"); // moves taken back: exhaustive steps, else entered - depth
        QTest::addColumn<int>("maxSteps");
        QTest::addColumn<QString>("grid");    // move numbers, rows from the top; empty: not checked
        QTest::addColumn<QString>("opening"); // the first squares of the tour

        // A grid lists rows separated by "/" and columns by blanks. Here 2 is the second number of
        // the third row, so the tour goes from (1,1) to (2,3).
        QTest::newRow("5x5 heuristic")
            << 5 << 5 << 1 << 1 << false << true << 0 << 0
            << "1 10 21 16 7/20 15 8 11 22/9 2 23 6 17/14 19 4 25 12/3 24 13 18 5"
            << "";
        QTest::newRow("5x5 exhaustive")
            << 5 << 5 << 1 << 1 << true << true << 21 << 21
            << "1 14 19 8 25/6 9 2 13 18/15 20 7 24 3/10 5 22 17 12/21 16 11 4 23"
            << "";
        QTest::newRow("5x5 from (2,1) exhaustive, no tour")
            << 5 << 5 << 2 << 1 << true << false << 2000 << 9999 << ""
            << "";
        // Equal bounds demand an exact count. The whole tree is searched: 143 squares are entered,
        // the start square stays, and 142 moves are taken back.
        QTest::newRow("4x4 exhaustive, no tour")
            << 4 << 4 << 1 << 1 << true << false << 142 << 142 << ""
            << "";
        QTest::newRow("4x4 heuristic, no tour")
            << 4 << 4 << 1 << 1 << false << false << 1 << 9999 << ""
            << "";
        // For the larger boards the opening squares alone are listed; the rest of the path is
        // covered by verifyPath.
        QTest::newRow("8x8 heuristic") << 8 << 8 << 1 << 1 << false << true << 0 << 0 << ""
                                       << "1,1 2,3 3,1 1,2 2,4 1,6";
        QTest::newRow("8x8 exhaustive") << 8 << 8 << 1 << 1 << true << true << 1001 << 1999 << ""
                                        << "1,1 3,2 5,3 7,4 8,6 7,8";
        QTest::newRow("4 cols x 8 rows exhaustive")
            << 4 << 8 << 1 << 1 << true << true << 2000 << 9999 << ""
            << "";
        QTest::newRow("8 cols x 4 rows exhaustive")
            << 8 << 4 << 1 << 1 << true << true << 20001 << 22000 << ""
            << "";
    }
    void searchResults() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(int, startCol);
        QFETCH(int, startRow);
        QFETCH(bool, gap);
        QFETCH(bool, found);
        QFETCH(int, minSteps);
        QFETCH(int, maxSteps);
        QFETCH(QString, grid);
        QFETCH(QString, opening);

        const auto run = preparedRun(cols, rows, startCol, startRow);
        RecordingHooks hooks(*run);
        searchTour(*run, gap, hooks);

        QCOMPARE(run->found, found);
        // A search without a result goes back as far as the start square, which keeps the number
        // 1. The depth is therefore 1, not 0.
        QCOMPARE(int(run->depth), found ? cols * rows : 1);
        verifyPath(*run);
        // Squares entered but no longer on the path were taken back. The exhaustive 5x5 run enters
        // 46 squares and ends at depth 25, which gives 21. The cast keeps the subtraction signed.
        const int64_t takenBack = int64_t(run->entered) - run->depth;
        if (gap) {
            QCOMPARE(takenBack, int64_t(run->steps));
            QCOMPARE(hooks.entries, run->entered);
        } else {
            // The heuristic search leaves steps at 0, so the moves it took back are known from
            // entered alone.
            QCOMPARE(run->steps, int64_t(0));
            // The heuristic search reads the clock before each square and does nothing else.
            QCOMPARE(hooks.tickCalls, run->entered);
            // All four counts are unsigned, so one sum of 0 covers them together.
            QCOMPARE(hooks.entries + hooks.yields + hooks.stopChecks + hooks.animationChecks, 0u);
            QVERIFY(hooks.stats.isEmpty());
        }
        QVERIFY2(takenBack >= minSteps && takenBack <= maxSteps,
                 qPrintable(QString::number(takenBack)));

        if (!grid.isEmpty()) {
            const QStringList lines = grid.split('/');
            for (int row = 1; row <= rows; ++row) {
                const QStringList numbers = lines[row - 1].split(' ');
                for (int col = 1; col <= cols; ++col)
                    QCOMPARE(run->moveNumberAt(col, row), numbers[col - 1].toInt());
            }
        }
        const QList<TourPos> first = squares(opening);
        // The list counts from 0 and move numbers from 1, so entry k must carry the number k + 1.
        for (int k = 0; k < first.size(); ++k)
            QCOMPARE(run->moveNumber(first[k]), k + 1);
    }

    // The exhaustive search and the literal one enter the same squares in the same order, let
    // messages be processed at the same points, take back exactly as many moves and end with the
    // same path.
    void gapSearchIsTheLiteralSearch_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("startCol");
        QTest::addColumn<int>("startRow");
        // The boards mix square, wide and tall shapes, starts in and away from the corner, and
        // searches with and without a tour.
        QTest::newRow("4 x 4, no tour") << 4 << 4 << 1 << 1;
        QTest::newRow("5 x 5") << 5 << 5 << 1 << 1;
        QTest::newRow("5 x 5 from (2, 1), no tour") << 5 << 5 << 2 << 1;
        QTest::newRow("5 x 5 from (3, 3)") << 5 << 5 << 3 << 3;
        QTest::newRow("6 x 5 from (4, 3)") << 6 << 5 << 4 << 3;
        QTest::newRow("5 x 6 from (3, 2)") << 5 << 6 << 3 << 2;
        QTest::newRow("8 x 8") << 8 << 8 << 1 << 1;
        QTest::newRow("4 cols x 8 rows") << 4 << 8 << 1 << 1;
        QTest::newRow("8 cols x 4 rows: statistics points") << 8 << 4 << 1 << 1;
        QTest::newRow("6 x 18") << 6 << 18 << 1 << 1;
        QTest::newRow("5 x 18 from (2, 1)") << 5 << 18 << 2 << 1;
    }
    void gapSearchIsTheLiteralSearch() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(int, startCol);
        QFETCH(int, startRow);
        using Event = LiteralTourSearch::Entry; // depth 0: messages processed
        class TracingHooks final : public TourHooks {
        public:
            std::vector<Event> trace;
            uint32_t ticks() override { return 0; }
            // Always on, so that animateEntry is called for the squares entered and the trace can
            // hold the whole search, not just its result.
            bool animationOn() override { return true; }
            void animateEntry(const TourRun& run, TourPos pos) override {
                trace.push_back({pos.col, pos.row, run.depth, run.backtracked});
            }
            // All zeros can't be mistaken for an entry, whose column, row and depth are at least
            // 1. Yields and entries share one list so that their order relative to each other is
            // compared too.
            void processMessages() override { trace.push_back({0, 0, 0, false}); }
        } hooks;
        const auto run = preparedRun(cols, rows, startCol, startRow);
        searchTour(*run, true, hooks);

        LiteralTourSearch literal(cols, rows);
        std::vector<Event> trace;
        // Both callbacks must be set before run(), which does the whole search. They build the
        // same kind of events as TracingHooks.
        literal.onEntry = [&](const Event& e) { trace.push_back(e); };
        literal.onYield = [&] { trace.push_back({0, 0, 0, false}); };
        literal.run(startCol, startRow);

        QCOMPARE(run->steps, literal.steps);
        QCOMPARE(run->found, literal.found);
        QCOMPARE(int(run->depth), literal.depth);
        for (int col = 1; col <= cols; ++col)
            for (int row = 1; row <= rows; ++row)
                QCOMPARE(run->moveNumberAt(col, row), literal.number(col, row));
        // Given both ends, mismatch stops at the end of the shorter trace. If one trace is merely
        // the beginning of the other, the reported index equals the shorter length.
        const auto [differs, _] =
            std::mismatch(hooks.trace.begin(), hooks.trace.end(), trace.begin(), trace.end());
        QVERIFY2(hooks.trace == trace,
                 qPrintable(QStringLiteral("first difference at event %1 of %2 and %3")
                                .arg(differs - hooks.trace.begin())
                                .arg(hooks.trace.size())
                                .arg(trace.size())));
    }

    // The exhaustive search does find a tour on this board from the same start square, so the
    // failure expected here comes from the time budget and not from the board.
    void heuristicRunsOutOfBudgetWhereATourExists() {
        // A clock that moves by 1 ms every 1000 squares: the budget lasts a million squares.
        const auto run = preparedRun(4, 8, 1, 1);
        RecordingHooks hooks(*run);
        // The millionth clock call is the first to return searchTick + 1000.
        hooks.callsPerMs = 1000;
        searchTour(*run, false, hooks);
        QVERIFY(!run->found);
        QCOMPARE(int(run->depth), 1);
        // Shows that the search worked for long before it gave up, rather than failing at once.
        QVERIFY(run->entered > 100000);
    }

    void statsPoints_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<StatsPoint>>("points");

        // The first dead end is reached at depth 9 with nothing yet taken back. The run takes back
        // 21 moves in all, far from the next point at 10000.
        QTest::newRow("5x5: first dead end only") << 5 << 5 << QList<StatsPoint>{{0, 9}};
        // This run takes back between 20001 and 22000 moves, so the points at 10000 and 20000 are
        // reached and one at 30000 is not.
        QTest::newRow("8 cols x 4 rows: every 10000 moves taken back")
            << 8 << 4 << QList<StatsPoint>{{0, 11}, {10000, 20}, {20000, 17}};
    }
    void statsPoints() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(QList<StatsPoint>, points);
        const auto run = preparedRun(cols, rows, 1, 1);
        RecordingHooks hooks(*run);
        searchTour(*run, true, hooks);
        QVERIFY(run->found);
        QCOMPARE(hooks.stats, points);
    }

    // A stop leaves the path as it is: pending calls take nothing back and draw nothing more.
    void stopLeavesThePath_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        // Counted from 1, as StoppingHooks raises its counter before comparing.
        QTest::addColumn<int>("stopAt"); // the message processing that requests the stop

        QTest::newRow("at the first statistics point") << 5 << 5 << 1;
        QTest::newRow("after the first return") << 5 << 5 << 2;
        QTest::newRow("deep in the search") << 8 << 4 << 12345;
        QTest::newRow("just past a statistics point") << 8 << 4 << 20002;
    }
    void stopLeavesThePath() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(int, stopAt);
        const auto run = preparedRun(cols, rows, 1, 1);
        StoppingHooks hooks(*run, stopAt);
        searchTour(*run, true, hooks);
        // Checked first: without a stop that reached the search, the checks below would say
        // nothing about stopping.
        QVERIFY(hooks.stopSeen);
        QVERIFY(!run->found);
        // Compares with the snapshot from the moment of the request. A smaller depth would mean
        // that returning calls had still taken squares off the path.
        QCOMPARE(int(run->depth), hooks.depthAtStop);
        QCOMPARE(run->steps, hooks.stepsAtStop);
        QVERIFY(!hooks.enteredAfterStop);
        QVERIFY(!hooks.statsAfterStop);
        verifyPath(*run);
    }

    void animationFollowsItsSwitch() {
        const auto run = preparedRun(5, 5, 1, 1);
        RecordingHooks hooks(*run);
        hooks.animate = true;
        searchTour(*run, true, hooks);
        QVERIFY(run->found);
        // The same count as in the run without animation: drawing must not influence the search.
        QCOMPARE(run->steps, int64_t(21));
        QCOMPARE(hooks.entries, run->entered);
        // The switch is asked once for each square entered, so a change takes effect with the next
        // square.
        QCOMPARE(hooks.animationChecks, hooks.entries);
        // Repeats the rule of RecordingHooks::animationOn. With 46 entries, checks 1 to 6, 14 to
        // 20, 28 to 34 and 42 to 46 are on, which makes 25 animations.
        uint64_t switchedOn = 0;
        for (uint64_t check = 1; check <= hooks.animationChecks; ++check)
            switchedOn += (check / 7) % 2 == 0 ? 1 : 0;
        QCOMPARE(hooks.animations, switchedOn);
        QVERIFY(hooks.animatedAtDepth);
        QVERIFY(hooks.backtrackedRight);
    }

    // Long exhaustive searches take back more than 2^31 moves; the count goes on past that
    // instead of turning negative.
    void stepsGoOnBeyondThirtyTwoBits() {
        const auto run = preparedRun(4, 4, 1, 1);
        const int64_t start = int64_t(INT32_MAX) - 100; // 142 moves back: crosses 2^31 - 1
        // Set after preparedRun, which resets steps to 0. The search has to count on from this
        // value, not start again.
        run->steps = start;
        RecordingHooks hooks(*run);
        searchTour(*run, true, hooks);
        QVERIFY(!run->found);
        // 2147483547 + 142 = 2147483689, which is 42 more than a signed 32-bit number can hold.
        QCOMPARE(run->steps, start + 142);
    }

    void heuristicBudget_data() {
        QTest::addColumn<uint>("searchTick");
        QTest::addColumn<uint>("budget");
        QTest::addColumn<uint>("lateTick"); // ms after searchTick once 10 squares are entered
        QTest::addColumn<bool>("spent");

        // The budget counts as spent when the elapsed time equals it; the next row, one
        // millisecond less, still finds the tour.
        QTest::newRow("budget spent") << 5000u << 1000u << 1000u << true;
        QTest::newRow("one ms left") << 5000u << 1000u << 999u << false;
        // In 32 bits 0xFFFFFFF0 + 1000 wraps to 984. The unsigned difference from searchTick is
        // still 1000, whereas comparing the two clock values directly would see time running
        // backwards.
        QTest::newRow("clock wraps around") << 0xFFFFFFF0u << 1000u << 1000u << true;
        QTest::newRow("short budget spent") << 5000u << 50u << 50u << true;
        QTest::newRow("short budget left") << 5000u << 50u << 49u << false;
    }
    void heuristicBudget() {
        QFETCH(uint, searchTick);
        QFETCH(uint, budget);
        QFETCH(uint, lateTick);
        QFETCH(bool, spent);

        class JumpingClock : public TourHooks {
        public:
            // The heuristic search reads the clock before each square, so ten squares are entered
            // at the start time and the eleventh reading is the first late one.
            uint32_t ticks() override { return ++calls <= 10 ? start : start + late; }
            uint32_t start = 0;
            uint32_t late = 0;
            int calls = 0;
        } hooks;
        hooks.start = searchTick;
        hooks.late = lateTick;

        const auto run = preparedRun(5, 5, 1, 1);
        // Both values are set after preparedRun, which writes its own searchTick.
        run->searchTick = searchTick;
        run->timeBudget = budget;
        searchTour(*run, false, hooks);
        QCOMPARE(run->found, !spent);
        // entered counts squares ever entered and doesn't fall when moves are taken back: 10
        // remains although the depth returns to 1. With time left, the 5x5 tour takes 25 entries
        // without a step back.
        QCOMPARE(run->entered, spent ? 10u : 25u);
        QCOMPARE(int(run->depth), spent ? 1 : 25);
        verifyPath(*run);
    }

    void orderedStep_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("path"); // squares visited; moves are ordered from the last
        QTest::addColumn<QString>("order");

        QTest::newRow("equal counts: later step first") << 5 << 5 << "1,1"
                                                        << "2,3 3,2";
        QTest::newRow("all equal: reverse table order") << 5 << 5 << "3,3"
                                                        << "5,2 4,1 2,1 1,2 1,4 2,5 4,5 5,4";
        // From (2,3), the corner (1,5) has one free onward square, (3,4), and comes first. The
        // other four have three each and follow in reverse table order.
        QTest::newRow("fewest onward moves first") << 5 << 5 << "1,1 2,3"
                                                   << "1,5 4,2 3,1 3,5 4,4";
        // With (3,2) and (2,3) visited, (1,1) has no onward square left. It is still offered,
        // ahead of (1,5) with one and (4,4) with two.
        QTest::newRow("count 0 comes first") << 5 << 5 << "3,2 2,3"
                                             << "1,1 1,5 4,4 4,2 3,1 3,5";
    }
    void orderedStep() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(QString, path);
        QFETCH(QString, order);
        const auto run = preparedRun(cols, rows, 1, 1);
        const QList<TourPos> visits = squares(path);
        for (const TourPos& pos : visits)
            visitSquare(*run, pos);
        const QList<TourPos> expected = squares(order);
        // All eight ranks are asked for, so the ranks past the last possible move must be invalid:
        // from the corner 1 and 2 are valid, 3 to 8 are not.
        for (int k = 1; k <= 8; ++k) {
            const KnightMove move = orderedStep(*run, visits.back(), k);
            QCOMPARE(move.valid, k <= expected.size());
            if (move.valid) QCOMPARE(move.next, expected[k - 1]);
        }
    }

    void prunedStep_data() {
        QTest::addColumn<QString>("visits"); // on a 5x5 board
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("valid");

        QTest::newRow("nothing cut off") << "1,1" << 1 << 1 << 1 << true;
        // By the table order seen in orderedStep_data, step 5 goes two columns and one row back,
        // which from (1,1) leaves the board.
        QTest::newRow("step itself invalid") << "1,1" << 1 << 1 << 5 << false;
        // The two visited squares are the only neighbours of the corner (1,1), so no tour could
        // still reach it.
        QTest::newRow("a free square without exit") << "3,2 2,3" << 3 << 2 << 1 << false;
        // With (3,2) visited, the corners (1,1) and (5,1) have one free neighbour each. That alone
        // must not cut off the step.
        QTest::newRow("two squares with one exit") << "3,2" << 3 << 2 << 1 << true;
        // Now all four corners are down to one free neighbour, and the step is cut off. The two
        // visited squares are not a knight's move apart: these rows set up occupied squares, not
        // necessarily a path.
        QTest::newRow("four squares with one exit") << "3,2 3,4" << 3 << 4 << 1 << false;
        // 24 squares are visited and (4,4) is free. It has no exit, but as the end of the tour it
        // needs none, so the rule for squares without an exit must not apply.
        QTest::newRow("the last free square has no exit")
            << "1,1 2,3 1,5 3,4 5,5 4,3 5,1 3,2 1,3 2,1 4,2 5,4 3,5 1,4 2,2 4,1 5,3 4,5 2,4 1,2 "
               "3,1 5,2 3,3 2,5"
            << 2 << 5 << 8 << true;
    }
    void prunedStep() {
        QFETCH(QString, visits);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, step);
        QFETCH(bool, valid);
        const auto run = preparedRun(5, 5, 1, 1);
        for (const TourPos& pos : squares(visits))
            visitSquare(*run, pos);
        QCOMPARE(prunedStep(*run, TourPos(col, row), step).valid, valid);
    }

    void clampStart_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("clamped");

        QTest::newRow("0") << 0 << 18 << 1;
        QTest::newRow("-3") << -3 << 18 << 1;
        // A value outside 1 to side becomes 1, not the nearest valid number: 19 gives 1 and not
        // 18.
        QTest::newRow("19") << 19 << 18 << 1;
        // Cut to eight bits, 265 would be 9 and lie inside the board. Expecting 1 makes sure the
        // whole number is compared.
        QTest::newRow("265") << 265 << 18 << 1;
        QTest::newRow("side") << 18 << 18 << 18;
        QTest::newRow("1") << 1 << 4 << 1;
        QTest::newRow("inside") << 7 << 8 << 7;
        QTest::newRow("just beyond") << 9 << 8 << 1;
    }
    void clampStart() {
        QFETCH(int, value);
        QFETCH(int, side);
        QFETCH(int, clamped);
        QCOMPARE(clampStart(value, side), clamped);
    }

    void prepareRunStartsAfresh() {
        // A complete 8x4 run first, so that the path, the counters and the found flag hold old
        // values which the second preparation has to clear.
        const auto run = preparedRun(8, 4, 1, 1);
        RecordingHooks hooks(*run);
        searchTour(*run, true, hooks);
        // The budget is expected to survive prepareRun, unlike backtracked, which has to return to
        // false.
        run->timeBudget = 300;
        run->backtracked = true;

        // Row 7 lies beyond the 6 rows, so the start square is also expected to be clamped, to (5,
        // 1).
        prepareRun(*run, 5, 6, TourPos(5, 7), 777);
        QCOMPARE(run->startPos, TourPos(5, 1));
        QCOMPARE(run->tourCols, 5);
        QCOMPARE(run->tourRows, 6);
        QCOMPARE(run->target, 30);
        QVERIFY(!run->found);
        QVERIFY(!run->backtracked);
        QCOMPARE(run->steps, int64_t(0));
        // Preparing enters no square, not even the start square; the depth becomes 1 or more once
        // a search runs.
        QCOMPARE(int(run->depth), 0);
        QCOMPARE(run->entered, 0u);
        QCOMPARE(run->searchTick, 777u);
        QCOMPARE(run->timeBudget, 300u);
        // Goes up to MaxSide instead of the new 5x6 board, because the old run also numbered
        // columns 6 to 8, and leftovers there would otherwise go unseen.
        for (int col = 1; col <= MaxSide; ++col)
            for (int row = 1; row <= MaxSide; ++row)
                QCOMPARE(run->moveNumberAt(col, row), 0);
    }
};

// The tests need no application object, since message processing is a plain hook call here. The
// moc output is included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestTourSearch)
#include "test_tour_search.moc"
