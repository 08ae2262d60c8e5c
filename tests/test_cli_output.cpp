// SPDX-License-Identifier: GPL-3.0-or-later
// acht-damen-cli never loses its output silently: a failed write is reported with status 1, and
// Ctrl+C on a terminal ends a run with status 130 and no partial result.
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace {

struct Outcome {
    int exitCode = -1; // -1: ended by a signal
    QByteArray out;
    QByteArray err;
};

// Runs the tool with stdout sent to /dev/full ("full") or closed ("closed").
Outcome runWithStdout(const QStringList& args, const QString& stdoutKind) {
    QProcess process;
    if (stdoutKind == "full")
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    else
        process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    process.start(QStringLiteral(CLI_PATH), args);
    if (!process.waitForFinished(60000)) qFatal("acht-damen-cli did not finish");
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, {},
            process.readAllStandardError()};
}

// Reads what the terminal's other end has received, waiting up to timeoutMs for more.
QByteArray readTerminal(int master, int timeoutMs) {
    QByteArray received;
    pollfd fd{master, POLLIN, 0};
    while (::poll(&fd, 1, timeoutMs) > 0) {
        char buffer[4096];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0) break;
        received.append(buffer, n);
        timeoutMs = 50;
    }
    return received;
}

} // namespace

class TestCliOutput : public QObject {
    Q_OBJECT
private slots:
    void failedWriteReportedWithStatus1_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("stdoutKind");
        QTest::addColumn<QString>("reason");

        QTest::newRow("queens, disk full") << QStringList{"queens", "8"} << "full"
                                           << "kein Platz mehr auf dem Gerät";
        QTest::newRow("queens json, disk full") << QStringList{"queens", "6", "--json", "--table"}
                                                << "full" << "kein Platz mehr auf dem Gerät";
        QTest::newRow("tour, disk full") << QStringList{"tour", "5", "5"} << "full"
                                         << "kein Platz mehr auf dem Gerät";
        QTest::newRow("count json, disk full") << QStringList{"count", "8", "--json"} << "full"
                                               << "kein Platz mehr auf dem Gerät";
        QTest::newRow("help, disk full") << QStringList{"--help"} << "full"
                                         << "kein Platz mehr auf dem Gerät";
        QTest::newRow("command help, disk full") << QStringList{"tour", "--help"} << "full"
                                                 << "kein Platz mehr auf dem Gerät";
        QTest::newRow("queens, stdout closed") << QStringList{"queens", "8"} << "closed"
                                               << "die Standardausgabe ist geschlossen";
        QTest::newRow("help, stdout closed") << QStringList{"--help"} << "closed"
                                             << "die Standardausgabe ist geschlossen";
    }
    void failedWriteReportedWithStatus1() {
        QFETCH(QStringList, args);
        QFETCH(QString, stdoutKind);
        QFETCH(QString, reason);

        const Outcome outcome = runWithStdout(args, stdoutKind);
        QCOMPARE(outcome.exitCode, 1);
        const QString err = QString::fromUtf8(outcome.err);
        QVERIFY2(err.startsWith("acht-damen-cli: Die Ausgabe konnte nicht geschrieben werden: ") &&
                     err.contains(reason),
                 qPrintable(err));
    }

    // The reader of a pipe going away early is no error worth a message.
    void closedPipeEndsQuietly() {
        QProcess process;
        process.start(QStringLiteral(CLI_PATH), {"queens", "12", "--table"});
        QVERIFY(process.waitForStarted());
        process.closeReadChannel(QProcess::StandardOutput);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.readAllStandardError(), QByteArray());
    }

    void interruptOnTerminalStopsWithoutResult_data() {
        QTest::addColumn<QStringList>("args");

        QTest::newRow("exhaustive tour search") << QStringList{"tour", "18", "18", "--gap"};
        QTest::newRow("queens") << QStringList{"queens", "16"};
        QTest::newRow("count on every core") << QStringList{"count", "27"};
    }
    void interruptOnTerminalStopsWithoutResult() {
        QFETCH(QStringList, args);

        int master = -1;
        int slave = -1;
        QVERIFY(::openpty(&master, &slave, nullptr, nullptr, nullptr) == 0);
        QProcess process;
        process.setChildProcessModifier([slave] { ::dup2(slave, STDERR_FILENO); });
        process.start(QStringLiteral(CLI_PATH), args);
        QVERIFY(process.waitForStarted());
        ::close(slave);

        // The progress line shows that the run is under way.
        QByteArray terminal = readTerminal(master, 30000);
        QVERIFY2(!terminal.isEmpty(), "no progress line");
        ::kill(static_cast<pid_t>(process.processId()), SIGINT);
        QVERIFY(process.waitForFinished(30000));
        terminal += readTerminal(master, 200);
        ::close(master);

        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 130);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        const QString err = QString::fromUtf8(terminal);
        QVERIFY2(err.endsWith("\r\x1b[Kacht-damen-cli: abgebrochen (Strg+C); es gibt kein "
                              "Ergebnis\r\n"),
                 qPrintable(err.toUtf8().toPercentEncoding(" :;()")));
    }
};

QTEST_GUILESS_MAIN(TestCliOutput)
#include "test_cli_output.moc"
