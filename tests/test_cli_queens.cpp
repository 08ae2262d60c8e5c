// SPDX-License-Identifier: GPL-3.0-or-later
// acht-damen-cli queens: output, JSON and argument errors of the real binary.
#include "CliRun.h"
#include "util/Version.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

class TestCliQueens : public QObject {
    Q_OBJECT
private slots:
    void printsCountAndSeconds_data();
    void printsCountAndSeconds();
    void printsTheTableOnePerLine();
    void jsonHasCountProgressAndTable_data();
    void jsonHasCountProgressAndTable();
    void badArgumentNamedWithStatus2_data();
    void badArgumentNamedWithStatus2();
    void argumentsShownEscaped_data();
    void argumentsShownEscaped();
    void helpShowsUsage_data();
    void helpShowsUsage();
    void versionPrinted_data();
    void versionPrinted();
};

void TestCliQueens::printsCountAndSeconds_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("countLine");

    QTest::newRow("n=8") << QStringList{"queens", "8"} << "Belegungen: 92";
    QTest::newRow("n=12 super, option first")
        << QStringList{"queens", "--super", "12"} << "Belegungen: 156";
    QTest::newRow("n=13") << QStringList{"queens", "13"} << "Belegungen: 73712";
    QTest::newRow("n with a plus sign and zeros")
        << QStringList{"queens", "+08"} << "Belegungen: 92";
}

// Without a terminal, stderr stays empty: no progress line.
void TestCliQueens::printsCountAndSeconds() {
    QFETCH(QStringList, args);
    QFETCH(QString, countLine);

    const CliResult result = runCli(args);
    QCOMPARE(result.exitCode, 0);
    const QStringList lines = result.out.split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], countLine);
    QVERIFY2(QRegularExpression("^Sekunden: \\d+\\.\\d{3}$").match(lines[1]).hasMatch(),
             qPrintable(lines[1]));
    QCOMPARE(lines[2], QString());
    QCOMPARE(result.err, QString());
}

void TestCliQueens::printsTheTableOnePerLine() {
    const CliResult result = runCli({"queens", "10", "--table", "--super"});
    QCOMPARE(result.exitCode, 0);
    const QStringList lines = result.out.split('\n');
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0], "Belegungen: 4");
    QCOMPARE(lines.mid(2),
             (QStringList{"369147A258", "4815926A37", "73A6295184", "852A741963", ""}));
}

void TestCliQueens::jsonHasCountProgressAndTable_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("superQueens");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVariantList>("progress");
    QTest::addColumn<int>("tableSize"); // -1: no table

    QTest::newRow("n=11") << QStringList{"queens", "11", "--json"} << 11 << false << 2680
                          << QVariantList{2000} << -1;
    QTest::newRow("n=6 with table") << QStringList{"queens", "--json", "6", "--table"} << 6 << false
                                    << 4 << QVariantList{} << 4;
    QTest::newRow("n=12 super with table")
        << QStringList{"queens", "12", "--super", "--table", "--json"} << 12 << true << 156
        << QVariantList{} << 156;
    QTest::newRow("n=12") << QStringList{"queens", "12", "--json"} << 12 << false << 14200
                          << QVariantList{2000, 4000, 6000, 8000, 10000, 12000, 14000} << -1;
}

void TestCliQueens::jsonHasCountProgressAndTable() {
    QFETCH(QStringList, args);
    QFETCH(int, n);
    QFETCH(bool, superQueens);
    QFETCH(int, count);
    QFETCH(QVariantList, progress);
    QFETCH(int, tableSize);

    const CliResult result = runCli(args);
    QCOMPARE(result.exitCode, 0);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(result.out.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject json = doc.object();
    QCOMPARE(json.value("n").toInt(), n);
    QCOMPARE(json.value("super").toBool(!superQueens), superQueens);
    QCOMPARE(json.value("count").toInt(), count);
    QVERIFY(json.value("seconds").isDouble());
    QVERIFY(json.value("seconds").toDouble() >= 0);
    QCOMPARE(json.value("progress").toArray().toVariantList(), progress);
    QCOMPARE(json.contains("table"), tableSize >= 0);
    if (tableSize >= 0) {
        const QJsonArray table = json.value("table").toArray();
        QCOMPARE(table.size(), tableSize);
        for (qsizetype i = 1; i < table.size(); ++i)
            QVERIFY(table[i - 1].toString() < table[i].toString());
        QCOMPARE(table.first().toString().size(), n);
    }
    QCOMPARE(result.out.count('\n'), 1);
}

void TestCliQueens::badArgumentNamedWithStatus2_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("named");

    QTest::newRow("size 3") << QStringList{"queens", "3"} << "'3'";
    QTest::newRow("size 17") << QStringList{"queens", "17", "--json"} << "'17'";
    QTest::newRow("size not a number") << QStringList{"queens", "8x"} << "'8x'";
    QTest::newRow("size beyond 32 bits") << QStringList{"queens", "4294967304"} << "'4294967304'";
    QTest::newRow("size empty") << QStringList{"queens", ""} << "''";
    QTest::newRow("size with a blank") << QStringList{"queens", " 8"} << "' 8'";
    QTest::newRow("size with decimals") << QStringList{"queens", "7.5"} << "'7.5'";
    QTest::newRow("size with a decimal comma") << QStringList{"queens", "10,4"} << "'10,4'";
    QTest::newRow("size negative") << QStringList{"queens", "-8"} << "'-8'";
    QTest::newRow("size a sign only") << QStringList{"queens", "+"} << "'+'";
    QTest::newRow("size in other digits") << QStringList{"queens", "٨"} << "'٨'";
    QTest::newRow("unknown option") << QStringList{"queens", "8", "--fast"} << "'--fast'";
    QTest::newRow("second size") << QStringList{"queens", "8", "9"} << "'9'";
    QTest::newRow("size missing") << QStringList{"queens", "--super"} << "Brettgröße N";
    QTest::newRow("unknown command") << QStringList{"damen", "8"} << "'damen'";
    QTest::newRow("no arguments") << QStringList{} << "queens";
    QTest::newRow("the first bad argument: size") << QStringList{"queens", "3", "--fast"} << "'3'";
    QTest::newRow("the first bad argument: option")
        << QStringList{"queens", "--fast", "3"} << "unbekannte Option '--fast'";
    QTest::newRow("option with a value") << QStringList{"queens", "8", "--json=1"} << "'--json=1'";
    QTest::newRow("short options together") << QStringList{"queens", "8", "-st"} << "'-st'";
    QTest::newRow("help's short name with two dashes")
        << QStringList{"queens", "8", "--h"} << "'--h'";
    QTest::newRow("version asked of a command")
        << QStringList{"queens", "8", "--version"} << "unbekannte Option '--version'";
}

void TestCliQueens::badArgumentNamedWithStatus2() {
    QFETCH(QStringList, args);
    QFETCH(QString, named);

    const CliResult result = runCli(args);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(named), qPrintable(result.err));
    QCOMPARE(result.out, QString());
}

void TestCliQueens::argumentsShownEscaped_data() {
    QTest::addColumn<QByteArrayList>("args"); // byte for byte, as a shell may pass them
    QTest::addColumn<QString>("message");     // the first line on stderr

    QTest::newRow("an escape sequence that sets the window title")
        << QByteArrayList{"queens", "\x1b]0;T\x07"}
        << "acht-damen-cli: Brettgröße '\\x1b]0;T\\x07' ist keine ganze Zahl";
    QTest::newRow("bytes that are no UTF-8") << QByteArrayList{"queens", "8\xff\xc3"}
                                             << "acht-damen-cli: Brettgröße '8\\xff\\xc3' ist "
                                                "keine ganze Zahl";
    QTest::newRow("a line break in a command")
        << QByteArrayList{"da\nmen"} << "acht-damen-cli: unbekannter Befehl 'da\\x0amen'";
    QTest::newRow("a C1 control character")
        << QByteArrayList{"queens", "\xc2\x9b"
                                    "2J"}
        << "acht-damen-cli: Brettgröße '\\u009b2J' ist keine ganze Zahl";
    QTest::newRow("a direction mark in an option")
        << QByteArrayList{"queens", "8", "--\xe2\x80\xaejson"}
        << "acht-damen-cli: unbekannte Option '--\\u202ejson'";
    QTest::newRow("letters beyond ASCII stay as they are")
        << QByteArrayList{"queens", "acht-\xc3\xa4"}
        << "acht-damen-cli: Brettgröße 'acht-ä' ist keine ganze Zahl";
    QTest::newRow("a byte-order mark before a placement")
        << QByteArrayList{"render",
                          "queens",
                          "8",
                          "--placement",
                          "\xef\xbb\xbf"
                          "15863724",
                          "-o",
                          "b.png"}
        << "acht-damen-cli: Belegung '\\ufeff15863724': '\\ufeff' steht für keine Spalte "
           "(erlaubt sind 1 bis 9 und A bis G)";
    QTest::newRow("a byte that is no UTF-8 in a placement")
        << QByteArrayList{"render", "queens", "8", "--placement", "1586\xff", "-o", "b.png"}
        << "acht-damen-cli: Belegung '1586\\xff': '\\xff' steht für keine Spalte (erlaubt "
           "sind 1 bis 9 und A bis G)";
    QTest::newRow("a picture name that is no UTF-8")
        << QByteArrayList{"render", "queens", "8", "-o", "\xff.png"}
        << "acht-damen-cli: Bilddatei '\\xff.png': der Name ist kein gültiges UTF-8";
    QTest::newRow("a part file's name")
        << QByteArrayList{"count", "--sum", "teil\x1b[2J.json"}
        << "acht-damen-cli: Datei 'teil\\x1b[2J.json' lässt sich nicht lesen: die Datei oder "
           "ihr Ordner existiert nicht";
}

// What a message quotes of an argument is shown so that the terminal only displays it: control
// characters, bytes that are no UTF-8 and invisible format characters come escaped.
void TestCliQueens::argumentsShownEscaped() {
    QFETCH(QByteArrayList, args);
    QFETCH(QString, message);

    // QProcess passes arguments as UTF-8, so a shell turns octal escapes into the very bytes.
    QString script = QStringLiteral("exec \"$0\"");
    QStringList shellArgs{QStringLiteral("-c"), QString(), QStringLiteral(CLI_PATH)};
    for (const QByteArray& arg : args) {
        QString octal;
        for (const char byte : arg)
            octal += QStringLiteral("\\0%1").arg(uint(static_cast<unsigned char>(byte)), 3, 8,
                                                 QLatin1Char('0'));
        script += QStringLiteral(" \"$(printf '%b' '%1')\"").arg(octal);
    }
    shellArgs[1] = script;
    QTemporaryDir dir; // a picture, should one be written by mistake, lands here
    CliOptions options;
    options.program = QStringLiteral("/bin/sh");
    options.workingDirectory = dir.path();
    const CliResult result = runCli(shellArgs, options);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.err.left(result.err.indexOf('\n')), message);
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestCliQueens::helpShowsUsage_data() {
    QTest::addColumn<QStringList>("args");

    QTest::newRow("tool") << QStringList{"--help"};
    QTest::newRow("command") << QStringList{"queens", "--help"};
    QTest::newRow("command, among other arguments") << QStringList{"queens", "3", "--help"};
}

void TestCliQueens::helpShowsUsage() {
    QFETCH(QStringList, args);

    const CliResult result = runCli(args);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.contains("acht-damen-cli queens N [--super] [--table] [--json]"),
             qPrintable(result.out));
}

void TestCliQueens::versionPrinted_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");
    QTest::addColumn<bool>("whole"); // out is the whole output, else a part of it

    const QString version =
        QStringLiteral("acht-damen-cli %1\n"
                       "Lizenz GPLv3+: GNU GPL Version 3 oder später "
                       "<https://gnu.org/licenses/gpl.html>\n"
                       "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.\n"
                       "Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.\n")
            .arg(ProgramVersion);
    QTest::newRow("version") << QStringList{"--version"} << version << true;
    QTest::newRow("version, later arguments ignored")
        << QStringList{"--version", "queens"} << version << true;
    QTest::newRow("tool help names it")
        << QStringList{"--help"}
        << "\n        acht-damen-cli --version   zeigt die Version\nBefehle:\n"
        << false;
}

void TestCliQueens::versionPrinted() {
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    QFETCH(bool, whole);

    const CliResult result = runCli(args);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QString());
    if (whole)
        QCOMPARE(result.out, out);
    else
        QVERIFY2(result.out.contains(out), qPrintable(result.out));
}

QTEST_GUILESS_MAIN(TestCliQueens)
#include "test_cli_queens.moc"
