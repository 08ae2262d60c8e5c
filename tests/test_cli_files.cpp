// SPDX-License-Identifier: GPL-3.0-or-later
// The files acht-damen-cli writes: a checkpoint is locked while a count runs on it, so a second
// count on it is refused at once and cannot put its smaller tally over the first one's, and the
// lock of a count that was killed is taken over. -o and --checkpoint follow links alike: links in
// a loop are refused with the same message and status, and in a folder that everyone may write
// and that has the sticky bit only a link of the user's or of the folder's owner is followed.
#include "CliRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// A count that runs far longer than any test.
QStringList endlessCount(const QString& checkpoint, int threads = 1) {
    return {"count",        "27",      "--super", "--threads", QString::number(threads),
            "--checkpoint", checkpoint};
}

// Starts the endless count and waits until it holds the checkpoint (it writes the file at once,
// under its lock).
bool startHolder(QProcess& holder, const QString& checkpoint) {
    holder.start(QStringLiteral(CLI_PATH), endlessCount(checkpoint));
    if (!holder.waitForStarted()) return false;
    for (int wait = 0; wait < 3000 && !QFileInfo::exists(checkpoint); ++wait)
        QThread::msleep(10);
    return QFileInfo::exists(checkpoint);
}

uid_t nobody() {
    const passwd* entry = ::getpwnam("nobody");
    return entry != nullptr ? entry->pw_uid : 65534;
}

} // namespace

class TestCliFiles : public QObject {
    Q_OBJECT
private slots:
    // The slower of two counts on one checkpoint, stopped after the faster one finished, wrote
    // its few tasks over the finished checkpoint: now the second count, by the same name or
    // through a link, is refused at once and the checkpoint stays as the first one keeps it.
    void secondCountOnACheckpointRefused() {
        const QTemporaryDir dir;
        const QString checkpoint = dir.filePath("zaehlung.json");
        const QString link = dir.filePath("verweis.json");
        QVERIFY(QFile::link(checkpoint, link));
        QProcess holder;
        QVERIFY(startHolder(holder, checkpoint));
        const QByteArray held = readFile(checkpoint);

        for (const QString& name : {checkpoint, link}) {
            const CliResult refused = runCli(endlessCount(name, 6));
            QCOMPARE(refused.exitCode, 2);
            QCOMPARE(refused.out, QString());
            QCOMPARE(refused.err,
                     QStringLiteral("acht-damen-cli: Der Prüfpunkt '%1' wird schon von einer "
                                    "anderen Zählung benutzt (Prozess %2 auf dem Rechner '%3'); "
                                    "sie hält ihn mit der Sperre '%4', bis sie endet\n")
                         .arg(name)
                         .arg(holder.processId())
                         .arg(QSysInfo::machineHostName(), checkpoint + ".lock"));
            QCOMPARE(readFile(checkpoint), held);
        }

        // The first count ends as ever, saving its checkpoint, and gives the lock back.
        ::kill(static_cast<pid_t>(holder.processId()), SIGINT);
        QVERIFY(holder.waitForFinished(30000));
        QCOMPARE(holder.exitCode(), 130);
        QVERIFY(!QFileInfo::exists(checkpoint + ".lock"));
    }

    // A count killed outright leaves its lock; the next count on the checkpoint takes it over,
    // since no process of that number runs any more, and continues there.
    void lockOfAKilledCountTakenOver() {
        const QTemporaryDir dir;
        const QString checkpoint = dir.filePath("zaehlung.json");
        QProcess killed;
        QVERIFY(startHolder(killed, checkpoint));
        killed.kill();
        QVERIFY(killed.waitForFinished(30000));
        QVERIFY(QFileInfo::exists(checkpoint + ".lock"));

        CliOptions options;
        options.onTerminal = true;
        options.stopSignal = SIGINT;
        const CliResult next = runCli(endlessCount(checkpoint), options);
        QCOMPARE(next.exitCode, 130);
        QVERIFY2(next.err.contains("Prüfpunkt '" + checkpoint + "': ") &&
                     next.err.contains("derselbe Befehl zählt dort weiter"),
                 qPrintable(next.err));
        QVERIFY(!QFileInfo::exists(checkpoint + ".lock"));
    }

    // Where a link leads -o and --checkpoint alike. LINK is the name given, TARGET where it
    // points (in a folder of its own, not there before).
    void linksFollowedOrRefused_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("link");   // "loop", or who owns the link and its sticky folder
        QTest::addColumn<QString>("reason"); // empty: the link is followed
        QTest::addColumn<bool>("asRoot");

        const QStringList render{"render", "queens", "8", "-o", "LINK"};
        const QStringList count{"count", "8", "--checkpoint", "LINK"};
        const QString loop = QStringLiteral("die Verweise des Pfads bilden eine Schleife");
        const QString foreign = QStringLiteral("der Pfad führt über den Verweis eines anderen "
                                               "Benutzers in einem Ordner, in den alle schreiben "
                                               "dürfen");
        for (const auto& [command, args] :
             {std::pair{"render", render}, std::pair{"count", count}}) {
            QTest::addRow("%s, links in a loop", command) << args << "loop" << loop << false;
            QTest::addRow("%s, own link to a missing file", command) << args << "own"
                                                                     << "" << false;
            QTest::addRow("%s, another user's link in a sticky folder", command)
                << args << "other's in a sticky folder" << foreign << true;
            QTest::addRow("%s, own link in another user's sticky folder", command)
                << args << "own in another's sticky folder"
                << "" << true;
            QTest::addRow("%s, the sticky folder's owner's link", command)
                << args << "owner's in a sticky folder"
                << "" << true;
        }
    }
    void linksFollowedOrRefused() {
        QFETCH(QStringList, args);
        QFETCH(QString, link);
        QFETCH(QString, reason);
        QFETCH(bool, asRoot);
        if (asRoot && ::geteuid() != 0) QSKIP("only root gives a link to another user");

        const QTemporaryDir dir;
        const bool render = args.front() == "render";
        QVERIFY(QDir(dir.path()).mkdir("ziele"));
        const QString target = dir.filePath(render ? "ziele/bild.png" : "ziele/zaehlung.json");
        const QString folder = link == "own" || link == "loop" ? dir.path() : dir.filePath("alle");
        const QString name = QDir(folder).filePath(render ? "verweis.png" : "verweis.json");
        if (folder != dir.path()) {
            QVERIFY(QDir(dir.path()).mkdir("alle"));
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
        }
        if (link == "loop") {
            const QString other = dir.filePath("zweiter");
            QVERIFY(QFile::link(name, other) && QFile::link(other, name));
        } else {
            QVERIFY(QFile::link(target, name));
        }
        const QByteArray encoded = QFile::encodeName(name);
        if (link.startsWith("other's") || link.startsWith("owner's"))
            QCOMPARE(::lchown(encoded.constData(), nobody(), nobody()), 0);
        if (link.contains("another's") || link.startsWith("owner's"))
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), nobody(), nobody()), 0);

        args.replaceInStrings(QStringLiteral("LINK"), name);
        const CliResult result = runCli(args);
        const QString file = QStringLiteral("%1 '%2' ").arg(render ? "Datei" : "Prüfpunkt", name);
        if (!reason.isEmpty()) {
            // Refused before anything is written, with status 2 for both.
            QCOMPARE(result.exitCode, 2);
            QCOMPARE(result.out, QString());
            QVERIFY2(result.err.startsWith("acht-damen-cli: ") && result.err.contains(file) &&
                         result.err.endsWith(": " + reason + "\n"),
                     qPrintable(result.err));
            QVERIFY(!QFileInfo::exists(target));
        } else {
            QCOMPARE(result.err, QString());
            QCOMPARE(result.exitCode, 0);
            QVERIFY(QFileInfo(target).isFile());
            QVERIFY(readFile(target).startsWith(render ? "\x89PNG" : "{"));
        }
        QVERIFY(QFileInfo(name).isSymLink()); // never replaced by a file
    }
};

QTEST_GUILESS_MAIN(TestCliFiles)
#include "test_cli_files.moc"
