// SPDX-License-Identifier: GPL-3.0-or-later
// The placing puzzle's model: queens put on and taken away, undo and redo, what it answers of
// the queens (attacked, solved) and its hint.
#include "PlacementText.h"
#include "PuzzleSteps.h"
#include "queens/PlacingPuzzle.h"

#include <QStringList>
#include <QTest>

using queens::PlacingPuzzle;

namespace {

// A fresh puzzle of n x n after the given steps ("c,r" puts a queen on the square or takes it
// away, u undo, r redo).
PlacingPuzzle played(int n, const QString& steps, bool superQueens = false) {
    PlacingPuzzle puzzle(n);
    puzzle.setSuperQueens(superQueens);
    playSteps(puzzle, steps, [](PlacingPuzzle& p, Square sq) { p.toggle(sq); });
    return puzzle;
}

// The queens of a board written row by row from the top, rows separated by "/": "." empty,
// any other character a queen; each row's character gives its column.
QString stepsOf(const QString& board) {
    QStringList steps;
    const QStringList rows = board.split('/');
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] != '.') steps << QStringLiteral("%1,%2").arg(c + 1).arg(r + 1);
    return steps.join(' ');
}

// The board as text, rows from the top: "." empty, "Q" a queen none attacks, "X" an attacked one.
QString boardText(const PlacingPuzzle& puzzle) {
    const std::vector<Square> attacked = puzzle.attacked();
    QStringList rows;
    for (int r = 1; r <= puzzle.size(); ++r) {
        QString row;
        for (int c = 1; c <= puzzle.size(); ++c) {
            const Square sq(c, r);
            row += !puzzle.queens().has(sq)                                            ? '.'
                   : std::find(attacked.begin(), attacked.end(), sq) != attacked.end() ? 'X'
                                                                                       : 'Q';
        }
        rows << row;
    }
    return rows.join('/');
}

QString squaresText(const std::vector<Square>& squares) {
    QStringList parts;
    for (const Square sq : squares)
        parts << QStringLiteral("%1,%2").arg(sq.col).arg(sq.row);
    return parts.join(' ');
}

// A solution of eight queens: the first the row by row search finds (its text is 15863724).
const QString EightQueens =
    "Q......./....Q.../.......Q/.....Q../..Q...../......Q./.Q....../...Q....";

} // namespace

class TestPlacingPuzzle : public QObject {
    Q_OBJECT
private slots:
    // Every step on a square of the board changes the board and can be undone; undo goes back
    // as deep as the game goes, redo makes the moves again, and a new move clears redo.
    void moves_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("canUndo");
        QTest::addColumn<bool>("canRedo");
        QTest::newRow("started") << ""
                                 << "..../..../..../...." << false << false;
        QTest::newRow("a queen") << "2,1"
                                 << ".Q../..../..../...." << true << false;
        QTest::newRow("taken away again") << "2,1 2,1"
                                          << "..../..../..../...." << true << false;
        QTest::newRow("two in a column") << "2,1 2,4"
                                         << ".X../..../..../.X.." << true << false;
        QTest::newRow("a knight's move apart") << "1,1 3,2"
                                               << "Q.../..Q./..../...." << true << false;
        QTest::newRow("one back") << "2,1 2,4 u"
                                  << ".Q../..../..../...." << true << true;
        QTest::newRow("back to the start") << "2,1 2,4 u u"
                                           << "..../..../..../...." << false << true;
        QTest::newRow("undo beyond the start") << "2,1 u u u"
                                               << "..../..../..../...." << false << true;
        QTest::newRow("a taking away undone") << "2,1 2,1 u"
                                              << ".Q../..../..../...." << true << true;
        QTest::newRow("redo all") << "2,1 4,2 u u r r"
                                  << ".Q../...Q/..../...." << true << false;
        QTest::newRow("a new move clears redo") << "2,1 4,2 u 1,3 r"
                                                << ".Q../..../Q.../...." << true << false;
        QTest::newRow("off the board: no move") << "5,1 1,5 0,2"
                                                << "..../..../..../...." << false << false;
        QTest::newRow("more queens than rows") << "1,1 2,1 3,1 4,1 1,2"
                                               << "XXXX/X.../..../...." << true << false;
    }
    void moves() {
        QFETCH(QString, steps);
        QFETCH(QString, board);
        QFETCH(bool, canUndo);
        QFETCH(bool, canRedo);
        const PlacingPuzzle puzzle = played(4, steps);
        QCOMPARE(boardText(puzzle), board);
        QCOMPARE(puzzle.canUndo(), canUndo);
        QCOMPARE(puzzle.canRedo(), canRedo);
    }

    // Solved: n queens of which none is attacked, named by the column of each row's queen as the
    // table of a run lists it. As Superdamen, knight contacts are attacks too.
    void solved_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("superQueens");
        QTest::addColumn<QString>("placement"); // empty: not solved
        QTest::addColumn<QString>("attacked");
        QTest::newRow("eight queens") << EightQueens << false << "15863724"
                                      << "";
        QTest::newRow("the same as Superdamen") << EightQueens << true << ""
                                                << "5,2 8,3 6,4 3,5 7,6 2,7 4,8";
        QTest::newRow("four queens") << ".Q../...Q/Q.../..Q." << false << "2413"
                                     << "";
        QTest::newRow("one queen short") << ".Q../...Q/Q.../...." << false << ""
                                         << "";
        QTest::newRow("four queens: a column, a row, a diagonal")
            << ".Q../...Q/Q..Q/...." << false << ""
            << "2,1 4,2 1,3 4,3";
        QTest::newRow("ten Superdamen")
            << "..Q......./.....Q..../........Q./Q........./...Q....../......Q.../.........Q/"
               ".Q......../....Q...../.......Q.."
            << true << "369147A258"
            << "";
    }
    void solved() {
        QFETCH(QString, board);
        QFETCH(bool, superQueens);
        QFETCH(QString, placement);
        QFETCH(QString, attacked);
        const PlacingPuzzle puzzle =
            played(int(board.split('/').size()), stepsOf(board), superQueens);
        QCOMPARE(QString::fromStdString(solvedText(puzzle.solvedPlacement())), placement);
        QCOMPARE(squaresText(puzzle.attacked()), attacked);
    }

    // "Superdamen" switched on and off over the same queens changes only the answers.
    void superQueensChangeTheAnswersOnly() {
        PlacingPuzzle puzzle = played(8, stepsOf(EightQueens));
        QCOMPARE(solvedText(puzzle.solvedPlacement()), std::string("15863724"));
        puzzle.setSuperQueens(true);
        QCOMPARE(solvedText(puzzle.solvedPlacement()), std::string());
        QCOMPARE(puzzle.crosses().size(), size_t(7));
        puzzle.setSuperQueens(false);
        QCOMPARE(solvedText(puzzle.solvedPlacement()), std::string("15863724"));
        QCOMPARE(puzzle.queens().squares(8).size(), size_t(8));
    }

    // The hint: the square of the topmost empty row in the first placement of the row by row
    // search that keeps the queens set; none where no placement keeps them.
    void hint_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("hint"); // empty: none
        QTest::newRow("8, empty") << 8 << ""
                                  << "1,1";
        QTest::newRow("8, the first queen set") << 8 << "1,1"
                                                << "5,2";
        QTest::newRow("8, a later row set") << 8 << "8,3"
                                            << "1,1";
        QTest::newRow("4, empty") << 4 << ""
                                  << "2,1";
        QTest::newRow("4, a corner") << 4 << "1,1"
                                     << "";
        QTest::newRow("8, two in a row") << 8 << "1,1 3,1"
                                         << "";
        QTest::newRow("8, solved") << 8 << stepsOf(EightQueens) << "";
    }
    void hint() {
        QFETCH(int, n);
        QFETCH(QString, steps);
        QFETCH(QString, hint);
        PlacingPuzzle puzzle = played(n, steps);
        const std::optional<Square> square = puzzle.hint();
        QCOMPARE(square ? QStringLiteral("%1,%2").arg(square->col).arg(square->row) : QString(),
                 hint);
        QCOMPARE(puzzle.hintSquare(), square);
    }

    // A hint holds while the queens are those it was given for; undo, redo and a new start end
    // it.
    void hintHoldsForItsQueens() {
        PlacingPuzzle puzzle(8);
        QCOMPARE(puzzle.hint(), std::optional(Square(1, 1)));
        puzzle.toggle(Square(4, 4));
        QVERIFY(!puzzle.hintSquare());
        puzzle.toggle(Square(4, 4)); // the same queens again
        QCOMPARE(puzzle.hintSquare(), std::optional(Square(1, 1)));
        puzzle.undo();
        QVERIFY(!puzzle.hintSquare());
        puzzle.redo();
        QVERIFY(!puzzle.hintSquare());
        puzzle.hint();
        puzzle.restart();
        QVERIFY(!puzzle.hintSquare());
    }

    // A start empties the board of its size, clamped to the sizes the window offers.
    void startEmptiesTheBoard() {
        PlacingPuzzle puzzle = played(6, "1,1 2,3");
        puzzle.start(6);
        QCOMPARE(boardText(puzzle), QStringLiteral("....../....../....../....../....../......"));
        QVERIFY(!puzzle.canUndo());
        puzzle.start(3);
        QCOMPARE(puzzle.size(), 4);
        puzzle.start(17);
        QCOMPARE(puzzle.size(), 16);
        puzzle.toggle(Square(16, 16));
        QCOMPARE(squaresText(puzzle.queens().squares(16)), QStringLiteral("16,16"));
    }
};

QTEST_APPLESS_MAIN(TestPlacingPuzzle)
#include "test_placing_puzzle.moc"
