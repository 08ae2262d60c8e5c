// SPDX-License-Identifier: GPL-3.0-or-later
// acht-damen-cli tours: the counts it prints, its JSON, and the arguments and counts it refuses.
#include "CliRun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

namespace {

// The number a text result names after its first colon.
QString countOf(const QString& text) {
    static const QRegularExpression Count(QStringLiteral(": (\\d+)\n"));
    return Count.match(text).captured(1);
}

} // namespace

class TestCliTours : public QObject {
    Q_OBJECT
private slots:
    void printsCounts_data();
    void printsCounts();
    void jsonCountAsNumberOrDigits_data();
    void jsonCountAsNumberOrDigits();
    void badArgumentNamedWithStatus2_data();
    void badArgumentNamedWithStatus2();
    void refusesACountThatDoesNotFitInMemory_data();
    void refusesACountThatDoesNotFitInMemory();
    void refusesACountBeyondItsAddressSpace();
    void refusesACountBeyond128Bits();
    void helpShowsUsage_data();
    void helpShowsUsage();
};

void TestCliTours::printsCounts_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("line"); // the first line; the seconds follow
    // Published counts (OEIS A390833, A165134, A001230).
    QTest::newRow("open") << QStringList{"tours", "5", "5"} << "Offene Rösselsprünge: 864";
    QTest::newRow("open, both directions") << QStringList{"tours", "5", "5", "--directed"}
                                           << "Offene Rösselsprünge in beiden Richtungen: 1728";
    QTest::newRow("closed, one thread")
        << QStringList{"tours", "6", "6", "--closed", "--threads", "1"}
        << "Geschlossene Rösselsprünge: 9862";
    QTest::newRow("closed, odd board")
        << QStringList{"tours", "5", "5", "--closed"} << "Geschlossene Rösselsprünge: 0";
    QTest::newRow("from the centre") << QStringList{"tours", "5", "5", "--from", "3", "3"}
                                     << "Rösselsprünge ab Spalte 3, Zeile 3: 64";
    QTest::newRow("from the middle of an edge, options first")
        << QStringList{"tours", "--from", "5", "3", "5", "5"}
        << "Rösselsprünge ab Spalte 5, Zeile 3: 56";
    QTest::newRow("one square") << QStringList{"tours", "1", "1"} << "Offene Rösselsprünge: 1";
    QTest::newRow("a long board") << QStringList{"tours", "10", "4"}
                                  << "Offene Rösselsprünge: 1213112";
}

// Without a terminal, stderr stays empty: no progress line.
void TestCliTours::printsCounts() {
    QFETCH(QStringList, args);
    QFETCH(QString, line);
    const CliResult result = runCli(args);
    QCOMPARE(result.exitCode, 0);
    const QStringList out = result.out.split('\n');
    QCOMPARE(out.size(), 3);
    QCOMPARE(out[0], line);
    QVERIFY2(QRegularExpression("^Sekunden: \\d+\\.\\d{3}$").match(out[1]).hasMatch(),
             qPrintable(out[1]));
    QCOMPARE(out[2], QString());
    QCOMPARE(result.err, QString());
}

void TestCliTours::jsonCountAsNumberOrDigits_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("digits"); // beyond 2^53 the count is a string of digits
    QTest::newRow("open") << QStringList{"6", "6"} << "paths" << false;
    QTest::newRow("closed") << QStringList{"6", "8", "--closed"} << "closed" << false;
    QTest::newRow("from") << QStringList{"5", "5", "--from", "1", "1"} << "from" << false;
    // 4 x 23 has fewer open tours than 2^53, 4 x 24 more; in both directions they are twice as
    // many, still fewer on 4 x 23.
    QTest::newRow("below 2^53") << QStringList{"23", "4"} << "paths" << false;
    QTest::newRow("below 2^53, both directions")
        << QStringList{"23", "4", "--directed"} << "directed" << false;
    QTest::newRow("beyond 2^53") << QStringList{"24", "4"} << "paths" << true;
    QTest::newRow("beyond 64 bits") << QStringList{"4", "30"} << "paths" << true;
}

// The JSON object holds the same count as the text, as a number where a double holds it exactly.
void TestCliTours::jsonCountAsNumberOrDigits() {
    QFETCH(QStringList, args);
    QFETCH(QString, kind);
    QFETCH(bool, digits);
    const CliResult text = runCli(QStringList{"tours"} << args);
    QCOMPARE(text.exitCode, 0);
    const QString count = countOf(text.out);
    QVERIFY(!count.isEmpty());
    const CliResult result = runCli(QStringList{"tours"} << args << "--json");
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QString());
    QVERIFY(result.out.endsWith("}\n") && result.out.count('\n') == 1);
    const QJsonObject json = parseJson(result.out);
    QStringList keys{"cols", "count", "kind", "memory", "rows", "seconds", "states", "threads"};
    if (kind == "from") keys << "from";
    keys.sort();
    QCOMPARE(json.keys(), keys);
    QCOMPARE(json["cols"].toInt(), args[0].toInt());
    QCOMPARE(json["rows"].toInt(), args[1].toInt());
    QCOMPARE(json["kind"].toString(), kind);
    if (kind == "from") QCOMPARE(json["from"].toVariant().toList(), QVariantList({1, 1}));
    QVERIFY(json["threads"].toInt() >= 1);
    QVERIFY(json["states"].toDouble() >= 1 && json["memory"].toDouble() > 0);
    QCOMPARE(json["count"].isString(), digits);
    if (digits) {
        QCOMPARE(json["count"].toString(), count);
        QVERIFY(count.size() > 16 || (count.size() == 16 && count > "9007199254740992"));
    } else {
        QCOMPARE(QString::number(json["count"].toInteger()), count);
    }
}

void TestCliTours::badArgumentNamedWithStatus2_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("named");
    QTest::newRow("columns 0") << QStringList{"tours", "0", "5"} << "Spaltenzahl '0'";
    QTest::newRow("rows beyond 1000") << QStringList{"tours", "5", "1001"} << "Zeilenzahl '1001'";
    QTest::newRow("columns not a number") << QStringList{"tours", "acht", "8"} << "'acht'";
    QTest::newRow("columns missing") << QStringList{"tours", "--closed"} << "Spaltenzahl SPALTEN";
    QTest::newRow("rows missing") << QStringList{"tours", "8"} << "Zeilenzahl ZEILEN";
    QTest::newRow("a third size") << QStringList{"tours", "8", "8", "8"} << "'8'";
    QTest::newRow("from left of the board")
        << QStringList{"tours", "5", "6", "--from", "0", "1"}
        << "das Startfeld 0 1 liegt nicht auf dem Brett mit 5 Spalten und 6 Zeilen";
    QTest::newRow("from right of the board")
        << QStringList{"tours", "5", "6", "--from", "6", "1"} << "das Startfeld 6 1 liegt nicht";
    QTest::newRow("from below the board")
        << QStringList{"tours", "5", "6", "--from", "5", "7"} << "das Startfeld 5 7 liegt nicht";
    QTest::newRow("from not a number")
        << QStringList{"tours", "5", "5", "--from", "a", "1"} << "Startspalte 'a'";
    QTest::newRow("from without its values")
        << QStringList{"tours", "5", "5", "--from", "1"} << "'--from'";
    QTest::newRow("closed and from")
        << QStringList{"tours", "6", "6", "--closed", "--from", "1", "1"}
        << "'--closed', '--directed' und '--from' schließen einander aus";
    QTest::newRow("directed and closed")
        << QStringList{"tours", "6", "6", "--directed", "--closed"} << "schließen einander aus";
    QTest::newRow("threads 0") << QStringList{"tours", "5", "5", "--threads", "0"} << "'0'";
    QTest::newRow("memory not a size")
        << QStringList{"tours", "5", "5", "--memory", "viel"}
        << "Speichergröße 'viel' ist keine Größe wie 8G, 512M oder 16GiB";
    QTest::newRow("unknown option") << QStringList{"tours", "5", "5", "--open"} << "'--open'";
}

void TestCliTours::badArgumentNamedWithStatus2() {
    QFETCH(QStringList, args);
    QFETCH(QString, named);
    const CliResult result = runCli(args);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(named), qPrintable(result.err));
    QVERIFY2(result.err.endsWith("\nHilfe: acht-damen-cli tours --help\n"), qPrintable(result.err));
    QCOMPARE(result.out, QString());
}

void TestCliTours::refusesACountThatDoesNotFitInMemory_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("budget") << QStringList{"tours", "8", "8", "--closed", "--memory", "100M"}
                            << "tours 8 8 --closed braucht etwa * GB Arbeitsspeicher, --memory "
                               "erlaubt 0,10 GB";
    QTest::newRow("more than a machine") << QStringList{"tours", "18", "18"}
                                         << "tours 18 18 braucht mehr Arbeitsspeicher, als ein "
                                            "Rechner hat";
    QTest::newRow("more than this machine") << QStringList{"tours", "12", "12", "--directed"}
                                            << "tours 12 12 --directed braucht etwa * GB "
                                               "Arbeitsspeicher, dieser Rechner hat * GB";
}

// A count whose estimated states do not fit is refused at once, before anything is counted.
void TestCliTours::refusesACountThatDoesNotFitInMemory() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const CliResult result = runCli(args);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QString());
    const QRegularExpression expected(
        "^acht-damen-cli: " +
        QRegularExpression::escape(message).replace("\\*", "[0-9]+(,[0-9]+)?") + "\n$");
    QVERIFY2(expected.match(result.err).hasMatch(), qPrintable(result.err));
}

// Clusters limit the address space (ulimit -v): a count beyond it is refused before it starts.
void TestCliTours::refusesACountBeyondItsAddressSpace() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer needs far more address space than any limit here leaves");
#elif defined(Q_OS_UNIX)
    CliOptions options;
    options.childSetup = [] {
        rlimit addressSpace{400'000'000, 400'000'000};
        setrlimit(RLIMIT_AS, &addressSpace);
    };
    const CliResult result = runCli({"tours", "8", "8", "--closed", "--threads", "2"}, options);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.startsWith("acht-damen-cli: tours 8 8 --closed braucht mit 2 Threads "
                                   "etwa ") &&
                 result.err.contains(" GB Adressraum, das Limit des Adressraums (ulimit -v) "
                                     "lässt ") &&
                 result.err.endsWith(" GB frei\n"),
             qPrintable(result.err));
    QCOMPARE(result.out, QString());
#else
    QSKIP("no address-space limit here");
#endif
}

// A count beyond 128 bits is told and not printed wrapped.
void TestCliTours::refusesACountBeyond128Bits() {
    const CliResult result = runCli({"tours", "4", "60", "--json"});
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.err, "acht-damen-cli: Die Zahl der Rösselsprünge von tours 4 60 passt nicht "
                         "in 128 Bit; es gibt kein Ergebnis\n");
}

void TestCliTours::helpShowsUsage_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("tool") << QStringList{"--help"};
    QTest::newRow("command") << QStringList{"tours", "--help"};
    QTest::newRow("command, among other arguments") << QStringList{"tours", "8", "8", "-h"};
}

void TestCliTours::helpShowsUsage() {
    QFETCH(QStringList, args);
    const CliResult result = runCli(args);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.contains("acht-damen-cli tours SPALTEN ZEILEN [--closed | --directed | "
                                 "--from C R]\n"),
             qPrintable(result.out));
    if (args.first() == "--help")
        QVERIFY(result.out.contains("\n  tours    alle offenen oder geschlossenen "
                                    "Rösselsprünge eines Bretts genau zählen\n"));
    QCOMPARE(result.err, QString());
}

QTEST_GUILESS_MAIN(TestCliTours)
#include "test_cli_tours.moc"
