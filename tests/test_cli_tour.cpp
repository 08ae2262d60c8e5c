// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <algorithm>

namespace {

// Rows from the top as JSON arrays of move numbers.
QJsonValue grid(const QString& rows) {
    QJsonArray result;
    for (const QString& row : rows.split('/')) {
        QJsonArray numbers;
        for (const QString& number : row.split(' '))
            numbers.append(number.toInt());
        result.append(numbers);
    }
    return result;
}

const QString HeuristicTour5 = "1 10 21 16 7/20 15 8 11 22/9 2 23 6 17/14 19 4 25 12/3 24 13 18 5";
const QString GapTour5 = "1 14 19 8 25/6 9 2 13 18/15 20 7 24 3/10 5 22 17 12/21 16 11 4 23";

} // namespace

class TestCliTour : public QObject {
    Q_OBJECT

private slots:
    void json_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected"); // members that must match exactly

        QTest::newRow("5x5 heuristic")
            << QStringList{"tour", "5", "5", "--json"}
            << QString(R"({"cols": 5, "rows": 5, "start": [1, 1], "search": "heuristic",
                 "found": true, "grid": %1, "steps": 0, "depth": 25, "stats": [], "entered": 25})")
                   .arg(QJsonDocument(grid(HeuristicTour5).toArray())
                            .toJson(QJsonDocument::Compact));
        QTest::newRow("5x5 gap search")
            << QStringList{"tour", "5", "5", "--gap", "--json"}
            << QString(R"({"search": "gap", "found": true, "grid": %1, "steps": 21, "depth": 25,
                 "stats": [[0, 9]], "entered": 46})")
                   .arg(QJsonDocument(grid(GapTour5).toArray()).toJson(QJsonDocument::Compact));
        QTest::newRow("8x4 gap search statistics")
            << QStringList{"tour", "8", "4", "--gap", "--json"}
            << R"({"found": true, "depth": 32, "stats": [[0, 11], [10000, 20], [20000, 17]]})";
        QTest::newRow("4x4 gap search without tour")
            << QStringList{"tour", "4", "4", "--gap", "--json"}
            << R"({"found": false, "grid": null, "steps": 142, "depth": 1})";
        QTest::newRow("start outside the board becomes 1")
            << QStringList{"tour", "5", "5", "--start", "0", "265", "--json"}
            << QString(R"({"start": [1, 1], "grid": %1})")
                   .arg(QJsonDocument(grid(HeuristicTour5).toArray())
                            .toJson(QJsonDocument::Compact));
        QTest::newRow("negative and too large start")
            << QStringList{"tour", "18", "18", "--start", "-3", "19", "--json"}
            << R"({"start": [1, 1]})";
        QTest::newRow("start typed with zeros and blanks")
            << QStringList{"tour", "8", "8", "--start", "07", " 3", "--json"}
            << R"({"start": [7, 3], "found": true})";
        QTest::newRow("start on the last square")
            << QStringList{"tour", "6", "5", "--start", "6", "5", "--json"}
            << R"({"cols": 6, "rows": 5, "start": [6, 5]})";
        QTest::newRow("budget spent before the start square")
            << QStringList{"tour", "5", "5", "--budget", "0", "--json"}
            << R"({"found": false, "grid": null, "depth": 0, "entered": 0, "stats": []})";
    }
    void json() {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        const CliResult result = runCli(args);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.err, QString()); // no progress line when stderr is no terminal

        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(result.out.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject object = document.object();
        const QJsonObject want = QJsonDocument::fromJson(expected.toUtf8()).object();
        QVERIFY(!want.isEmpty());
        for (auto it = want.begin(); it != want.end(); ++it)
            QCOMPARE(object.value(it.key()), it.value());

        // A tour found starts on the start square and holds every number once.
        if (object.value("found").toBool()) {
            const QJsonArray start = object.value("start").toArray();
            const QJsonArray rows = object.value("grid").toArray();
            QCOMPARE(rows[start[1].toInt() - 1].toArray()[start[0].toInt() - 1].toInt(), 1);
            QList<int> numbers;
            for (const QJsonValue& row : rows)
                for (const QJsonValue& number : row.toArray())
                    numbers.append(number.toInt());
            std::sort(numbers.begin(), numbers.end());
            for (int k = 0; k < numbers.size(); ++k)
                QCOMPARE(numbers[k], k + 1);
            QCOMPARE(numbers.size(), object.value("cols").toInt() * object.value("rows").toInt());
        }
        QVERIFY(object.value("seconds").isDouble());
    }

    void text_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("board");

        QTest::newRow("tour, right-aligned")
            << QStringList{"tour", "5", "5"}
            << " 1 10 21 16  7\n20 15  8 11 22\n 9  2 23  6 17\n14 19  4 25 12\n 3 24 13 18  5\n"
               "Schritte: 0\nTiefe: 25\n";
        QTest::newRow("no tour")
            << QStringList{"tour", "4", "4", "--gap"}
            << "-X- -X- -X- -X-\n-X- -X- -X- -X-\n-X- -X- -X- -X-\n-X- -X- -X- -X-\n"
               "Schritte: 142\nTiefe: 1\n";
    }
    void text() {
        QFETCH(QStringList, args);
        QFETCH(QString, board);
        const CliResult result = runCli(args);
        QCOMPARE(result.exitCode, 0);
        const QString& out = result.out;
        QVERIFY2(out.startsWith(board), qPrintable(out));
        const QString last = out.mid(board.size());
        QVERIFY2(last.startsWith("Sekunden: ") && last.endsWith('\n') && last.count('\n') == 1,
                 qPrintable(last));
    }

    void badArguments_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("named"); // what the message must name

        QTest::newRow("no size") << QStringList{"tour"} << "SPALTEN";
        QTest::newRow("no rows") << QStringList{"tour", "5"} << "ZEILEN";
        QTest::newRow("too few columns") << QStringList{"tour", "3", "5"} << "'3'";
        QTest::newRow("too many rows") << QStringList{"tour", "5", "19"} << "'19'";
        QTest::newRow("size not a number") << QStringList{"tour", "5x", "5"} << "'5x'";
        QTest::newRow("extra argument") << QStringList{"tour", "5", "5", "6"} << "'6'";
        QTest::newRow("unknown option") << QStringList{"tour", "5", "5", "--fast"} << "'--fast'";
        QTest::newRow("start not a number")
            << QStringList{"tour", "5", "5", "--start", "abc", "1"} << "'abc'";
        QTest::newRow("empty start") << QStringList{"tour", "5", "5", "--start", "1", ""} << "''";
        QTest::newRow("start beyond 32 bits")
            << QStringList{"tour", "5", "5", "--start", "99999999999", "1"} << "'99999999999'";
        QTest::newRow("start with one value")
            << QStringList{"tour", "5", "5", "--start", "1"} << "'--start'";
        QTest::newRow("budget not a number")
            << QStringList{"tour", "5", "5", "--budget", "x"} << "'x'";
        QTest::newRow("budget without a value")
            << QStringList{"tour", "5", "5", "--budget"} << "'--budget'";
        QTest::newRow("size with decimals") << QStringList{"tour", "4.5", "5"} << "'4.5'";
        QTest::newRow("size empty") << QStringList{"tour", "5", ""} << "''";
        QTest::newRow("start followed by an option")
            << QStringList{"tour", "5", "5", "--start", "1", "--gap"} << "'--start'";
        QTest::newRow("start with decimals")
            << QStringList{"tour", "5", "5", "--start", "1", "2.5"} << "'2.5'";
        QTest::newRow("negative budget")
            << QStringList{"tour", "5", "5", "--budget", "-1"} << "'-1'";
    }
    void badArguments() {
        QFETCH(QStringList, args);
        QFETCH(QString, named);
        const CliResult result = runCli(args);
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.out, QString());
        QVERIFY2(result.err.contains(named), qPrintable(result.err));
    }
};

QTEST_APPLESS_MAIN(TestCliTour)
#include "test_cli_tour.moc"
