// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleSteps.h"
#include "knight/PathPuzzle.h"

#include <QStringList>
#include <QTest>

#include <cstdlib>

using namespace knight;

namespace {

// A fresh puzzle of cols x rows after the given clicks ("c,r c,r ...", u undo, r redo).
PathPuzzle played(int cols, int rows, const QString& clicks) {
    PathPuzzle puzzle(cols, rows);
    playSteps(puzzle, clicks, [](PathPuzzle& p, Square sq) { p.click(sq); });
    return puzzle;
}

// The board as text: rows from the top separated by '/', "*" candidate, "." empty, else the move.
QString boardText(const PathPuzzle& puzzle) {
    QStringList lines;
    for (int row = 1; row <= puzzle.rows(); ++row) {
        QStringList line;
        for (int col = 1; col <= puzzle.cols(); ++col) {
            const Square sq(col, row);
            line << (puzzle.isCandidate(sq)   ? QStringLiteral("*")
                     : puzzle.moveAt(sq) == 0 ? QStringLiteral(".")
                                              : QString::number(puzzle.moveAt(sq)));
        }
        lines << line.join(' ');
    }
    return lines.join('/');
}

// Squares of the largest board that lie off this one and yet hold a move or are a candidate.
int outsideWrites(const PathPuzzle& puzzle) {
    int count = 0;
    for (int col = 0; col <= MaxSide + 1; ++col)
        for (int row = 0; row <= MaxSide + 1; ++row)
            if (!Square(col, row).onBoard(puzzle.cols(), puzzle.rows()) &&
                (puzzle.moveAt(Square(col, row)) != 0 || puzzle.isCandidate(Square(col, row))))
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
        // Undo and redo: u takes the last change back, r makes it again.
        const QString oneMove = "1 . . . ./. . * . ./. * . . ./. . . . ./. . . . .";
        const QString twoMoves = "1 . * . ./. . . * ./. 2 . . ./. . . * ./* . * . .";
        const QString allCandidates = "* * * * */* * * * */* * * * */* * * * */* * * * *";
        QTest::newRow("undo a move") << 5 << 5 << "1,1 2,3 u" << oneMove << 1;
        QTest::newRow("redo it") << 5 << 5 << "1,1 2,3 u r" << twoMoves << 2;
        QTest::newRow("undo beyond the start") << 5 << 5 << "1,1 u u" << allCandidates << 0;
        QTest::newRow("redo beyond the end") << 5 << 5 << "1,1 2,3 u r r" << twoMoves << 2;
        QTest::newRow("a new move clears redo")
            << 5 << 5 << "1,1 2,3 u 3,2 r"
            << "1 . . . */. . 2 . ./* . . . */. * . * ./. . . . ." << 2;
        QTest::newRow("undo a take-back")
            << 5 << 5 << "1,1 2,3 1,5 2,3 u"
            << "1 . . . ./. . . . ./. 2 . . ./. . * . ./3 . . . ." << 3;
        QTest::newRow("redo a take-back") << 5 << 5 << "1,1 2,3 1,5 2,3 u r" << oneMove << 1;
        QTest::newRow("a square no knight reaches is nothing to undo")
            << 5 << 5 << "1,1 5,5 u" << allCandidates << 0;
        QTest::newRow("undo the whole path taken back")
            << 5 << 5 << "1,1 2,3 1,1 u" << twoMoves << 2;
    }
    void clicks() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(QString, clicks);
        QFETCH(QString, board);
        QFETCH(int, lastMove);
        const PathPuzzle puzzle = played(cols, rows, clicks);
        QCOMPARE(boardText(puzzle), board);
        QCOMPARE(puzzle.lastMove(), lastMove);
        QCOMPARE(outsideWrites(puzzle), 0);
    }

    void largestBoardAllCandidates() {
        const PathPuzzle puzzle = played(18, 18, "");
        QCOMPARE(puzzle.candidates().size(), size_t(324));
        QCOMPARE(puzzle.lastMove(), 0);
        QCOMPARE(outsideWrites(puzzle), 0);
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
        QCOMPARE(played(cols, rows, clicks).onwardCount(Square(col, row)), count);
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
        const QStringList at = from.split(',');
        const std::optional<Square> found =
            played(cols, rows, clicks).nextCandidate(Square(at[0].toInt(), at[1].toInt()));
        QCOMPARE(found ? QStringLiteral("%1,%2").arg(found->col).arg(found->row) : QString(), next);
    }

    // What a click answers: the move it made, or why it made none (nothing is kept for undo).
    void clickAnswers() {
        using Click = PathPuzzle::Click;
        PathPuzzle puzzle(5, 5);
        QCOMPARE(puzzle.click(Square(1, 1)), Click::Taken);
        QCOMPARE(puzzle.click(Square(4, 4)), Click::Unreachable);
        QCOMPARE(puzzle.click(Square(0, 3)), Click::OffBoard);
        QCOMPARE(puzzle.click(Square(6, 1)), Click::OffBoard);
        QCOMPARE(puzzle.click(Square(3, 2)), Click::Taken);
        QCOMPARE(puzzle.click(Square(3, 2)), Click::TakenBack);
        QCOMPARE(puzzle.lastMove(), 1);
        QVERIFY(puzzle.undo()); // the take-back
        QVERIFY(puzzle.undo()); // 3,2
        QVERIFY(puzzle.undo()); // 1,1
        QVERIFY(!puzzle.undo());
        QVERIFY(!puzzle.canUndo());
        QVERIFY(puzzle.canRedo());
        puzzle.restart();
        QVERIFY(!puzzle.canRedo());
    }

    // A dead end: the path is not complete and no free square is a knight's move from its end.
    void deadEnd_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<bool>("deadEnd");
        QTest::addColumn<int>("free");
        QTest::addColumn<QString>("last"); // "c,r", empty: none
        QTest::newRow("nothing taken") << "" << false << 25 << "";
        QTest::newRow("a corner") << "1,1" << false << 24 << "1,1";
        QTest::newRow("both ways out of the corner taken")
            << "2,3 4,4 3,2 1,1" << true << 21 << "1,1";
        QTest::newRow("complete") << FullTour + " 4,4" << false << 0 << "4,4";
        QTest::newRow("one square before the end") << FullTour << false << 1 << "2,5";
    }
    void deadEnd() {
        QFETCH(QString, clicks);
        QFETCH(bool, deadEnd);
        QFETCH(int, free);
        QFETCH(QString, last);
        const PathPuzzle puzzle = played(5, 5, clicks);
        QCOMPARE(puzzle.deadEnd(), deadEnd);
        QCOMPARE(puzzle.freeSquares(), free);
        const std::optional<Square> end = puzzle.lastSquare();
        QCOMPARE(end ? QStringLiteral("%1,%2").arg(end->col).arg(end->row) : QString(), last);
        if (deadEnd) QVERIFY(puzzle.candidates().empty());
    }

    // Following the hints from the empty board lays a whole tour: 25 squares, each a knight's
    // move from the one before. A hint holds for the path it was given for.
    void hintsLayATour() {
        struct Clock final : TourHooks {
            uint32_t ticks() override { return 0; }
        } clock;
        PathPuzzle puzzle(5, 5);
        QList<Square> path;
        while (path.size() < 25) {
            const PathHint hint = puzzle.hint(1000, clock);
            QCOMPARE(hint.outcome, PathHint::Found);
            QCOMPARE(puzzle.hintSquare(), std::optional(hint.square));
            QVERIFY(!path.contains(hint.square));
            if (!path.isEmpty()) {
                const int dc = std::abs(hint.square.col - path.back().col);
                const int dr = std::abs(hint.square.row - path.back().row);
                QVERIFY((dc == 1 && dr == 2) || (dc == 2 && dr == 1));
            }
            QCOMPARE(puzzle.click(hint.square), PathPuzzle::Click::Taken);
            QVERIFY(!puzzle.hintSquare());
            path << hint.square;
        }
        QVERIFY(puzzle.complete());
        QCOMPARE(puzzle.hint(1000, clock).outcome, PathHint::NoTour);
    }

    void hintHoldsForItsPath() {
        struct Clock final : TourHooks {
            uint32_t ticks() override { return 0; }
        } clock;
        PathPuzzle puzzle = played(5, 5, "1,1");
        const PathHint hint = puzzle.hint(1000, clock);
        QCOMPARE(hint.outcome, PathHint::Found);
        puzzle.click(Square(4, 4)); // no move: the path stays
        QCOMPARE(puzzle.hintSquare(), std::optional(hint.square));
        puzzle.click(hint.square);
        QVERIFY(!puzzle.hintSquare());
        puzzle.click(hint.square); // taken back: the path it was given for again
        QCOMPARE(puzzle.hintSquare(), std::optional(hint.square));
        puzzle.click(hint.square);
        puzzle.undo(); // undo ends it
        QVERIFY(!puzzle.hintSquare());
        QCOMPARE(played(4, 4, "").hint(1000, clock).outcome, PathHint::NoTour);
    }

    void completeWhenEverySquareIsTaken() {
        QVERIFY(!played(5, 5, FullTour).complete());
        QVERIFY(played(5, 5, FullTour + " 4,4").complete());
        QVERIFY(!played(6, 5, FullTour + " 4,4").complete());
    }
};

QTEST_APPLESS_MAIN(TestPathPuzzle)
#include "test_path_puzzle.moc"
