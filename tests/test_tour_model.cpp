// SPDX-License-Identifier: GPL-3.0-or-later
#include "knight/TourModel.h"
#include "knight/TourSearch.h"

#include <QStringList>
#include <QTest>
#include <memory>

using namespace knight;

// Checks the board model behind the knight's tour search: how many free squares each square can
// reach, the move numbers along the path, and the steps a knight may take. Tests get a run from
// preparedRun(), change it with visitSquare() and unvisitSquare(), and compare the counts the
// model keeps up to date with a recount by verifyInvariants(). Squares are (column, row), both
// from 1 with row 1 at the top, and the overload here lets a failed QCOMPARE print them that way.
char* toString(const Square& pos) {
    return QTest::toString(QStringLiteral("(%1, %2)").arg(pos.col).arg(pos.row));
}

namespace {

std::unique_ptr<TourRun> preparedRun(int cols, int rows) {
    auto run = std::make_unique<TourRun>();
    // A run that has worked on the largest board first: nothing of it may leak into the next.
    prepareRun(*run, MaxSide, MaxSide, TourPos(1, 1), 0);
    // Visiting the far corner leaves a move number, a depth and lowered degrees behind, which the
    // second prepareRun() has to clear.
    visitSquare(*run, TourPos(MaxSide, MaxSide));
    // The square passed here is not visited yet: the depth is still 0 afterwards, and a test makes
    // its first visit itself.
    prepareRun(*run, cols, rows, TourPos(1, 1), 0);
    return run;
}

// Free board squares a knight's move away, counted from scratch.
int countedDegree(const TourRun& run, int col, int row) {
    int count = 0;
    // Steps are numbered 1 to 8, as knightStep() takes them.
    for (int i = 1; i <= 8; ++i) {
        const int c = col + knightDx[i];
        const int r = row + knightDy[i];
        // The limits are tested before visited(), so that squares off the board are never looked
        // up.
        if (c >= 1 && c <= run.tourCols && r >= 1 && r <= run.tourRows &&
            !run.visited(TourPos(c, r)))
            ++count;
    }
    return count;
}

// Every invariant of the model, checked against a full scan of the board.
void verifyInvariants(const TourRun& run) {
    int onPath = 0;
    int noExit = 0;
    int oneExit = 0;
    // Indexed by move number, from 1 to the number of squares on the board; entry 0 stays unused.
    QList<bool> numberSeen(run.target + 1, false);
    for (int col = 1; col <= run.tourCols; ++col) {
        for (int row = 1; row <= run.tourRows; ++row) {
            const TourPos pos(col, row);
            const int number = run.moveNumberAt(col, row);
            if (run.visited(pos)) {
                ++onPath;
                // No number may lie outside 1 to depth or occur twice. As the number of visited
                // squares must also equal depth, the path carries exactly the numbers 1 to depth.
                QVERIFY(number >= 1 && number <= run.depth);
                QVERIFY(!numberSeen[number]);
                numberSeen[number] = true;
            } else {
                QCOMPARE(number, 0);
                // The degree is checked for free squares only, and these alone count towards
                // freeWithDegree.
                QCOMPARE(int(run.degree(pos)), countedDegree(run, col, row));
                noExit += run.degree(pos) == 0 ? 1 : 0;
                oneExit += run.degree(pos) == 1 ? 1 : 0;
            }
        }
    }
    QCOMPARE(onPath, int(run.depth));
    QCOMPARE(run.freeWithDegree[0], noExit);
    QCOMPARE(run.freeWithDegree[1], oneExit);
}

} // namespace

class TestTourModel : public QObject {
    Q_OBJECT

private slots:
    void degreesAfterInit_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("degrees"); // rows from the top, each from the left

        QTest::newRow("4x4") << 4 << 4 << "2332/3443/3443/2332";
        QTest::newRow("5x5") << 5 << 5 << "23432/34643/46864/34643/23432";
        // With unequal sides a mix-up of columns and rows shows: the text has four lines of five
        // digits.
        QTest::newRow("5 cols x 4 rows") << 5 << 4 << "23432/34643/34643/23432";
        QTest::newRow("8x8") << 8 << 8
                             << "23444432/34666643/46888864/46888864/"
                                "46888864/46888864/34666643/23444432";
    }
    void degreesAfterInit() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(QString, degrees);
        const auto run = preparedRun(cols, rows);
        const QStringList lines = degrees.split('/');
        QCOMPARE(lines.size(), rows);
        // The text counts from 0 and the board from 1. On 5x5, square (3, 2) is the third digit of
        // 34643, a 6.
        for (int row = 1; row <= rows; ++row)
            for (int col = 1; col <= cols; ++col)
                QCOMPARE(int(run->degree(TourPos(col, row))), lines[row - 1][col - 1].digitValue());
        QCOMPARE(int(run->depth), 0);
        QCOMPARE(run->target, cols * rows);
        verifyInvariants(*run);
    }

    void visitCorner() {
        const auto run = preparedRun(5, 5);
        visitSquare(*run, TourPos(1, 1));
        QCOMPARE(int(run->depth), 1);
        QCOMPARE(run->moveNumber(TourPos(1, 1)), 1);
        QVERIFY(run->visited(TourPos(1, 1)));
        // (3, 2) and (2, 3) are the two squares a knight reaches from the corner, so each drops
        // from 6 to 5. The centre is not among them and keeps its 8.
        QCOMPARE(int(run->degree(TourPos(3, 2))), 5);
        QCOMPARE(int(run->degree(TourPos(2, 3))), 5);
        QCOMPARE(int(run->degree(TourPos(3, 3))), 8);
    }

    // Walks a path of first valid steps to its dead end, then takes it back square by square:
    // the counts stay exact throughout and the board ends as it started.
    void visitAndUnvisitKeepCounts_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("startCol");
        QTest::addColumn<int>("startRow");

        QTest::newRow("5x5 corner") << 5 << 5 << 1 << 1;
        QTest::newRow("8x8 inside") << 8 << 8 << 4 << 5;
        QTest::newRow("4 cols x 7 rows") << 4 << 7 << 2 << 7;
        QTest::newRow("18x18") << 18 << 18 << 18 << 1;
    }
    void visitAndUnvisitKeepCounts() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(int, startCol);
        QFETCH(int, startRow);
        const auto run = preparedRun(cols, rows);
        // A full copy of the untouched run, to compare with after the way back.
        const TourRun initial = *run;

        // Holds the visited squares in order; the last one is where the knight stands.
        QList<TourPos> path{TourPos(startCol, startRow)};
        visitSquare(*run, path.back());
        verifyInvariants(*run);
        for (;;) {
            // Takes the first valid step in table order. The test i <= 8 comes first so that no
            // ninth step is asked for, and i ends at 9 at a dead end.
            int i = 1;
            while (i <= 8 && !knightStep(*run, path.back(), i).valid)
                ++i;
            if (i > 8) break;
            path.append(knightStep(*run, path.back(), i).next);
            visitSquare(*run, path.back());
            verifyInvariants(*run);
        }
        // A walk that stopped almost at once would prove little about the counts.
        QVERIFY(path.size() > 4);
        // The start has move number 1, so the last square's number equals the length of the path.
        QCOMPARE(run->moveNumber(path.back()), int(path.size()));
        while (!path.isEmpty()) {
            // Squares are taken back in the reverse order of their visits, the last one first.
            unvisitSquare(*run, path.takeLast());
            verifyInvariants(*run);
        }
        for (int col = 1; col <= cols; ++col) {
            for (int row = 1; row <= rows; ++row) {
                const TourPos pos(col, row);
                QCOMPARE(run->degree(pos), initial.degree(pos));
                QCOMPARE(run->visited(pos), initial.visited(pos));
                QCOMPARE(run->moveNumber(pos), 0);
            }
        }
        QCOMPARE(run->depth, initial.depth);
        // Compares all of freeWithDegree, whereas verifyInvariants() looks at entries 0 and 1
        // only.
        QCOMPARE(run->freeWithDegree, initial.freeWithDegree);
    }

    void knightStep_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("nextCol");
        QTest::addColumn<int>("nextRow");
        QTest::addColumn<bool>("valid");

        QTest::newRow("step 1 right, one down") << 5 << 5 << 1 << 1 << 1 << 3 << 2 << true;
        QTest::newRow("step 2 down, one right") << 5 << 5 << 1 << 1 << 2 << 2 << 3 << true;
        QTest::newRow("step 3 down, one left") << 5 << 5 << 3 << 3 << 3 << 2 << 5 << true;
        QTest::newRow("step 4 left, one down") << 5 << 5 << 3 << 3 << 4 << 1 << 4 << true;
        // The target square is worked out even when the step is invalid: (1 - 2, 1 - 1) = (-1, 0).
        QTest::newRow("step 5 off the top left") << 5 << 5 << 1 << 1 << 5 << -1 << 0 << false;
        QTest::newRow("step 6 up, one left") << 5 << 5 << 3 << 3 << 6 << 2 << 1 << true;
        QTest::newRow("step 7 up, one right") << 5 << 5 << 3 << 3 << 7 << 4 << 1 << true;
        QTest::newRow("step 8 right, one up") << 5 << 5 << 3 << 3 << 8 << 5 << 2 << true;
        // Column 7 would exist on the largest board, which the run was prepared for first, so the
        // limits must be those of the present board.
        QTest::newRow("off the right of a small board") << 5 << 5 << 5 << 3 << 1 << 7 << 4 << false;
        // Row 5 lies below the 4 rows but would pass if measured against the 6 columns.
        QTest::newRow("off the bottom of a small board")
            << 6 << 4 << 2 << 3 << 2 << 3 << 5 << false;
        QTest::newRow("off the largest board") << 18 << 18 << 18 << 18 << 2 << 19 << 20 << false;
        QTest::newRow("last column of a wide board") << 18 << 4 << 16 << 3 << 1 << 18 << 4 << true;
    }
    void knightStep() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, step);
        QFETCH(int, nextCol);
        QFETCH(int, nextRow);
        QFETCH(bool, valid);
        const auto run = preparedRun(cols, rows);
        const KnightMove move = knightStep(*run, TourPos(col, row), step);
        QCOMPARE(move.next, TourPos(nextCol, nextRow));
        QCOMPARE(move.valid, valid);
    }

    void knightStepToVisitedSquares() {
        const auto run = preparedRun(5, 5);
        visitSquare(*run, TourPos(3, 2));
        visitSquare(*run, TourPos(2, 3));
        // From (1, 1) only steps 1 and 2 stay on the board, and both of their squares are now
        // visited, so none of the eight is valid.
        for (int i = 1; i <= 8; ++i)
            QVERIFY(!knightStep(*run, TourPos(1, 1), i).valid);
        // Leads to (5, 4), which is free: visited squares elsewhere do not block a step.
        QVERIFY(knightStep(*run, TourPos(3, 3), 1).valid);
    }
};

// The model needs no event loop or window, so the tests run without an application object.
QTEST_APPLESS_MAIN(TestTourModel)
#include "test_tour_model.moc"
