// SPDX-License-Identifier: GPL-3.0-or-later
// A count stops within a second of being asked to, also while it builds the quarters' tables,
// which takes seconds to minutes on the largest boards. This test links its own step of
// building, which makes building slow at any size, so that a small board shows it in moments.
#include "PublishedCounts.h"
#include "counting/Counter.h"
#include "counting/TableBuilding.h"

#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace {
std::atomic<int> steps{0};
} // namespace

void counting::halves::tableBuildingStep() {
    ++steps;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

class TestCountStop : public QObject {
    Q_OBJECT
private slots:
    void stopWhileBuildingTablesEndsWithinASecond_data();
    void stopWhileBuildingTablesEndsWithinASecond();
};

void TestCountStop::stopWhileBuildingTablesEndsWithinASecond_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("stepsBeforeStop"); // of building, before the count is stopped

    QTest::newRow("n=22, the first table") << 22 << 3;
    QTest::newRow("n=16, filling its table, then a whole count") << 16 << 60;
}

// The watch asks for the stop once building has gone so far; the count returns within a second,
// stopped. Tables cut short are not kept: the next count of the board builds them anew and comes
// to the published numbers.
void TestCountStop::stopWhileBuildingTablesEndsWithinASecond() {
    QFETCH(int, n);
    QFETCH(int, stepsBeforeStop);

    steps = 0;
    QElapsedTimer sinceStop;
    const counting::CountOutcome outcome =
        counting::countPlacements({n, false, 4, 1, 1}, [&](size_t, size_t) {
            if (!sinceStop.isValid() && steps >= stepsBeforeStop) sinceStop.start();
            return sinceStop.isValid();
        });
    const qint64 ms = sinceStop.elapsed();
    QVERIFY(sinceStop.isValid());
    QVERIFY(outcome.stopped);
    QVERIFY2(ms < 1000, qPrintable(QStringLiteral("%1 ms after the stop").arg(ms)));

    if (n > 16) return; // counting a larger board takes too long here
    const int stepsWhenStopped = steps;
    steps = 0;
    const counting::CountOutcome whole = counting::countPlacements({n, false, 4, 1, 1});
    QVERIFY(!whole.stopped);
    // The stop came while the tables were being built: building them whole takes more steps.
    QVERIFY2(
        stepsWhenStopped < steps,
        qPrintable(
            QStringLiteral("stopped after %1 of %2 steps").arg(stepsWhenStopped).arg(int(steps))));
    QCOMPARE(whole.tally.total, QueensPlacements[size_t(n)]);
    QCOMPARE(whole.tally.unique + whole.tally.uniqueEighths / 8, UniquePlacements[size_t(n)]);
}

QTEST_GUILESS_MAIN(TestCountStop)
#include "test_count_stop.moc"
