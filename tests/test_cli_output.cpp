// SPDX-License-Identifier: GPL-3.0-or-later
// acht-damen-cli never loses its output silently: a failed write is reported with status 1 (a
// picture on a full disk too, keeping the old one), and Ctrl+C, SIGTERM or SIGHUP end a run with
// status 128 + the signal and no partial result. A picture written where a FIFO or a device
// stands goes into it instead of replacing it.
#include "CliRun.h"
#include "FullDisk.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Runs the tool with stdout sent to /dev/full ("full") or closed ("closed").
CliResult runWithStdout(const QStringList& args, const QString& stdoutKind) {
    CliOptions options;
    if (stdoutKind == "full")
        options.outputFile = QStringLiteral("/dev/full");
    else
        options.childSetup = [] { ::close(STDOUT_FILENO); };
    return runCli(args, options);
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
        QTest::newRow("queens json, disk full")
            << QStringList{"queens", "6", "--json", "--table"} << "full"
            << "kein Platz mehr auf dem Gerät";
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
        // Those that make an application object first, whose own files must not take the
        // closed number.
        QTest::newRow("count, stdout closed") << QStringList{"count", "8"} << "closed"
                                              << "die Standardausgabe ist geschlossen";
        QTest::newRow("picture to standard output, stdout closed")
            << QStringList{"render", "queens", "8", "-o", "-"} << "closed"
            << "die Standardausgabe ist geschlossen";
    }
    void failedWriteReportedWithStatus1() {
        QFETCH(QStringList, args);
        QFETCH(QString, stdoutKind);
        QFETCH(QString, reason);

        const CliResult outcome = runWithStdout(args, stdoutKind);
        QCOMPARE(outcome.exitCode, 1);
        const QString& err = outcome.err;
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

    // Ctrl+C, a job runner's time limit (SIGTERM) and a closed terminal (SIGHUP) alike: the
    // progress line is cleared, the signal named, no result given (no picture written), and the
    // status is 128 + the signal.
    void interruptOnTerminalStopsWithoutResult_data() {
        QTest::addColumn<QStringList>("args"); // FILE: a picture in a fresh folder
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("named");

        QTest::newRow("exhaustive tour search")
            << QStringList{"tour", "18", "18", "--gap"} << SIGINT << "Strg+C";
        QTest::newRow("queens") << QStringList{"queens", "16"} << SIGINT << "Strg+C";
        QTest::newRow("count on every core")
            << QStringList{"count", "27", "--super"} << SIGINT << "Strg+C";
        QTest::newRow("picture of an exhaustive tour search")
            << QStringList{"render", "tour", "18", "18", "--gap", "-o", "FILE"} << SIGINT
            << "Strg+C";
        QTest::newRow("queens, SIGTERM") << QStringList{"queens", "16"} << SIGTERM << "SIGTERM";
        QTest::newRow("count, SIGTERM")
            << QStringList{"count", "27", "--super"} << SIGTERM << "SIGTERM";
        QTest::newRow("tour, SIGHUP")
            << QStringList{"tour", "18", "18", "--gap"} << SIGHUP << "SIGHUP";
        QTest::newRow("count, SIGHUP")
            << QStringList{"count", "27", "--super"} << SIGHUP << "SIGHUP";
        QTest::newRow("tours") << QStringList{"tours", "8", "7", "--closed", "--threads", "2"}
                               << SIGINT << "Strg+C";
        QTest::newRow("tours, SIGTERM")
            << QStringList{"tours", "8", "7", "--closed", "--threads", "2"} << SIGTERM << "SIGTERM";
        QTest::newRow("picture of a tour search, SIGTERM")
            << QStringList{"render", "tour", "18", "18", "--gap", "-o", "FILE"} << SIGTERM
            << "SIGTERM";
    }
    void interruptOnTerminalStopsWithoutResult() {
        QFETCH(QStringList, args);
        QFETCH(int, signal);
        QFETCH(QString, named);
        QTemporaryDir dir;
        args.replaceInStrings(QStringLiteral("FILE"), dir.filePath(QStringLiteral("bild.png")));

        // The progress line shows that the run is under way.
        CliOptions options;
        options.onTerminal = true;
        options.stopSignal = signal;
        const CliResult result = runCli(args, options);
        QVERIFY2(result.shownBeforeStop > 0, "no progress line");

        QCOMPARE(result.exitCode, 128 + signal);
        QCOMPARE(result.out, QString());
        const QString& err = result.err;
        QVERIFY2(err.endsWith(QStringLiteral("\r\x1b[Kacht-damen-cli: abgebrochen (%1); es gibt "
                                             "kein Ergebnis\r\n")
                                  .arg(named)),
                 qPrintable(err.toUtf8().toPercentEncoding(" :;()")));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // A signal ignored when the tool starts (as under nohup) does not stop a run.
    void ignoredHangupDoesNotStopTheRun() {
        CliOptions options;
        options.childSetup = [] { std::signal(SIGHUP, SIG_IGN); };
        options.onTerminal = true;
        options.stopSignal = SIGHUP;
        const CliResult result = runCli({"count", "15", "--threads", "1"}, options);
        QVERIFY2(result.shownBeforeStop > 0, "no progress line");
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.out.startsWith("Belegungen: 2279184\n"));
    }

    // Once the result is being written, Ctrl+C must still end the tool, even while the write
    // waits for a reader that never reads.
    void interruptEndsAWriteBlockedOnAFullPipe() {
        int pipeEnds[2];
        QVERIFY(::pipe(pipeEnds) == 0);
        const int readEnd = pipeEnds[0];
        const int writeEnd = pipeEnds[1];
        QProcess process;
        process.setChildProcessModifier([writeEnd] { ::dup2(writeEnd, STDOUT_FILENO); });
        process.start(QStringLiteral(CLI_PATH), {"queens", "12", "--table"}); // 185 KB of table
        QVERIFY(process.waitForStarted());
        ::close(writeEnd);

        // Once the pipe is full the tool can only wait in its write.
        const int capacity = ::fcntl(readEnd, F_GETPIPE_SZ);
        int filled = 0;
        for (int wait = 0; wait < 3000 && filled < capacity; ++wait) {
            ::ioctl(readEnd, FIONREAD, &filled);
            if (filled < capacity) QThread::msleep(10);
        }
        QVERIFY2(filled >= capacity, "the pipe did not fill");

        ::kill(static_cast<pid_t>(process.processId()), SIGINT);
        const bool ended = process.waitForFinished(10000);
        if (!ended) {
            process.kill();
            process.waitForFinished();
        }
        ::close(readEnd);
        QVERIFY2(ended, "Ctrl+C did not end the blocked write");
        // The default action of SIGINT ends it: the shell sees status 130.
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(process.exitCode(), SIGINT);
    }

    // A full disk while a picture is written: status 1 and the reason, the old picture as it
    // was, no temporary file left. Two seams: a file size limit (anywhere) and a small, nearly
    // full tmpfs (root only, as in CI).
    void fullDiskKeepsTheOldPicture_data() {
        QTest::addColumn<QStringList>("args"); // FILE: the picture, which exists before
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("freeKiB"); // on a full tmpfs; -1: under a size limit of 4 KiB
        QTest::addColumn<QString>("reason");

        const QStringList queens{"render", "queens", "8", "--placement", "15863724", "-o", "FILE"};
        const QStringList tour{"render", "tour", "18", "18", "-o", "FILE"};
        QTest::newRow("PNG, size limit") << queens << "b.png" << -1 << "die Datei ist zu groß";
        QTest::newRow("SVG, size limit") << tour << "t.svg" << -1 << "die Datei ist zu groß";
        QTest::newRow("PNG, disk full")
            << queens << "b.png" << 0 << "kein Platz mehr auf dem Gerät";
        QTest::newRow("SVG, 20 KiB free")
            << tour << "t.svg" << 20 << "kein Platz mehr auf dem Gerät";
        QTest::newRow("large PNG, 20 KiB free")
            << QStringList{"render", "tour", "18", "18", "--crop", "-o", "FILE"} << "t.png" << 20
            << "kein Platz mehr auf dem Gerät";
    }
    void fullDiskKeepsTheOldPicture() {
        QFETCH(QStringList, args);
        QFETCH(QString, name);
        QFETCH(int, freeKiB);
        QFETCH(QString, reason);

        const bool tmpfs = freeKiB >= 0;
        QTemporaryDir plainDir;
        SmallDisk disk(64);
        if (tmpfs && !disk.available()) QSKIP("no tmpfs can be mounted here (needs root)");
        const QString folder = tmpfs ? disk.folder() : plainDir.path();
        const QString target = QDir(folder).filePath(name);
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("OLD\n") == 4);
        old.close();
        if (tmpfs) disk.fillUpTo(freeKiB);
        const auto listing = [&folder] {
            return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        const QStringList before = listing();

        CliOptions options;
        if (!tmpfs) options.childSetup = [] { FileSizeLimit::apply(4 * 1024); };
        args.replaceInStrings(QStringLiteral("FILE"), target);
        const CliResult result = runCli(args, options);

        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.err,
                 QStringLiteral("acht-damen-cli: Die Datei '%1' konnte nicht geschrieben werden: "
                                "%2\n")
                     .arg(target, reason));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("OLD\n"));
        QCOMPARE(listing(), before);
    }

    // Where -o leads to something other than a new or regular file. A FIFO (through a link) and a
    // device get the picture written into them and stay what they were; "-" is standard output;
    // a replaced file keeps its mode (as root, a read-only one too; others may not replace it);
    // a read-only file system is named as such.
    void pictureWhereNoRegularFileIs_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message"); // on stderr after "acht-damen-cli: ", or none

        QTest::newRow("a link to a FIFO") << "fifo-link" << 0 << "";
        QTest::newRow("a null device of its own, as root") << "device" << 0 << "";
        QTest::newRow("a FIFO, its name without an ending") << "fifo" << 0 << "";
        QTest::newRow("standard output") << "-" << 0 << "";
        QTest::newRow("/dev/stdout") << "/dev/stdout" << 0 << "";
        QTest::newRow("a file of mode 640") << "mode-640" << 0 << "";
        QTest::newRow("a read-only file")
            << "mode-444" << (geteuid() == 0 ? 0 : 1)
            << (geteuid() == 0 ? QString()
                               : QStringLiteral("konnte nicht geschrieben werden: keine "
                                                "Schreibberechtigung"));
        QTest::newRow("a read-only file system, as root")
            << "read-only" << 1
            << "konnte nicht geschrieben werden: das Dateisystem ist schreibgeschützt";
    }
    void pictureWhereNoRegularFileIs() {
        QFETCH(QString, target);
        QFETCH(int, exitCode);
        QFETCH(QString, message);

        const QStringList args{"render", "queens", "8", "--placement", "15863724", "-o"};
        QTemporaryDir dir;
        const QString expected = dir.filePath("expected.png");
        QCOMPARE(QProcess::execute(QStringLiteral(CLI_PATH), args + QStringList{expected}), 0);
        QFile expectedFile(expected);
        QVERIFY(expectedFile.open(QIODevice::ReadOnly));
        const QByteArray picture = expectedFile.readAll();

        QString path = dir.filePath("bild.png");
        QByteArray old("OLD\n");
        QProcess reader; // reads the FIFO
        bool mounted = false;
        const QByteArray readOnlyFolder = QFile::encodeName(dir.filePath("ro"));
        if (target.startsWith("fifo")) {
            const QString fifo = dir.filePath("pipe");
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            if (target == "fifo")
                path = fifo;
            else
                QVERIFY(QFile::link(fifo, path));
            reader.start("cat", {fifo});
            QVERIFY(reader.waitForStarted());
        } else if (target == "device") {
            if (geteuid() != 0) QSKIP("only root makes device nodes");
            path = dir.filePath("null.png");
            QCOMPARE(::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)),
                     0);
        } else if (target == "-" || target == "/dev/stdout") {
            path = target;
        } else if (target.startsWith("mode-")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
            file.close();
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), target.mid(5).toUInt(nullptr, 8)),
                     0);
        } else { // read-only
            if (geteuid() != 0) QSKIP("only root mounts a file system");
            QVERIFY(QDir().mkpath(dir.filePath("ro")));
            mounted =
                ::mount("tmpfs", readOnlyFolder.constData(), "tmpfs", MS_RDONLY, "size=64k") == 0;
            if (!mounted) QSKIP("no tmpfs can be mounted here");
            path = dir.filePath("ro/bild.png");
        }
        struct stat before {};
        ::stat(QFile::encodeName(path).constData(), &before);

        QProcess process;
        process.start(QStringLiteral(CLI_PATH), args + QStringList{path});
        const bool finished = process.waitForFinished(60000);
        if (mounted) ::umount(readOnlyFolder.constData());
        QVERIFY(finished);
        const QByteArray err = process.readAllStandardError();
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        if (message.isEmpty())
            QCOMPARE(err, QByteArray());
        else
            QVERIFY2(err.startsWith("acht-damen-cli: ") && err.contains(message.toUtf8()),
                     err.constData());

        struct stat after {};
        if (target.startsWith("fifo")) {
            QVERIFY(reader.waitForFinished(10000));
            QCOMPARE(reader.readAllStandardOutput(), picture);
            QCOMPARE(QFileInfo(path).isSymLink(), target == "fifo-link");
        } else if (target == "-" || target == "/dev/stdout") {
            QCOMPARE(process.readAllStandardOutput(), picture);
            return;
        }
        if (target == "read-only") return;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode); // the same kind of file, the same permissions
        if (target.startsWith("mode-")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), exitCode == 0 ? picture : old);
        }
    }
};

QTEST_GUILESS_MAIN(TestCliOutput)
#include "test_cli_output.moc"
