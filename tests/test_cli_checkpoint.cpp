// SPDX-License-Identifier: GPL-3.0-or-later
// acht-damen-cli count --checkpoint: a count interrupted twice continues where it stopped and
// ends with the total of the count in one piece; a checkpoint of another count is refused and
// left as it was.
#include "CliRun.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <limits>

#include <sys/stat.h>

namespace {

// The tool of the tests, whose own step after each counted task sends it SIGINT once this run has
// counted that many tasks.
constexpr const char* InterruptAfter = "ACHT_COUNT_INTERRUPT_AFTER_TASKS";

CliResult runCliInterruptedAfter(const QStringList& args, int tasks) {
    CliOptions options;
    options.program = QStringLiteral(INTERRUPTING_CLI_PATH);
    options.environment = {QStringLiteral("%1=%2").arg(InterruptAfter).arg(tasks)};
    return runCli(args, options);
}

QJsonObject parseJson(const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("not one JSON object: %s", text.constData());
    return doc.object();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
}

// What a checkpoint file says: the part's tasks, which of them are counted (a bit map) and how
// many.
struct Saved {
    qint64 partTasks = 0;
    qint64 counted = 0;
    QByteArray bits;
};

Saved readSaved(const QString& path) {
    const QJsonObject json = parseJson(readFile(path));
    const qint64 tasks = json.value("tasks").toInteger();
    const QJsonArray part = json.value("part").toArray();
    const qint64 k = part.at(0).toInteger();
    const qint64 m = part.at(1).toInteger();
    Saved saved;
    // From N = 16 on, without Superdamen, a part is a run of neighbouring tasks; otherwise every
    // m-th task.
    const bool runs = json.value("n").toInteger() >= 16 && !json.value("super").toBool();
    saved.partTasks =
        runs ? tasks * k / m - tasks * (k - 1) / m : tasks / m + (k <= tasks % m ? 1 : 0);
    saved.counted = json.value("counted").toInteger();
    saved.bits = QByteArray::fromBase64(json.value("countedTasks").toString().toLatin1());
    return saved;
}

// True when every task counted in before is counted in after too.
bool keepsCounted(const QByteArray& before, const QByteArray& after) {
    if (before.size() != after.size()) return false;
    for (qsizetype i = 0; i < before.size(); ++i)
        if ((before[i] & ~after[i]) != 0) return false;
    return true;
}

} // namespace

class TestCliCheckpoint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void resumesToTheTotalOfTheWholeCount_data();
    void resumesToTheTotalOfTheWholeCount();
    void refusesACheckpointOfAnotherCount_data();
    void refusesACheckpointOfAnotherCount();
    void refusesAChangedCheckpoint_data();
    void refusesAChangedCheckpoint();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
    void unwritableCheckpointEndsBeforeCounting();

private:
    QTemporaryDir m_dir;
};

void TestCliCheckpoint::initTestCase() {
    QVERIFY(m_dir.isValid());
}

void TestCliCheckpoint::resumesToTheTotalOfTheWholeCount_data() {
    QTest::addColumn<QStringList>("args"); // of the count, without --checkpoint
    QTest::addColumn<int>("interruptAfter");
    // The published numbers of the whole count; -1: a part, whose numbers come from counting it
    // in one piece.
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("unique");
    // Whether the part's share of the essentially different placements ends in eighths, which the
    // checkpoint must carry for the resumed count to end with the same share.
    QTest::addColumn<bool>("eighths");

    QTest::newRow("n=16, one thread") << QStringList{"count", "16", "--threads", "1"} << 150
                                      << qint64(14772512) << qint64(1846955) << false;
    // Parts of N = 18: the tasks of N = 16 take microseconds, and the finished tasks handed on
    // with the one after which a run is interrupted could be all the part has left.
    QTest::newRow("n=18, a part, two threads")
        << QStringList{"count", "18", "--part", "2/5", "--threads", "2"} << 50 << qint64(-1)
        << qint64(-1) << true;
    QTest::newRow("n=18, another part in eighths")
        << QStringList{"count", "18", "--part", "3/7", "--threads", "2"} << 20 << qint64(-1)
        << qint64(-1) << true;
    QTest::newRow("n=17 super, two threads")
        << QStringList{"count", "17", "--super", "--threads", "2"} << 100 << qint64(1330622)
        << qint64(166463) << false;
}

// Interrupted twice (Ctrl+C after a known number of tasks), each run keeps what the runs before
// counted and adds to it; the third run ends with the exact total and essentially different
// ones, and a fourth finds the checkpoint complete and says the same.
void TestCliCheckpoint::resumesToTheTotalOfTheWholeCount() {
    QFETCH(QStringList, args);
    QFETCH(int, interruptAfter);
    QFETCH(qint64, total);
    QFETCH(qint64, unique);
    QFETCH(bool, eighths);

    qint64 uniqueEighths = 0;
    if (total < 0) {
        const CliResult whole = runCli(QStringList(args) << "--json");
        QCOMPARE(whole.exitCode, 0);
        const QJsonObject json = parseJson(whole.out.toUtf8());
        total = json.value("total").toInteger();
        unique = json.value("unique").toInteger();
        uniqueEighths = json.value("uniqueEighths").toInteger(0);
    }
    QCOMPARE(uniqueEighths != 0, eighths);

    const QString file = m_dir.filePath(QString(QTest::currentDataTag()) + ".checkpoint");
    const QStringList resumable = QStringList(args) << "--json"
                                                    << "--checkpoint" << file;
    Saved before;
    for (int run = 1; run <= 2; ++run) {
        const CliResult interrupted = runCliInterruptedAfter(resumable, interruptAfter);
        QCOMPARE(interrupted.exitCode, 130);
        QCOMPARE(interrupted.out, QString());
        QVERIFY2(interrupted.err.contains("acht-damen-cli: Prüfpunkt '" + file + "': ") &&
                     interrupted.err.contains("derselbe Befehl zählt dort weiter") &&
                     interrupted.err.endsWith("abgebrochen (Strg+C); es gibt kein Ergebnis\n"),
                 qPrintable(interrupted.err));
        const Saved saved = readSaved(file);
        QVERIFY2(saved.counted >= before.counted + interruptAfter &&
                     saved.counted < saved.partTasks,
                 qPrintable(QStringLiteral("run %1: %2 of %3 tasks counted, %4 before")
                                .arg(run)
                                .arg(saved.counted)
                                .arg(saved.partTasks)
                                .arg(before.counted)));
        if (run > 1) QVERIFY(keepsCounted(before.bits, saved.bits));
        before = saved;
    }

    for (int run = 3; run <= 4; ++run) {
        const CliResult finished = runCli(resumable);
        QCOMPARE(finished.exitCode, 0);
        QCOMPARE(finished.err, QString());
        const QJsonObject json = parseJson(finished.out.toUtf8());
        QCOMPARE(json.value("total").toInteger(), total);
        QCOMPARE(json.value("unique").toInteger(), unique);
        QCOMPARE(json.value("uniqueEighths").toInteger(0), uniqueEighths);
        const Saved saved = readSaved(file);
        QCOMPARE(saved.counted, saved.partTasks);
        QVERIFY(keepsCounted(before.bits, saved.bits));
    }
}

void TestCliCheckpoint::refusesACheckpointOfAnotherCount_data() {
    QTest::addColumn<QStringList>("args"); // of the count, without --checkpoint
    // "saved": the checkpoint of count 10 --part 1/2; "saved:key=value" the same with a value
    // changed ("+1": by one more); "text": the file holds text instead.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");

    const QStringList n10{"count", "10", "--part", "1/2"};
    QTest::newRow("another N") << QStringList{"count", "11", "--part", "1/2"} << "saved"
                               << QByteArray()
                               << "gehört zu einer anderen Zählung: N = 10, nicht N = 11";
    QTest::newRow("another kind") << QStringList(n10 + QStringList{"--super"}) << "saved"
                                  << QByteArray() << "Damen, nicht Superdamen";
    QTest::newRow("another part") << QStringList{"count", "10", "--part", "2/2"} << "saved"
                                  << QByteArray() << "Teil 1/2, nicht Teil 2/2";
    QTest::newRow("the whole count")
        << QStringList{"count", "10"} << "saved" << QByteArray() << "Teil 1/2, nicht Teil 1/1";
    QTest::newRow("another counter version")
        << n10 << "saved:counter=0" << QByteArray()
        << "stammt von einer anderen Version des Zählers (Version 0 mit ";
    QTest::newRow("other tasks")
        << QStringList{"count", "10"} << "text"
        << QByteArray(R"({"checkpoint": "acht-damen-cli count --checkpoint", "counter": 1,
            "n": 10, "super": false, "part": [1, 1], "tasks": 5, "counted": 1,
            "countedTasks": "EA==", "total": 8, "unique": 1, "seconds": 0.5})")
        << "stammt von einer anderen Version des Zählers (Version 1 mit 5 Aufgaben, jetzt Version";
    QTest::newRow("a task more counted than marked")
        << n10 << "saved:counted=+1" << QByteArray()
        << "ist kein Prüfpunkt von 'acht-damen-cli count'";
    QTest::newRow("a bit map of another length")
        << n10 << "saved:countedTasks=AAAA" << QByteArray() << "ist kein Prüfpunkt";
    QTest::newRow("eighths beyond seven")
        << n10 << "saved:uniqueEighths=8" << QByteArray() << "ist kein Prüfpunkt";
    QTest::newRow("a bit map that is no Base64")
        << n10 << "saved:countedTasks=*" << QByteArray() << "ist kein Prüfpunkt";
    QTest::newRow("a count's result")
        << n10 << "text"
        << QByteArray(R"({"n":10,"part":[1,2],"seconds":0.001,"super":false,"threads":2,)"
                      R"("total":362,"unique":46})")
        << "ist kein Prüfpunkt";
    QTest::newRow("text") << n10 << "text" << QByteArray("Belegungen: 724\n")
                          << "ist kein Prüfpunkt";
    QTest::newRow("empty") << n10 << "text" << QByteArray() << "ist kein Prüfpunkt";
}

// Status 2 with a message naming the difference, no result, and the file unchanged: it may be
// hours of another count's work.
void TestCliCheckpoint::refusesACheckpointOfAnotherCount() {
    QFETCH(QStringList, args);
    QFETCH(QString, source);
    QFETCH(QByteArray, text);
    QFETCH(QString, message);

    const QString file = m_dir.filePath("other.checkpoint");
    QFile::remove(file);
    if (source.startsWith("saved")) {
        const CliResult made =
            runCli({"count", "10", "--part", "1/2", "--checkpoint", file, "--json"});
        QCOMPARE(made.exitCode, 0);
        const QString edit = source.section(':', 1);
        if (!edit.isEmpty()) {
            QJsonObject json = parseJson(readFile(file));
            const QString key = edit.section('=', 0, 0);
            const QString value = edit.section('=', 1);
            if (value.startsWith('+'))
                json.insert(key, json.value(key).toInteger() + value.mid(1).toLongLong());
            else if (json.value(key).isDouble())
                json.insert(key, value.toLongLong());
            else
                json.insert(key, value);
            writeFile(file, QJsonDocument(json).toJson());
        }
    } else {
        writeFile(file, text);
    }
    const QByteArray saved = readFile(file);

    const CliResult result = runCli(QStringList(args) << "--checkpoint" << file);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.startsWith("acht-damen-cli: ") && result.err.contains(message) &&
                 result.err.contains("'" + file + "'"),
             qPrintable(result.err));
    QCOMPARE(readFile(file), saved);
}

void TestCliCheckpoint::refusesAChangedCheckpoint_data() {
    // How the checkpoint of an unfinished count 16 is changed.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");

    const QString changed = "ist kein Prüfpunkt von 'acht-damen-cli count': seine Prüfsumme "
                            "passt nicht zu seinem Inhalt (verändert oder beschädigt)";
    QTest::newRow("a digit of the total") << "digit" << changed;
    QTest::newRow("a character of the bit map, as many tasks") << "map" << changed;
    QTest::newRow("cut") << "cut"
                         << "ist kein Prüfpunkt von 'acht-damen-cli count'";
    QTest::newRow("a total that overflows, with its checksum")
        << "overflow"
        << "passt nicht in 64 Bit (mehr als 9223372036854775807 Belegungen";
    // Read as a JSON library reads it, the checksum would still fit: the tool reads strictly.
    QTest::newRow("the size written as a fraction") << "fraction"
                                                    << "ist kein Prüfpunkt von "
                                                       "'acht-damen-cli count'\n";
    QTest::newRow("without a checksum, of the version before")
        << "old"
        << "stammt von einer anderen Version des Zählers (Version 2 mit 3219 Aufgaben";
}

// A changed checkpoint would resume to a wrong total that looks exact: it is refused with
// status 2 and left as it is.
void TestCliCheckpoint::refusesAChangedCheckpoint() {
    QFETCH(QString, change);
    QFETCH(QString, message);

    const QString file = m_dir.filePath("changed.checkpoint");
    QFile::remove(file);
    // One thread: the count stops after a few of its 3219 tasks, whatever the machine's load.
    const QStringList args{"count", "16", "--threads", "1", "--checkpoint", file};
    QCOMPARE(runCliInterruptedAfter(args, 20).exitCode, 130);
    QByteArray text = readFile(file);
    QJsonObject json = parseJson(text);
    const auto withChecksum = [](QJsonObject content) {
        content.remove("sha256");
        const QByteArray sum = QCryptographicHash::hash(
            QJsonDocument(content).toJson(QJsonDocument::Compact), QCryptographicHash::Sha256);
        content.insert("sha256", QString::fromLatin1(sum.toHex()));
        return QJsonDocument(content).toJson();
    };
    if (change == "digit") {
        const QByteArray total = QByteArray::number(json.value("total").toInteger());
        QByteArray other = total;
        other[0] = other[0] == '1' ? '2' : '1';
        text.replace("\"total\": " + total, "\"total\": " + other);
    } else if (change == "map") {
        // One counted task of the Base64 bit map moved to an uncounted one, so that the number
        // of counted tasks still matches. Where the count stopped decides which characters are
        // full or empty, so the two bits may lie in different characters.
        const QByteArray alphabet =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        const QByteArray map = json.value("countedTasks").toString().toLatin1();
        // The last characters may hold padding bits, which must stay clear.
        const qsizetype usable = map.size() - 4;
        const auto value = [&](qsizetype i) { return int(alphabet.indexOf(map[i])); };
        qsizetype set = 0, clear = 0;
        while (set < usable && value(set) == 0)
            ++set;
        while (clear < usable && value(clear) == 63)
            ++clear;
        QVERIFY(set < usable && clear < usable);
        QByteArray swapped = map;
        const int setBit = std::countr_zero(unsigned(value(set)));
        swapped[set] = alphabet[value(set) & ~(1 << setBit)];
        // Within one character the bit just cleared is not the one set again.
        const int now = int(alphabet.indexOf(swapped[clear]));
        int bit = 0;
        while ((now & (1 << bit)) || (set == clear && bit == setBit))
            ++bit;
        swapped[clear] = alphabet[now | (1 << bit)];
        QVERIFY(swapped != map);
        text.replace(map, swapped);
    } else if (change == "cut") {
        text.chop(text.size() / 3);
    } else if (change == "fraction") {
        QVERIFY(text.contains("\"n\": 16,"));
        text.replace("\"n\": 16,", "\"n\": 16.0,");
    } else if (change == "overflow") {
        json.insert("total", std::numeric_limits<qint64>::max() - 1);
        text = withChecksum(json);
    } else { // old
        json.insert("counter", 2);
        json.remove("sha256");
        text = QJsonDocument(json).toJson();
    }
    QVERIFY(text != readFile(file));
    writeFile(file, text);

    const CliResult result = runCli(args);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.startsWith("acht-damen-cli: ") && result.err.contains(message) &&
                 result.err.contains("'" + file + "'"),
             qPrintable(result.err));
    QCOMPARE(readFile(file), text);
}

void TestCliCheckpoint::refusesWhatIsNoRegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    QTest::newRow("an endless device") << "/dev/zero"
                                       << "keine gewöhnliche Datei, sondern ein Gerät";
    QTest::newRow("a FIFO without a writer")
        << "fifo"
        << "keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO)";
    QTest::newRow("a folder") << "folder"
                              << "keine gewöhnliche Datei, sondern ein Ordner";
    QTest::newRow("a large file")
        << "large"
        << "ist größer als 256 KiB und damit kein Prüfpunkt von 'acht-damen-cli count'";
}

// Refused at once with status 2, read no further and left as it is: /dev/zero is not read
// without end, a FIFO does not wait for a writer.
void TestCliCheckpoint::refusesWhatIsNoRegularFile() {
    QFETCH(QString, kind);
    QFETCH(QString, message);

    QString path = kind;
    if (kind == "fifo") {
        path = m_dir.filePath("checkpoint.fifo");
        QFile::remove(path);
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "folder") {
        path = m_dir.filePath("checkpoint.folder");
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "large") {
        path = m_dir.filePath("large.checkpoint");
        writeFile(path, QByteArray(257 * 1024, ' ') + "{}");
    }
    const QFileInfo before(path);
    const CliResult result = runCli({"count", "10", "--checkpoint", path});
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.startsWith("acht-damen-cli: ") && result.err.contains(message) &&
                 result.err.contains("'" + path + "'"),
             qPrintable(result.err));
    const QFileInfo after(path);
    QCOMPARE(after.isFile(), before.isFile());
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.lastModified(), before.lastModified());
}

// The checkpoint is written before the count starts, so a file that cannot be written is told at
// once, with status 1, not after hours of counting.
void TestCliCheckpoint::unwritableCheckpointEndsBeforeCounting() {
    const QString file = m_dir.filePath("kein-ordner/zaehlung.checkpoint");
    const CliResult result = runCli({"count", "27", "--super", "--checkpoint", file});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.err, "acht-damen-cli: Der Prüfpunkt '" + file +
                             "' konnte nicht geschrieben werden: der Ordner existiert nicht\n");
    QVERIFY(!QDir(m_dir.filePath("kein-ordner")).exists());
}

QTEST_GUILESS_MAIN(TestCliCheckpoint)
#include "test_cli_checkpoint.moc"
