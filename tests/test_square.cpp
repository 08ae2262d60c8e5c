// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/Square.h"

#include <QStringList>
#include <QTest>

// Checks the value type Square by itself: its name as text, the test for lying on a board, and the
// squares a knight reaches from it. Each _data slot fills a table, and QtTest runs the slot of the
// same name once per row of it. Square counts rows from the top while the text counts them from
// the bottom, so text() needs the board's height.
class TestSquare : public QObject {
    Q_OBJECT
private slots:
    // Columns are lettered from the left, rows numbered from the bottom.
    void text_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("text");

        QTest::newRow("bottom left") << 1 << 8 << 8 << "A1";
        QTest::newRow("top left") << 1 << 1 << 8 << "A8";
        // The number is rows + 1 - row: here 8 + 1 - 4 = 5, and the third column gives the C.
        QTest::newRow("inside") << 3 << 4 << 8 << "C5";
        QTest::newRow("top right of the largest board") << 18 << 1 << 18 << "R18";
        QTest::newRow("taller than wide") << 2 << 3 << 12 << "B10";
    }
    void text() {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, rows);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(Square(col, row).text(rows)), text);
    }

    void onBoard_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("on");

        // The board has 5 columns and 4 rows, so (5, 4) is the last square on it.
        QTest::newRow("corner") << 1 << 1 << true;
        QTest::newRow("far corner") << 5 << 4 << true;
        QTest::newRow("column 0") << 0 << 2 << false;
        QTest::newRow("row 0") << 2 << 0 << false;
        QTest::newRow("left of the board") << -1 << 2 << false;
        QTest::newRow("right of the board") << 6 << 2 << false;
        // Row 5 would pass if it were measured against the 5 columns.
        QTest::newRow("below the board") << 2 << 5 << false;
    }
    void onBoard() {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(bool, on);
        QCOMPARE(Square(col, row).onBoard(5, 4), on);
    }

    // The order is that of the move table, which decides the tours found.
    void knightNeighbours_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("squares");

        QTest::newRow("centre: all eight") << 3 << 3 << 5 << 5 << "5,4 4,5 2,5 1,4 1,2 2,1 4,1 5,2";
        QTest::newRow("top left corner") << 1 << 1 << 5 << 5 << "3,2 2,3";
        QTest::newRow("bottom right of a wide board") << 5 << 4 << 5 << 4 << "3,3 4,2";
        // (0, 3), (0, 1), (1, 0) and (3, 0) drop out; the other four keep their order.
        QTest::newRow("narrow board") << 2 << 2 << 4 << 8 << "4,3 3,4 1,4 4,1";
    }
    void knightNeighbours() {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(QString, squares);
        QStringList found;
        for (const Square sq : knightNeighbours(Square(col, row), cols, rows))
            found << QStringLiteral("%1,%2").arg(sq.col).arg(sq.row);
        // Comparing the joined text checks the order as well as the squares.
        QCOMPARE(found.join(' '), squares);
    }
};

QTEST_APPLESS_MAIN(TestSquare)
#include "test_square.moc"
