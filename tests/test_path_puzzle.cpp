// SPDX-License-Identifier: GPL-3.0-or-later
#include "knight/PathPuzzle.h"

#include <QStringList>
#include <QTest>

using namespace knight;

namespace {

constexpr int32_t Outside = 77; // a value no puzzle step writes

// A fresh puzzle of cols x rows after the given clicks ("c,r c,r ..."). Every square off the
// board holds Outside, so that writes beyond the board show.
Cells playedCells(int cols, int rows, const QString& clicks, int32_t& lastMove) {
    Cells cells;
    for (auto& column : cells)
        column.fill(Outside);
    lastMove = 99;
    startPath(cells, lastMove, cols, rows);
    for (const QString& click : clicks.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = click.split(',');
        clickPath(cells, lastMove, cols, rows, Square(parts[0].toInt(), parts[1].toInt()));
    }
    return cells;
}

// The board as text: rows from the top separated by '/', "*" candidate, "." empty, else the move.
QString boardText(const Cells& cells, int cols, int rows) {
    QStringList lines;
    for (int row = 1; row <= rows; ++row) {
        QStringList line;
        for (int col = 1; col <= cols; ++col) {
            const int32_t v = cells[col][row];
            line << (v == -1  ? QStringLiteral("*")
                     : v == 0 ? QStringLiteral(".")
                              : QString::number(v));
        }
        lines << line.join(' ');
    }
    return lines.join('/');
}

int outsideWrites(const Cells& cells, int cols, int rows) {
    int count = 0;
    for (int col = 0; col < CellColumns; ++col)
        for (int row = 0; row < CellRows; ++row)
            if ((col < 1 || col > cols || row < 1 || row > rows) && cells[col][row] != Outside)
                ++count;
    return count;
}

const QString FullTour = "1,1 2,3 1,5 3,4 5,5 4,3 5,1 3,2 1,3 2,1 4,2 5,4 3,5 1,4 2,2 4,1 5,3 4,5 "
                         "2,4 1,2 3,1 5,2 3,3 2,5";

} // namespace

class TestPathPuzzle : public QObject {
    Q_OBJECT

private slots:
    void clicks_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("lastMove");

        QTest::newRow("switched on") << 5 << 5 << ""
                                     << "* * * * */* * * * */* * * * */* * * * */* * * * *" << 0;
        QTest::newRow("first click in a corner")
            << 5 << 5 << "1,1"
            << "1 . . . ./. . * . ./. * . . ./. . . . ./. . . . ." << 1;
        QTest::newRow("first click inside")
            << 5 << 5 << "3,3"
            << ". * . * ./* . . . */. . 1 . ./* . . . */. * . * ." << 1;
        QTest::newRow("corner of a wide board")
            << 6 << 4 << "6,1"
            << ". . . . . 1/. . . * . ./. . . . * ./. . . . . ." << 1;
        QTest::newRow("empty square that is no candidate")
            << 5 << 5 << "1,1 5,5"
            << "1 . . . ./. . * . ./. * . . ./. . . . ./. . . . ." << 1;
        QTest::newRow("take back the last move")
            << 5 << 5 << "1,1 2,3 1,5 1,5"
            << "1 . * . ./. . . * ./. 2 . . ./. . . * ./* . * . ." << 2;
        QTest::newRow("take back to square 2 and go on")
            << 5 << 5 << "1,1 2,3 1,5 3,4 5,5 4,3 5,1 3,2 1,3 2,1 1,5 4,4"
            << "1 . . . ./. . * . */. 2 . . ./. . . 3 ./. * . . ." << 3;
        QTest::newRow("take back the first square")
            << 5 << 5 << "1,1 2,3 3,1 1,1"
            << "* * * * */* * * * */* * * * */* * * * */* * * * *" << 0;
        QTest::newRow("take a square again")
            << 5 << 5 << "1,1 2,3 2,3 2,3"
            << "1 . * . ./. . . * ./. 2 . . ./. . . * ./* . * . ." << 2;
        QTest::newRow("complete tour")
            << 5 << 5 << FullTour + " 4,4"
            << "1 10 21 16 7/20 15 8 11 22/9 2 23 6 17/14 19 4 25 12/3 24 13 18 5" << 25;
        QTest::newRow("complete tour, last square taken back")
            << 5 << 5 << FullTour + " 4,4 4,4"
            << "1 10 21 16 7/20 15 8 11 22/9 2 23 6 17/14 19 4 * 12/3 24 13 18 5" << 24;
    }
    void clicks() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(QString, clicks);
        QFETCH(QString, board);
        QFETCH(int, lastMove);
        int32_t last = 0;
        const Cells cells = playedCells(cols, rows, clicks, last);
        QCOMPARE(boardText(cells, cols, rows), board);
        QCOMPARE(last, lastMove);
        QCOMPARE(outsideWrites(cells, cols, rows), 0);
    }

    void largestBoardAllCandidates() {
        int32_t last = 0;
        const Cells cells = playedCells(18, 18, "", last);
        int candidates = 0;
        for (int col = 1; col <= 18; ++col)
            for (int row = 1; row <= 18; ++row)
                candidates += cells[col][row] == -1 ? 1 : 0;
        QCOMPARE(candidates, 324);
        QCOMPARE(last, 0);
        QCOMPARE(outsideWrites(cells, 18, 18), 0);
    }

    void onwardCount_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");

        QTest::newRow("corner") << 5 << 5 << "" << 1 << 1 << 2;
        QTest::newRow("next to a corner") << 5 << 5 << "" << 2 << 2 << 4;
        QTest::newRow("centre") << 5 << 5 << "" << 3 << 3 << 8;
        QTest::newRow("far corner of the largest board") << 18 << 18 << "" << 18 << 18 << 2;
        QTest::newRow("edge of a narrow board") << 4 << 18 << "" << 4 << 9 << 4;
        QTest::newRow("taken squares do not count") << 5 << 5 << "1,1" << 3 << 2 << 5;
        QTest::newRow("every knight square taken") << 5 << 5 << FullTour << 4 << 4 << 0;
    }
    void onwardCount() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(QString, clicks);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, count);
        int32_t last = 0;
        const Cells cells = playedCells(cols, rows, clicks, last);
        QCOMPARE(onwardCount(cells, cols, rows, Square(col, row)), count);
    }

    // Reading order from the square after the cursor, round from the last square to the first.
    void nextCandidate_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("next"); // empty: none

        QTest::newRow("switched on: the next square") << 5 << 5 << ""
                                                      << "1,1"
                                                      << "2,1";
        QTest::newRow("end of a row: the next row") << 5 << 5 << ""
                                                    << "5,1"
                                                    << "1,2";
        QTest::newRow("last square: round to the first") << 5 << 5 << ""
                                                         << "5,5"
                                                         << "1,1";
        QTest::newRow("wide board") << 6 << 4 << ""
                                    << "6,1"
                                    << "1,2";
        QTest::newRow("after a corner: the first candidate") << 5 << 5 << "1,1"
                                                             << "1,1"
                                                             << "3,2";
        QTest::newRow("from one candidate to the other") << 5 << 5 << "1,1"
                                                         << "3,2"
                                                         << "2,3";
        QTest::newRow("from the last candidate round") << 5 << 5 << "1,1"
                                                       << "2,3"
                                                       << "3,2";
        QTest::newRow("the one candidate under the cursor") << 5 << 5 << FullTour << "4,4"
                                                            << "4,4";
        QTest::newRow("the one candidate") << 5 << 5 << FullTour << "5,5"
                                           << "4,4";
        QTest::newRow("complete tour: none") << 5 << 5 << FullTour + " 4,4"
                                             << "1,1"
                                             << "";
    }
    void nextCandidate() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(QString, clicks);
        QFETCH(QString, from);
        QFETCH(QString, next);
        int32_t last = 0;
        const Cells cells = playedCells(cols, rows, clicks, last);
        const QStringList at = from.split(',');
        const std::optional<Square> found =
            nextCandidate(cells, cols, rows, Square(at[0].toInt(), at[1].toInt()));
        QCOMPARE(found ? QStringLiteral("%1,%2").arg(found->col).arg(found->row) : QString(), next);
    }

    void completeWhenEverySquareIsTaken() {
        int32_t last = 0;
        playedCells(5, 5, FullTour, last);
        QVERIFY(!pathComplete(last, 5, 5));
        playedCells(5, 5, FullTour + " 4,4", last);
        QVERIFY(pathComplete(last, 5, 5));
        QVERIFY(!pathComplete(last, 6, 5));
    }
};

QTEST_APPLESS_MAIN(TestPathPuzzle)
#include "test_path_puzzle.moc"
