// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlacementText.h"
#include "queens/Conflicts.h"

#include <QTest>

#include <set>
#include <utility>

using queens::conflictCrosses;
using queens::solvedPlacement;

namespace {

// Boards are written row by row from the top, rows separated by "/": "." empty, "Q" a queen
// that stands free, "X" a queen that must be crossed out.
queens::QueenSet queensOf(const QString& board) {
    queens::QueenSet queens;
    const QStringList rows = board.split('/');
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] != '.') queens.place(Square(c + 1, r + 1));
    return queens;
}

// The squares marked "X", 1-based.
std::set<std::pair<int, int>> crossedIn(const QString& board) {
    std::set<std::pair<int, int>> crossed;
    const QStringList rows = board.split('/');
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] == 'X') crossed.insert({c + 1, r + 1});
    return crossed;
}

QString text(const std::vector<Square>& squares) {
    QStringList parts;
    for (const Square& s : squares)
        parts << QString("%1,%2").arg(s.col).arg(s.row);
    return parts.join(' ');
}

} // namespace

class TestConflicts : public QObject {
    Q_OBJECT
private slots:
    void crossesEveryQueenInLineWithAnother_data();
    void crossesEveryQueenInLineWithAnother();
    void crossesComeInTheOrderOfTheScans_data();
    void crossesComeInTheOrderOfTheScans();
    void squaresBeyondTheBoardAreNotRead();
    void solvedPlacementNamesTheTableEntry_data();
    void solvedPlacementNamesTheTableEntry();
};

void TestConflicts::crossesEveryQueenInLineWithAnother_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("superQueens");

    QTest::newRow("empty") << "..../..../..../...." << false;
    QTest::newRow("single queen") << "..../.Q../..../...." << true;
    QTest::newRow("column, apart") << ".X../..../..../.X.." << false;
    QTest::newRow("row of three") << "..../X.XX/..../...." << false;
    QTest::newRow("falling diagonal, queen between") << "X..../.X.../..X../...../....." << false;
    QTest::newRow("rising diagonal, corners") << "...X/..../..../X..." << false;
    QTest::newRow("knight apart, plain") << "Q.../..Q./..../...." << false;
    QTest::newRow("knight apart, super") << "X.../..X./..../...." << true;
    QTest::newRow("knight two rows apart, super") << "..../.X../..../X..." << true;
    QTest::newRow("corner with its knight") << "X.../..../.X../...." << true;
    QTest::newRow("other corner with its knight") << "...X/.X../..../...." << true;
    QTest::newRow("super solution stays clean")
        << "..Q......./.....Q..../........Q./Q........./...Q....../......Q.../.........Q/"
           ".Q......../....Q...../.......Q.."
        << true;
    QTest::newRow("solution of 8 stays clean")
        << "Q......./....Q.../.......Q/.....Q../..Q...../......Q./.Q....../...Q...." << false;
    QTest::newRow("that solution has knight contacts")
        << "Q......./....X.../.......X/.....X../..X...../......X./.X....../...X...." << true;
    QTest::newRow("16 by 16, corners")
        << "X..............X/................/................/................/"
           "................/................/................/................/"
           "................/................/................/................/"
           "................/................/................/X..............X"
        << true;
}

void TestConflicts::crossesEveryQueenInLineWithAnother() {
    QFETCH(QString, board);
    QFETCH(bool, superQueens);

    const int n = int(board.split('/').size());
    std::set<std::pair<int, int>> crossed;
    for (const Square& s : conflictCrosses(queensOf(board), n, superQueens)) {
        QVERIFY(s.onBoard(n, n));
        crossed.insert({s.col, s.row});
    }
    QVERIFY(crossed == crossedIn(board));
}

void TestConflicts::crossesComeInTheOrderOfTheScans_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("superQueens");
    QTest::addColumn<QString>("crosses");

    // Forward scans cross all but the first queen of a line, backward scans all but the last.
    // Squares are "column,row", both from 1.
    QTest::newRow("column: down, then up") << "Q.../..../Q.../...." << false << "1,3 1,1";
    QTest::newRow("row: right, then left") << "..../Q..Q/..../...." << false << "4,2 1,2";
    QTest::newRow("three in a column") << "..Q./..Q./..Q./...." << false << "3,2 3,3 3,2 3,1";
    QTest::newRow("falling, then rising diagonal")
        << "Q.Q./.Q../..../...." << false << "3,1 1,1 2,2 1,1 2,2 3,1";
    QTest::newRow("lines before knights, rows top down")
        << "...Q/.Q../..../Q..." << true << "1,4 4,1 4,1 2,2 1,4";
}

void TestConflicts::crossesComeInTheOrderOfTheScans() {
    QFETCH(QString, board);
    QFETCH(bool, superQueens);
    QFETCH(QString, crosses);

    const int n = int(board.split('/').size());
    QCOMPARE(text(conflictCrosses(queensOf(board), n, superQueens)), crosses);
}

// The set holds queens of the largest boards; those beyond the current board must not count.
void TestConflicts::squaresBeyondTheBoardAreNotRead() {
    queens::QueenSet queens = queensOf("Q.../..../..../....");
    for (const Square sq : {Square(5, 1), Square(1, 5), Square(5, 5), Square(2, 6)})
        queens.place(sq);
    QVERIFY(conflictCrosses(queens, 4, true).empty());
}

// Solved means n queens and not one crossed out; the answer is the placement's text, one column
// character per row from the top, as the table of a run lists it.
void TestConflicts::solvedPlacementNamesTheTableEntry_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("superQueens");
    QTest::addColumn<QString>("solved"); // empty: not solved

    QTest::newRow("4: a solution") << ".Q../...Q/Q.../..Q." << false << "2413";
    QTest::newRow("4: its mirror image") << "..Q./Q.../...Q/.Q.." << false << "3142";
    QTest::newRow("5: rows read from the top")
        << "Q..../..Q../....Q/.Q.../...Q." << false << "13524";
    QTest::newRow("empty board") << "..../..../..../...." << false << "";
    QTest::newRow("one queen short") << ".Q../...Q/Q.../...." << false << "";
    QTest::newRow("n queens, two in a row") << ".Q../...Q/Q..Q/...." << false << "";
    QTest::newRow("n queens, two on a diagonal") << "Q.../..Q./.Q../...Q" << false << "";
    QTest::newRow("one queen more than n") << ".Q../...Q/Q.../..QQ" << false << "";
    QTest::newRow("8: free of lines")
        << "Q......./....Q.../.......Q/.....Q../..Q...../......Q./.Q....../...Q...." << false
        << "15863724";
    QTest::newRow("8 as Superdamen: knight contacts cross")
        << "Q......./....Q.../.......Q/.....Q../..Q...../......Q./.Q....../...Q...." << true << "";
    QTest::newRow("10 as Superdamen")
        << "..Q......./.....Q..../........Q./Q........./...Q....../......Q.../.........Q/"
           ".Q......../....Q...../.......Q.."
        << true << "369147A258";
}

void TestConflicts::solvedPlacementNamesTheTableEntry() {
    QFETCH(QString, board);
    QFETCH(bool, superQueens);
    QFETCH(QString, solved);

    const int n = int(board.split('/').size());
    QCOMPARE(QString::fromStdString(solvedText(solvedPlacement(queensOf(board), n, superQueens))),
             solved);
}

QTEST_APPLESS_MAIN(TestConflicts)
#include "test_conflicts.moc"
