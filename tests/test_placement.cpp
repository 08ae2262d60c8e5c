// SPDX-License-Identifier: GPL-3.0-or-later
// A placement as data: its order, its text, the reading of a typed text, and the queens it puts
// on a board of another size.
#include "queens/Placement.h"
#include "queens/PlacementText.h"

#include <QTest>

using queens::Placement;
using queens::PlacementReading;
using Fault = PlacementReading::Fault;

Q_DECLARE_METATYPE(Fault)

namespace {

Placement placementOf(const QList<int>& columns) {
    Placement placement;
    for (const int column : columns)
        placement.append(column);
    return placement;
}

QList<int> columnsOf(const Placement& placement) {
    QList<int> columns;
    for (int row = 1; row <= placement.size(); ++row)
        columns << placement.column(row);
    return columns;
}

} // namespace

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    // Placements are ordered as the table lists their texts: by the column of row 1, then of
    // row 2, and so on; one that begins another comes first.
    void orderIsTheTablesOrder_data() {
        QTest::addColumn<QList<int>>("first");
        QTest::addColumn<QList<int>>("second");
        QTest::newRow("4: the two placements") << QList<int>{2, 4, 1, 3} << QList<int>{3, 1, 4, 2};
        QTest::newRow("8: the first found and its mirror image")
            << QList<int>{1, 5, 8, 6, 3, 7, 2, 4} << QList<int>{8, 4, 1, 3, 6, 2, 7, 5};
        QTest::newRow("a later row decides")
            << QList<int>{1, 5, 8, 6, 3, 7, 2, 4} << QList<int>{1, 6, 8, 3, 7, 4, 2, 5};
        QTest::newRow("9 before A, A before G") << QList<int>{9, 16} << QList<int>{10, 1};
        QTest::newRow("G last") << QList<int>{15, 16} << QList<int>{16, 15};
        QTest::newRow("the shorter one first where it begins the other")
            << QList<int>{1} << QList<int>{1, 1};
        QTest::newRow("the first row before the length") << QList<int>{1, 5} << QList<int>{2};
        QTest::newRow("none before any") << QList<int>{} << QList<int>{1};
    }
    void orderIsTheTablesOrder() {
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, second);
        QVERIFY(placementOf(first) < placementOf(second));
        QVERIFY(placementOf(second) > placementOf(first));
        QVERIFY(placementOf(first) == placementOf(first));
        QVERIFY(placementOf(first) != placementOf(second));
    }

    // The text a person reads: one character per row from the top, "1".."9", then "A".."G".
    void textOfColumns_data() {
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QString>("text");
        QTest::newRow("8") << QList<int>{1, 5, 8, 6, 3, 7, 2, 4} << "15863724";
        QTest::newRow("10: A in fifth place")
            << QList<int>{1, 3, 6, 8, 10, 5, 9, 2, 4, 7} << "1368A59247";
        QTest::newRow("16: A to G")
            << QList<int>{1, 3, 5, 2, 13, 9, 14, 12, 15, 6, 16, 7, 4, 11, 8, 10}
            << "1352D9ECF6G74B8A";
        QTest::newRow("none") << QList<int>{} << "";
    }
    void textOfColumns() {
        QFETCH(QList<int>, columns);
        QFETCH(QString, text);
        const Placement placement = placementOf(columns);
        QCOMPARE(placement.size(), columns.size());
        QCOMPARE(columnsOf(placement), columns);
        QCOMPARE(QString::fromStdString(queens::placementText(placement)), text);
    }

    // A typed text against the n x n board: the first character that stands for no column or
    // for one beyond the board is the fault, in the order typed; only then the length.
    void readingATypedText_data() {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<int>("n");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("at");
        QTest::addColumn<QList<int>>("columns"); // without a fault

        QTest::newRow("8") << QByteArray("15863724") << 8 << Fault::None << 0
                           << QList<int>{1, 5, 8, 6, 3, 7, 2, 4};
        QTest::newRow("16 with G")
            << QByteArray("1352D9ECF6G74B8A") << 16 << Fault::None << 0
            << QList<int>{1, 3, 5, 2, 13, 9, 14, 12, 15, 6, 16, 7, 4, 11, 8, 10};
        QTest::newRow("one short")
            << QByteArray("1586372") << 8 << Fault::Length << 0 << QList<int>{};
        QTest::newRow("one more") << QByteArray("158637245") << 8 << Fault::Length << 0
                                  << QList<int>{};
        QTest::newRow("nothing typed") << QByteArray("") << 4 << Fault::Length << 0 << QList<int>{};
        QTest::newRow("a column beyond the board")
            << QByteArray("15863729") << 8 << Fault::BeyondBoard << 7 << QList<int>{};
        QTest::newRow("A beyond 9 columns")
            << QByteArray("1A") << 9 << Fault::BeyondBoard << 1 << QList<int>{};
        QTest::newRow("0") << QByteArray("0234") << 4 << Fault::NoColumn << 0 << QList<int>{};
        QTest::newRow("a small letter")
            << QByteArray("24a3") << 4 << Fault::NoColumn << 2 << QList<int>{};
        QTest::newRow("H") << QByteArray("H") << 16 << Fault::NoColumn << 0 << QList<int>{};
        QTest::newRow("a character beyond ASCII, at its first byte")
            << QByteArray("2ä13") << 4 << Fault::NoColumn << 1 << QList<int>{};
        QTest::newRow("beyond the board before no column")
            << QByteArray("9x") << 8 << Fault::BeyondBoard << 0 << QList<int>{};
        QTest::newRow("no column before beyond the board")
            << QByteArray("x9") << 8 << Fault::NoColumn << 0 << QList<int>{};
        QTest::newRow("a bad character before a wrong length")
            << QByteArray("24131-") << 4 << Fault::NoColumn << 5 << QList<int>{};
    }
    void readingATypedText() {
        QFETCH(QByteArray, typed);
        QFETCH(int, n);
        QFETCH(Fault, fault);
        QFETCH(int, at);
        QFETCH(QList<int>, columns);
        const PlacementReading reading = queens::readPlacement(typed.toStdString(), n);
        QCOMPARE(reading.fault, fault);
        if (fault == Fault::NoColumn || fault == Fault::BeyondBoard)
            QCOMPARE(reading.at, size_t(at));
        QCOMPARE(columnsOf(reading.placement), columns);
    }

    // On a board other than its own, a placement puts only the queens that stand on that board.
    void squaresOnAnotherBoard_data() {
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("squares"); // "column,row" from the top row
        QTest::newRow("its own board") << QList<int>{2, 4, 1, 3} << 4 << "2,1 4,2 1,3 3,4";
        QTest::newRow("10 on 8: rows 9 and 10 and columns 9 and 10 left out")
            << QList<int>{3, 6, 9, 1, 4, 7, 10, 2, 5, 8} << 8 << "3,1 6,2 1,4 4,5 7,6 2,8";
        QTest::newRow("8 on 10: the rows below it empty")
            << QList<int>{1, 5, 8, 6, 3, 7, 2, 4} << 10 << "1,1 5,2 8,3 6,4 3,5 7,6 2,7 4,8";
    }
    void squaresOnAnotherBoard() {
        QFETCH(QList<int>, columns);
        QFETCH(int, n);
        QFETCH(QString, squares);
        QStringList shown;
        for (const Square sq : placementOf(columns).squaresOn(n))
            shown << QStringLiteral("%1,%2").arg(sq.col).arg(sq.row);
        QCOMPARE(shown.join(u' '), squares);
    }
};

QTEST_APPLESS_MAIN(TestPlacement)
#include "test_placement.moc"
