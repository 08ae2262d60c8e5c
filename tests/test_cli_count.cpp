// SPDX-License-Identifier: GPL-3.0-or-later
// acht-damen-cli count: output, JSON, parts summed with --sum, and refused arguments and files.
#include "CliRun.h"
#include "PublishedCounts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include <QThread>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestCliCount : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void printsCounts_data();
    void printsCounts();
    void jsonHasTheCountsThreadsAndPart_data();
    void jsonHasTheCountsThreadsAndPart();
    void partsSumToTheWholeCount_data();
    void partsSumToTheWholeCount();
    void sumReadsAPartPipedIn();
    void sumRefusesAChangedPart_data();
    void sumRefusesAChangedPart();
    void sumAddsOlderAndReformattedParts_data();
    void sumAddsOlderAndReformattedParts();
    void sumLeavesOutWhatIsNoFileInAFolder();
    void sumReadsAFifoWithAWriter_data();
    void sumReadsAFifoWithAWriter();
    void sumRefusesAFifoWithoutAWriter();
    void manyPartsSumToThePublishedCounts_data();
    void manyPartsSumToThePublishedCounts();
    void sumRefusesFilesThatDoNotMakeOneCount_data();
    void sumRefusesFilesThatDoNotMakeOneCount();
    void badArgumentNamedWithStatus2_data();
    void badArgumentNamedWithStatus2();
    void memorySizeOfAnyLength_data();
    void memorySizeOfAnyLength();
    void refusesACountThatDoesNotFitInMemory();
    void planTellsTheFewestParts_data();
    void planTellsTheFewestParts();
    void refusesABudgetNoPartsMeet_data();
    void refusesABudgetNoPartsMeet();
    void refusesACountBeyondItsAddressSpace_data();
    void refusesACountBeyondItsAddressSpace();
    void helpShowsUsage_data();
    void helpShowsUsage();

private:
    // Writes text to a file in the temporary folder and returns its path.
    QString writeFile(const QString& name, const QByteArray& text);
    // The JSON result of count n [--super] --part k/m, saved under name.
    QString savePart(const QString& name, int n, bool superQueens, int part, int parts);
    // The parts of count n in parts, as count --json writes them, in a folder of their own.
    QStringList saveParts(const QString& folder, int n, int parts);

    QTemporaryDir m_dir;
};

void TestCliCount::initTestCase() {
    QVERIFY(m_dir.isValid());
}

QString TestCliCount::writeFile(const QString& name, const QByteArray& text) {
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

QString TestCliCount::savePart(const QString& name, int n, bool superQueens, int part, int parts) {
    QStringList args{"count", QString::number(n), "--json", "--part",
                     QStringLiteral("%1/%2").arg(part).arg(parts)};
    if (superQueens) args << "--super";
    const CliResult result = runCli(args);
    if (result.exitCode != 0) qFatal("count failed: %s", qPrintable(result.err));
    return writeFile(name, result.out.toUtf8());
}

QStringList TestCliCount::saveParts(const QString& folder, int n, int parts) {
    QDir(m_dir.path()).mkpath(folder);
    QStringList files;
    for (int part = 1; part <= parts; ++part)
        files << savePart(QStringLiteral("%1/part-%2.json").arg(folder).arg(part), n, false, part,
                          parts);
    return files;
}

void TestCliCount::printsCounts_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("lines"); // without the seconds

    QTest::newRow("n=8") << QStringList{"count", "8"}
                         << QStringList{"Belegungen: 92", "Wesentlich verschiedene: 12"};
    QTest::newRow("n=1") << QStringList{"count", "1"}
                         << QStringList{"Belegungen: 1", "Wesentlich verschiedene: 1"};
    QTest::newRow("n=3, none") << QStringList{"count", "3"}
                               << QStringList{"Belegungen: 0", "Wesentlich verschiedene: 0"};
    QTest::newRow("n=11 super, one thread")
        << QStringList{"count", "--super", "11", "--threads", "1"}
        << QStringList{"Belegungen: 44", "Wesentlich verschiedene: 6"};
    QTest::newRow("a part") << QStringList{"count", "10", "--part", "1/1"}
                            << QStringList{"Belegungen: 724", "Wesentlich verschiedene: 92"};
    QTest::newRow("one of two parts")
        << QStringList{"count", "12", "--part", "2/2"}
        << QStringList{"Belegungen: 6860", "Wesentlich verschiedene: 863", "Teil: 2 von 2"};
}

// Without a terminal, stderr stays empty: no progress bar.
void TestCliCount::printsCounts() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, lines);

    const CliResult result = runCli(args);
    QCOMPARE(result.exitCode, 0);
    QStringList out = result.out.split('\n');
    QCOMPARE(out.size(), lines.size() + 2);
    QVERIFY2(QRegularExpression("^Sekunden: \\d+\\.\\d{3}$").match(out[lines.size()]).hasMatch(),
             qPrintable(out[lines.size()]));
    QCOMPARE(out.last(), QString());
    QCOMPARE(out.mid(0, lines.size()), lines);
    QCOMPARE(result.err, QString());
}

void TestCliCount::jsonHasTheCountsThreadsAndPart_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("superQueens");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("unique");
    QTest::addColumn<int>("threads");
    QTest::addColumn<QVariantList>("part");

    QTest::newRow("n=12, three threads")
        << QStringList{"count", "12", "--json", "--threads", "3"} << 12 << false << qint64(14200)
        << qint64(1787) << 3 << QVariantList{1, 1};
    QTest::newRow("n=13 super, a part")
        << QStringList{"count", "--json", "--part", "3/3", "13", "--super", "--threads", "1"} << 13
        << true << qint64(606) << qint64(77) << 1 << QVariantList{3, 3};
}

void TestCliCount::jsonHasTheCountsThreadsAndPart() {
    QFETCH(QStringList, args);
    QFETCH(int, n);
    QFETCH(bool, superQueens);
    QFETCH(qint64, total);
    QFETCH(qint64, unique);
    QFETCH(int, threads);
    QFETCH(QVariantList, part);

    const CliResult result = runCli(args);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out.count('\n'), 1);
    const QJsonObject json = parseJson(result.out);
    QCOMPARE(json.keys(), (QStringList{"n", "part", "seconds", "sha256", "super", "threads",
                                       "total", "unique"}));
    // The keys in the order they always had, the checksum after them.
    const QRegularExpression line(
        QRegularExpression::escape(QStringLiteral("{\"n\":%1,\"part\":[%2,%3],\"seconds\":")
                                       .arg(n)
                                       .arg(part[0].toInt())
                                       .arg(part[1].toInt())) +
        "[0-9.e-]+" +
        QRegularExpression::escape(
            QStringLiteral(",\"super\":%1,\"threads\":%2,\"total\":%3,\"unique\":%4,")
                .arg(superQueens ? "true" : "false")
                .arg(threads)
                .arg(total)
                .arg(unique)) +
        "\"sha256\":\"[0-9a-f]{64}\"}\n$");
    QVERIFY2(line.match(result.out).hasMatch(), qPrintable(result.out));
    // SHA-256 of the rest as Qt's compact JSON, keys sorted.
    QJsonObject rest = json;
    rest.remove("sha256");
    QCOMPARE(json.value("sha256").toString(),
             QString::fromLatin1(
                 QCryptographicHash::hash(QJsonDocument(rest).toJson(QJsonDocument::Compact),
                                          QCryptographicHash::Sha256)
                     .toHex()));
    QCOMPARE(json.value("n").toInt(), n);
    QCOMPARE(json.value("super").toBool(!superQueens), superQueens);
    QCOMPARE(json.value("total").toInteger(), total);
    QCOMPARE(json.value("unique").toInteger(), unique);
    QVERIFY(json.value("seconds").toDouble(-1) >= 0);
    QCOMPARE(json.value("threads").toInt(), threads);
    QCOMPARE(json.value("part").toArray().toVariantList(), part);
}

void TestCliCount::partsSumToTheWholeCount_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("superQueens");
    QTest::addColumn<int>("parts");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("unique");

    QTest::newRow("n=13 in 4") << 13 << false << 4 << qint64(73712) << qint64(9233);
    QTest::newRow("n=12 super in 3") << 12 << true << 3 << qint64(156) << qint64(22);
    QTest::newRow("n=9 in 1") << 9 << false << 1 << qint64(352) << qint64(46);
    // Counted in halves: the parts' shares of the essentially different ones end in eighths.
    QTest::newRow("n=16 in 3") << 16 << false << 3 << qint64(14772512) << qint64(1846955);
}

// The parts' files are given in reverse order: the order does not matter.
void TestCliCount::partsSumToTheWholeCount() {
    QFETCH(int, n);
    QFETCH(bool, superQueens);
    QFETCH(int, parts);
    QFETCH(qint64, total);
    QFETCH(qint64, unique);

    QStringList args{"count", "--sum"};
    double seconds = 0;
    for (int part = parts; part >= 1; --part) {
        const QString file =
            savePart(QStringLiteral("sum%1.json").arg(part), n, superQueens, part, parts);
        args << file;
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        seconds += parseJson(QString::fromUtf8(saved.readAll())).value("seconds").toDouble();
    }

    const CliResult text = runCli(args);
    QCOMPARE(text.exitCode, 0);
    QCOMPARE(text.out.section("Sekunden", 0, 0),
             QStringLiteral("Belegungen: %1\nWesentlich verschiedene: %2\nTeile: %3\n")
                 .arg(total)
                 .arg(unique)
                 .arg(parts));

    const CliResult json = runCli(args << "--json");
    QCOMPARE(json.exitCode, 0);
    const QJsonObject sum = parseJson(json.out);
    QCOMPARE(sum.keys(), (QStringList{"n", "parts", "seconds", "super", "total", "unique"}));
    QCOMPARE(sum.value("n").toInt(), n);
    QCOMPARE(sum.value("super").toBool(!superQueens), superQueens);
    QCOMPARE(sum.value("total").toInteger(), total);
    QCOMPARE(sum.value("unique").toInteger(), unique);
    QCOMPARE(sum.value("parts").toInt(), parts);
    QVERIFY(qAbs(sum.value("seconds").toDouble() - seconds) < 0.0015 * parts);
}

// A part's result piped straight into the sum, as count --json | count --sum /dev/stdin.
void TestCliCount::sumReadsAPartPipedIn() {
    const CliResult part = runCli({"count", "9", "--json"});
    QCOMPARE(part.exitCode, 0);
    CliOptions options;
    options.input = part.out.toUtf8();
    const CliResult sum = runCli({"count", "--sum", "/dev/stdin"}, options);
    QCOMPARE(sum.exitCode, 0);
    QCOMPARE(sum.out.section("Sekunden", 0, 0),
             QStringLiteral("Belegungen: 352\nWesentlich verschiedene: 46\nTeile: 1\n"));
}

void TestCliCount::sumRefusesAChangedPart_data() {
    QTest::addColumn<QString>("from"); // in part 2 of count 10 in 3, a pattern
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("relabelledOf"); // > 0: part 2 of that many parts, relabelled 2/3

    QTest::newRow("one placement more") << "\"total\":(\\d+)"
                                        << "TOTAL+1" << 0;
    QTest::newRow("one essentially different less") << "\"unique\":(\\d+)"
                                                    << "UNIQUE-1" << 0;
    QTest::newRow("other seconds") << "\"seconds\":[0-9.e-]+"
                                   << "\"seconds\":1234.5" << 0;
    QTest::newRow("another kind of count") << "\"super\":false"
                                           << "\"super\":true" << 0;
    QTest::newRow("a checksum digit changed") << "\"sha256\":\"(.)"
                                              << "\"sha256\":\"X" << 0;
    QTest::newRow("a part of 7 relabelled") << "\"part\":\\[2,7\\]"
                                            << "\"part\":[2,3]" << 7;
}

// A part whose checksum does not match its content is refused by name before anything is added:
// a sum with a changed digit, or a part relabelled as another, would look exact.
void TestCliCount::sumRefusesAChangedPart() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, relabelledOf);

    QStringList files = saveParts("changed", 10, 3);
    if (relabelledOf > 0) files[1] = savePart("changed/part-2.json", 10, false, 2, relabelledOf);
    QString text = readText(files[1]);
    const QRegularExpressionMatch found = QRegularExpression(from).match(text);
    QVERIFY2(found.hasMatch(), qPrintable(text));
    QString replacement = to;
    if (to == "TOTAL+1")
        replacement = QStringLiteral("\"total\":%1").arg(found.captured(1).toLongLong() + 1);
    else if (to == "UNIQUE-1")
        replacement = QStringLiteral("\"unique\":%1").arg(found.captured(1).toLongLong() - 1);
    else if (to.endsWith('X'))
        replacement = to.chopped(1) + (found.captured(1) == "0" ? "1" : "0");
    text.replace(found.capturedStart(), found.capturedLength(), replacement);
    writeFile("changed/part-2.json", text.toUtf8());

    const CliResult result = runCli(QStringList{"count", "--sum"} + files);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.err, "acht-damen-cli: Die Prüfsumme der Datei '" + files[1] +
                             "' passt nicht zu ihrem Inhalt: das Ergebnis wurde verändert oder "
                             "ist beschädigt\n");
    QCOMPARE(result.out, QString());
}

void TestCliCount::sumAddsOlderAndReformattedParts_data() {
    QTest::addColumn<int>("parts");        // of count 10
    QTest::addColumn<QList<int>>("older"); // the parts written without a checksum
    QTest::addColumn<bool>("indented");    // every part reformatted, its checksum kept
    QTest::addColumn<QString>("named");    // the older parts in the warning, as "1, 3"

    QTest::newRow("one older part") << 3 << QList<int>{2} << false << "2";
    QTest::newRow("older parts only")
        << 9 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << false << "1, 2, 3, 4, 5 und 4 weitere";
    QTest::newRow("indented") << 3 << QList<int>{} << true << "";
    QTest::newRow("indented, one older") << 3 << QList<int>{3} << true << "3";
}

// Parts written before the checksum came are added, with a warning that names them (the first
// five): a cluster's parts of yesterday stay usable. The checksum is over the content: the same
// JSON indented still matches.
void TestCliCount::sumAddsOlderAndReformattedParts() {
    QFETCH(int, parts);
    QFETCH(QList<int>, older);
    QFETCH(bool, indented);
    QFETCH(QString, named);

    const QString folder = QStringLiteral("older-%1").arg(QTest::currentDataTag());
    const QStringList files = saveParts(folder, 10, parts);
    for (int part = 1; part <= parts; ++part) {
        QString text = readText(files[part - 1]);
        if (older.contains(part)) text.remove(QRegularExpression(",\"sha256\":\"[0-9a-f]{64}\""));
        if (indented) text.replace(",", ",\n    ").replace("{", "{\n    ").replace(":", ": ");
        writeFile(QStringLiteral("%1/part-%2.json").arg(folder).arg(part), text.toUtf8());
    }
    QStringList names;
    for (const QString& number : named.section(" und ", 0, 0).split(", ", Qt::SkipEmptyParts))
        names << "'" + files[number.toInt() - 1] + "'";
    QString warning;
    if (!names.isEmpty())
        warning = "acht-damen-cli: ohne Prüfsumme (von einer früheren Version geschrieben), "
                  "ungeprüft addiert: " +
                  names.join(", ") +
                  (named.contains(" und ") ? " und " + named.section(" und ", 1) : QString()) +
                  "\n";

    const CliResult result = runCli(QStringList{"count", "--sum"} + files);
    QCOMPARE(result.err, warning);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(
        result.out.section("Sekunden", 0, 0),
        QStringLiteral("Belegungen: 724\nWesentlich verschiedene: 92\nTeile: %1\n").arg(parts));
}

// A folder's .json entries that are no regular files are no parts: named, left out, and the rest
// added. A FIFO among them would otherwise wait for a writer for ever.
void TestCliCount::sumLeavesOutWhatIsNoFileInAFolder() {
#if defined(Q_OS_UNIX)
    saveParts("with-fifo", 10, 3);
    const QString folder = m_dir.filePath("with-fifo");
    QCOMPARE(::mkfifo(QFile::encodeName(folder + "/part-4.json").constData(), 0600), 0);
    QVERIFY(QDir(folder).mkpath("older.json"));
    writeFile("with-fifo/notes.txt", "not a part, and no .json file\n");

    const CliResult result = runCli({"count", "--sum", folder});
    QCOMPARE(result.err, "acht-damen-cli: '" + folder +
                             "/older.json' ist keine gewöhnliche Datei, sondern ein Ordner: kein "
                             "Teil, übergangen\n"
                             "acht-damen-cli: '" +
                             folder +
                             "/part-4.json' ist keine gewöhnliche Datei, sondern eine benannte "
                             "Pipe (FIFO): kein Teil, übergangen\n");
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out.section("Sekunden", 0, 0),
             QStringLiteral("Belegungen: 724\nWesentlich verschiedene: 92\nTeile: 3\n"));
#else
    QSKIP("no FIFOs here");
#endif
}

void TestCliCount::sumReadsAFifoWithAWriter_data() {
    QTest::addColumn<bool>("substituted"); // the shell's <(cat part) instead of a named FIFO

    QTest::newRow("a named FIFO") << false;
    QTest::newRow("a process substitution") << true;
}

// A FIFO named on the command line is read once it has a writer: one that opens it while the
// tool waits, or the shell's pipe of --sum <(...), a /dev/fd path.
void TestCliCount::sumReadsAFifoWithAWriter() {
#if defined(Q_OS_UNIX)
    QFETCH(bool, substituted);

    const QString folder = QStringLiteral("fifo-%1").arg(substituted);
    const QStringList files = saveParts(folder, 10, 3);
    CliResult result;
    if (substituted) {
        CliOptions options;
        options.program = QStringLiteral("/bin/bash");
        result = runCli({"-c", "exec \"$0\" count --sum \"$1\" <(cat \"$2\") \"$3\"", CLI_PATH,
                         files[0], files[1], files[2]},
                        options);
    } else {
        const QString fifo = m_dir.filePath(folder + "/part-2.fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QProcess writer;
        writer.start("/bin/sh", {"-c", "exec cat \"$1\" > \"$2\"", "sh", files[1], fifo});
        QVERIFY(writer.waitForStarted());
        result = runCli({"count", "--sum", files[0], fifo, files[2]});
        if (!writer.waitForFinished(10000)) writer.kill(); // the tool never opened the FIFO
        writer.waitForFinished();
    }
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out.section("Sekunden", 0, 0),
             QStringLiteral("Belegungen: 724\nWesentlich verschiedene: 92\nTeile: 3\n"));
#else
    QSKIP("no FIFOs here");
#endif
}

// A FIFO without a writer is refused by name after about a second, not waited on for ever.
void TestCliCount::sumRefusesAFifoWithoutAWriter() {
#if defined(Q_OS_UNIX)
    const QStringList files = saveParts("lonely-fifo", 10, 3);
    const QString fifo = m_dir.filePath("lonely-fifo/part-2.fifo");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    const CliResult result = runCli({"count", "--sum", files[0], fifo, files[2]});
    // A generous bound: far from waiting for ever, whatever the load.
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.err, "acht-damen-cli: Datei '" + fifo +
                             "' ist eine benannte Pipe (FIFO), in die niemand schreibt (eine "
                             "Sekunde lang gewartet)\n");
    QCOMPARE(result.out, QString());
#else
    QSKIP("no FIFOs here");
#endif
}

void TestCliCount::manyPartsSumToThePublishedCounts_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("parts"); // 0: the fewest that fit in memory, as the count tells them
    QTest::addColumn<QString>("memory");
    // From 1176 parts on, part 1 of count 16, which also carries the placements unchanged by
    // turns, has more essentially different placements than placements.
    QTest::newRow("n=16 in 1176") << 16 << 1176 << QString();
    // The whole count needs about 22 MB with one thread, most of it for the thread's lists.
    QTest::newRow("n=17 within 19 MB") << 17 << 0 << "19M";
}

// Every part of a count split as a cluster splits it, saved as count --json writes it, and their
// sum through --sum is the published count. The parts run eight at a time. Within a memory
// budget the whole count is refused first, naming the fewest parts of which each fits.
void TestCliCount::manyPartsSumToThePublishedCounts() {
    QFETCH(int, n);
    QFETCH(int, parts);
    QFETCH(QString, memory);

    QStringList budget;
    if (!memory.isEmpty()) {
        budget = QStringList{"--memory", memory};
        const CliResult whole =
            runCli(QStringList{"count", QString::number(n), "--threads", "1"} + budget);
        QCOMPARE(whole.exitCode, 2);
        QCOMPARE(whole.out, QString());
        const QRegularExpression fewest(
            QStringLiteral("^acht-damen-cli: count %1 braucht etwa 0,0\\d\\d GB Arbeitsspeicher, "
                           "--memory erlaubt 0,019 GB\n"
                           "acht-damen-cli: in (\\d+) Teilen passt jeder Teil in 0,019 GB: count "
                           "%1 --part K/\\1 \\(K = 1 bis \\1\\)\n$")
                .arg(n));
        const QRegularExpressionMatch told = fewest.match(whole.err);
        QVERIFY2(told.hasMatch(), qPrintable(whole.err));
        parts = told.captured(1).toInt();
        QVERIFY(parts > 1);
        // --plan tells the same, and counts nothing.
        const CliResult plan =
            runCli(QStringList{"count", QString::number(n), "--threads", "1", "--plan", "--json"} +
                   budget);
        QCOMPARE(plan.exitCode, 0);
        QCOMPARE(plan.out, QStringLiteral("{\"memory\":19000000,\"n\":%1,\"parts\":%2,"
                                          "\"super\":false,\"threads\":1}\n")
                               .arg(n)
                               .arg(parts));
    }

    const QString folder = m_dir.filePath(QStringLiteral("parts-%1-%2").arg(n).arg(parts));
    QVERIFY(QDir().mkpath(folder));
    QStringList files;
    std::vector<std::unique_ptr<QProcess>> running;
    int next = 1;
    while (next <= parts || !running.empty()) {
        while (next <= parts && running.size() < 8) {
            auto process = std::make_unique<QProcess>();
            const QString file = folder + QStringLiteral("/part-%1.json").arg(next);
            process->setStandardOutputFile(file);
            process->start(QStringLiteral(CLI_PATH),
                           QStringList{"count", QString::number(n), "--json", "--threads", "1",
                                       "--part", QStringLiteral("%1/%2").arg(next).arg(parts)} +
                               budget);
            files << file;
            running.push_back(std::move(process));
            ++next;
        }
        QVERIFY(running.front()->waitForFinished(60000));
        QCOMPARE(running.front()->exitStatus(), QProcess::NormalExit);
        QCOMPARE(running.front()->exitCode(), 0);
        running.erase(running.begin());
    }
    QFile first(files.front());
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QJsonObject part1 = parseJson(QString::fromUtf8(first.readAll()));
    if (parts >= 1176)
        QVERIFY2(part1.value("unique").toInteger() > part1.value("total").toInteger(),
                 qPrintable(QJsonDocument(part1).toJson(QJsonDocument::Compact)));

    // The parts by name, or their folder, which stands for its .json files.
    const CliResult sum =
        runCli(QStringList{"count", "--sum"} + (memory.isEmpty() ? files : QStringList{folder}) +
               QStringList{"--json"});
    QCOMPARE(sum.err, QString());
    QCOMPARE(sum.exitCode, 0);
    const QJsonObject json = parseJson(sum.out);
    const qint64 total = n == 17 ? 95815104 : QueensPlacements[size_t(n)];
    const qint64 unique = n == 17 ? 11977939 : UniquePlacements[size_t(n)];
    QCOMPARE(json.value("total").toInteger(), total);
    QCOMPARE(json.value("unique").toInteger(), unique);
    QCOMPARE(json.value("parts").toInt(), parts);
}

void TestCliCount::sumRefusesFilesThatDoNotMakeOneCount_data() {
    QTest::addColumn<QStringList>("files"); // the saved parts by name, or other files' texts
    QTest::addColumn<QString>("message");

    QTest::newRow("a part missing") << QStringList{"p1", "p3"} << "es fehlen Teile: 2/3";
    QTest::newRow("all parts missing but one")
        << QStringList{"q1"} << "es fehlen Teile: 2/9, 3/9, 4/9, 5/9, 6/9 und 3 weitere";
    QTest::newRow("a part twice") << QStringList{"p1", "p2", "p3", "p2"}
                                  << "Teil 2/3 kommt doppelt vor: in '";
    QTest::newRow("another N") << QStringList{"p1", "p2", "n3"} << "zählt für N = 9";
    QTest::newRow("another kind") << QStringList{"p1", "p2", "s3"} << "zählt Superdamen";
    QTest::newRow("another number of parts")
        << QStringList{"p1", "p2", "p3", "q1"} << "ist ein Teil von 9";
    QTest::newRow("no such file") << QStringList{"p1", "p2", "p3", "missing"}
                                  << "lässt sich nicht lesen";
    QTest::newRow("not JSON") << QStringList{"p1", "text:Belegungen: 92"}
                              << "enthält kein Ergebnis von 'acht-damen-cli count --json'";
    QTest::newRow("the queens command's JSON")
        << QStringList{"text:{\"n\": 8, \"super\": false, \"count\": 92, \"seconds\": 0.0}"}
        << "enthält kein Ergebnis";
    QTest::newRow("N not a whole number")
        << QStringList{"text:{\"n\": 8.5, \"super\": false, \"total\": 92, \"unique\": 12, "
                       "\"seconds\": 0.0, \"part\": [1, 1]}"}
        << "enthält kein Ergebnis";
    QTest::newRow("part outside its parts")
        << QStringList{"text:{\"n\": 8, \"super\": false, \"total\": 92, \"unique\": 12, "
                       "\"seconds\": 0.0, \"part\": [2, 1]}"}
        << "enthält kein Ergebnis";
    QTest::newRow("no file") << QStringList{} << "'--sum' braucht mindestens eine Datei";
    QTest::newRow("eighths that make no whole number")
        << QStringList{"text:{\"n\": 16, \"super\": false, \"total\": 5, \"unique\": 0, "
                       "\"uniqueEighths\": 3, \"seconds\": 0.0, \"threads\": 1, \"part\": [1, 1]}"}
        << "keine ganze Zahl wesentlich verschiedener Belegungen";
    QTest::newRow("eighths beyond seven")
        << QStringList{"text:{\"n\": 16, \"super\": false, \"total\": 5, \"unique\": 0, "
                       "\"uniqueEighths\": 8, \"seconds\": 0.0, \"threads\": 1, \"part\": [1, 1]}"}
        << "enthält kein Ergebnis";
    QTest::newRow("a whole count with more essentially different than all")
        << QStringList{"text:{\"n\": 16, \"super\": false, \"total\": 5, \"unique\": 6, "
                       "\"seconds\": 0.0, \"threads\": 1, \"part\": [1, 1]}"}
        << "die Teile ergeben mehr wesentlich verschiedene Belegungen als Belegungen";

    // A part as count --json writes it, with total, unique, seconds and part filled in.
    const auto part = [](const char* total, const char* unique, const char* seconds,
                         const char* part) {
        return QStringLiteral("text:{\"n\":10,\"part\":%4,\"seconds\":%3,\"super\":false,"
                              "\"threads\":2,\"total\":%1,\"unique\":%2}\n")
            .arg(total, unique, seconds, part);
    };
    QTest::newRow("a sum beyond 64 bits")
        << QStringList{part("9223372036854775807", "1", "0.5", "[1,2]"),
                       part("1", "1", "0.5", "[2,2]")}
        << "die Summe der Teile passt nicht in 64 Bit";
    QTest::newRow("unique above total")
        << QStringList{part("92", "93", "0.5", "[1,1]")} << "'unique' ist größer als 'total'";
    QTest::newRow("a negative count")
        << QStringList{part("-92", "12", "0.5", "[1,1]")}
        << "'total' ist keine ganze Zahl von 0 bis 9223372036854775807: '-92'";
    QTest::newRow("minus zero") << QStringList{part("92", "-0", "0.5", "[1,1]")}
                                << "'unique' ist keine ganze Zahl von 0 bis "
                                   "9223372036854775807: '-0'";
    QTest::newRow("a count with an exponent")
        << QStringList{part("1E2", "12", "0.5", "[1,1]")} << ": '1E2'";
    QTest::newRow("a count with a fraction")
        << QStringList{part("92.0", "12", "0.5", "[1,1]")} << ": '92.0'";
    QTest::newRow("a count beyond 64 bits")
        << QStringList{part("9223372036854775808", "12", "0.5", "[1,1]")}
        << ": '9223372036854775808'";
    QTest::newRow("a key twice")
        << QStringList{"text:{\"n\":10,\"part\":[1,1],\"seconds\":0.5,\"super\":false,"
                       "\"threads\":2,\"total\":724,\"unique\":92,\"total\":725}"}
        << "Schlüssel 'total' kommt doppelt vor";
    QTest::newRow("eighths twice")
        << QStringList{"text:{\"n\":16,\"part\":[1,3],\"seconds\":0.5,\"super\":false,"
                       "\"threads\":2,\"total\":4882126,\"unique\":610656,\"uniqueEighths\":6,"
                       "\"uniqueEighths\":6}"}
        << "Schlüssel 'uniqueEighths' kommt doppelt vor";
    QTest::newRow("a key missing")
        << QStringList{"text:{\"n\":10,\"part\":[1,1],\"seconds\":0.5,\"super\":false,"
                       "\"total\":724,\"unique\":92}"}
        << "Schlüssel 'threads' fehlt";
    QTest::newRow("a key count --json does not write")
        << QStringList{"text:{\"n\":10,\"part\":[1,1],\"seconds\":0.5,\"super\":false,"
                       "\"threads\":2,\"total\":724,\"unique\":92,\"note\":1}"}
        << "unbekannter Schlüssel 'note'";
    QTest::newRow("seconds beyond any count")
        << QStringList{part("92", "12", "1e308", "[1,1]")}
        << "'seconds' ist keine Sekundenzahl von 0 bis 10000000000: '1e308'";
    QTest::newRow("negative seconds")
        << QStringList{part("92", "12", "-1", "[1,1]")} << "'seconds' ist keine Sekundenzahl";
    QTest::newRow("seconds not a number")
        << QStringList{part("92", "12", "null", "[1,1]")} << "'seconds' ist keine Sekundenzahl";
    QTest::newRow("something after the object")
        << QStringList{part("724", "92", "0.5", "[1,1]") + "{}"} << "kein JSON-Objekt";
#if defined(Q_OS_UNIX)
    QTest::newRow("an endless input") << QStringList{"/dev/zero"} << "ist größer als 64 KiB";
#endif
    QTest::newRow("a large file") << QStringList{"large"} << "ist größer als 64 KiB";
    QTest::newRow("an empty name") << QStringList{"p1", "empty name"} << "leerer Dateiname";
    // A folder stands for its .json files: here none.
    QTest::newRow("a folder") << QStringList{"folder"}
                              << "enthält keine Ergebnisse (keine .json-Datei)";
    QTest::newRow("a missing file named as such")
        << QStringList{"missing"}
        << "lässt sich nicht lesen: die Datei oder ihr Ordner existiert nicht";
#if defined(Q_OS_UNIX)
    QTest::newRow("links in a loop")
        << QStringList{"loop"}
        << "lässt sich nicht lesen: die Verweise des Pfads bilden eine Schleife";
    QTest::newRow("no permission to read")
        << QStringList{"unreadable"} << "lässt sich nicht lesen: keine Berechtigung";
#endif
}

void TestCliCount::sumRefusesFilesThatDoNotMakeOneCount() {
    QFETCH(QStringList, files);
    QFETCH(QString, message);

    // Parts of count 10 in 3 (p), and in 9 (q); count 9 (n), count 10 --super (s); other
    // texts, and files that are no part files.
    QStringList args{"count", "--sum"};
    int texts = 0;
    for (const QString& file : files) {
        const QString path = file.startsWith("/") ? file : m_dir.filePath(file + ".json");
        if (file.startsWith("text:")) {
            args << writeFile(QStringLiteral("other%1.json").arg(++texts), file.mid(5).toUtf8());
        } else if (file.startsWith("/")) {
            args << file;
        } else if (file == "empty name") {
            args << QString();
        } else if (file == "large") {
            // A real part after more blanks than a part file ever holds.
            const CliResult part = runCli({"count", "8", "--json"});
            args << writeFile("large.json", QByteArray(70 * 1024, ' ') + part.out.toUtf8());
        } else if (file == "folder") {
            QDir(m_dir.path()).mkpath("folder.json");
            args << m_dir.filePath("folder.json");
        } else if (file == "loop") {
            QFile::remove(m_dir.filePath("loop.json"));
            QVERIFY(QFile::link("loop.json", m_dir.filePath("loop.json")));
            args << m_dir.filePath("loop.json");
        } else if (file == "unreadable") {
#if defined(Q_OS_UNIX)
            if (geteuid() == 0) QSKIP("root reads every file");
#endif
            const QString unreadable = writeFile("unreadable.json", "{}");
            QVERIFY(QFile::setPermissions(unreadable, QFileDevice::WriteOwner));
            args << unreadable;
        } else if (file == "missing" || QFile::exists(path)) {
            args << path;
        } else {
            const bool superQueens = file.startsWith('s');
            const int n = file.startsWith('n') ? 9 : 10;
            const int parts = file.startsWith('q') ? 9 : 3;
            args << savePart(file + ".json", n, superQueens, file.mid(1).toInt(), parts);
        }
    }

    const CliResult result = runCli(args);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.startsWith("acht-damen-cli: ") && result.err.contains(message),
             qPrintable(result.err));
    // Only the tool's own lines: nothing from Qt or the C library besides them.
    for (const QString& line : result.err.split('\n', Qt::SkipEmptyParts))
        QVERIFY2(line.startsWith("acht-damen-cli: ") || line.startsWith("Hilfe: "),
                 qPrintable(result.err));
    QCOMPARE(result.out, QString());
}

void TestCliCount::badArgumentNamedWithStatus2_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("named");

    QTest::newRow("size 0") << QStringList{"count", "0"} << "'0'";
    QTest::newRow("size 28") << QStringList{"count", "28", "--json"} << "'28'";
    QTest::newRow("size not a number") << QStringList{"count", "acht"} << "'acht'";
    QTest::newRow("size missing") << QStringList{"count", "--super"} << "Brettgröße N";
    QTest::newRow("second size") << QStringList{"count", "8", "9"} << "'9'";
    QTest::newRow("part K 0") << QStringList{"count", "8", "--part", "0/3"} << "'0/3'";
    QTest::newRow("part K above M") << QStringList{"count", "8", "--part", "4/3"} << "'4/3'";
    QTest::newRow("part M 0") << QStringList{"count", "8", "--part", "1/0"} << "'1/0'";
    QTest::newRow("part M negative") << QStringList{"count", "8", "--part", "1/-2"} << "'1/-2'";
    QTest::newRow("part without a slash") << QStringList{"count", "8", "--part", "3"} << "'3'";
    QTest::newRow("part K not a number") << QStringList{"count", "8", "--part", "a/3"} << "'a'";
    QTest::newRow("part value missing") << QStringList{"count", "8", "--part"} << "'--part'";
    // More parts than tasks: the message names how many tasks there are.
    QTest::newRow("more parts than tasks, by rows")
        << QStringList{"count", "15", "--part", "728/100000"} << "hat nur 727 Aufgaben";
    QTest::newRow("more parts than tasks, the largest by halves")
        << QStringList{"count", "27", "--part", "1/2000000"} << "hat nur 1300076 Aufgaben";
    QTest::newRow("more parts than tasks, super")
        << QStringList{"count", "8", "--super", "--part", "1/100"} << "'1/100'";
    QTest::newRow("more parts than tasks, by halves")
        << QStringList{"count", "16", "--part", "1/3220"} << "hat nur 3219 Aufgaben";
    QTest::newRow("memory not a size")
        << QStringList{"count", "20", "--memory", "viel"}
        << "Speichergröße 'viel' ist keine Größe wie 8G, 512M oder 16GiB";
    QTest::newRow("memory none") << QStringList{"count", "20", "--memory", "0G"} << "'0G'";
    QTest::newRow("memory binary without a unit")
        << QStringList{"count", "20", "--memory", "8i"} << "'8i'";
    QTest::newRow("memory beyond any number")
        << QStringList{"count", "20", "--memory", "99999999999T"} << "'99999999999T'";
    QTest::newRow("memory too large")
        << QStringList{"count", "20", "--memory", "8388608Ti"}
        << "Speichergröße '8388608Ti' ist zu groß (höchstens 9223372036854775807 Bytes)";
    QTest::newRow("memory value missing") << QStringList{"count", "20", "--memory"} << "'--memory'";
    QTest::newRow("plan of a part")
        << QStringList{"count", "20", "--plan", "--part", "1/2"}
        << "'--plan' zählt nichts und nimmt weder '--part' noch '--checkpoint'";
    QTest::newRow("sum with a plan")
        << QStringList{"count", "--sum", "a.json", "--plan"} << "'--sum'";
    QTest::newRow("sum with a memory budget")
        << QStringList{"count", "--sum", "a.json", "--memory", "8G"} << "'--sum'";
    QTest::newRow("threads 0") << QStringList{"count", "8", "--threads", "0"} << "'0'";
    QTest::newRow("threads not a number")
        << QStringList{"count", "8", "--threads", "zwei"} << "'zwei'";
    QTest::newRow("threads value missing")
        << QStringList{"count", "8", "--threads", "--json"} << "'--threads'";
    QTest::newRow("unknown option") << QStringList{"count", "8", "--table"} << "'--table'";
    QTest::newRow("sum with a size") << QStringList{"count", "8", "--sum", "a.json"} << "'--sum'";
    QTest::newRow("sum with threads")
        << QStringList{"count", "--sum", "a.json", "--threads", "2"} << "'--sum'";
    QTest::newRow("checkpoint value missing")
        << QStringList{"count", "8", "--checkpoint"} << "'--checkpoint'";
    QTest::newRow("checkpoint an empty name") << QStringList{"count", "8", "--checkpoint", ""}
                                              << "'--checkpoint' braucht einen Dateinamen";
    QTest::newRow("sum with a checkpoint")
        << QStringList{"count", "--sum", "a.json", "--checkpoint", "c.json"} << "'--sum'";
}

void TestCliCount::badArgumentNamedWithStatus2() {
    QFETCH(QStringList, args);
    QFETCH(QString, named);

    const CliResult result = runCli(args);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(named), qPrintable(result.err));
    QVERIFY2(result.err.contains("Hilfe: acht-damen-cli count --help"), qPrintable(result.err));
    QCOMPARE(result.out, QString());
}

void TestCliCount::memorySizeOfAnyLength_data() {
    QTest::addColumn<QString>("memory");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("shown"); // the start of stdout, or a part of stderr

    const QString blanks(40000, u' ');
    QTest::newRow("many blanks before the unit") << "1" + blanks + "G" << 0 << "Belegungen: 2\n";
    QTest::newRow("blanks around") << " 1 GiB " << 0 << "Belegungen: 2\n";
    QTest::newRow("many decimals") << "1." + QString(40000, u'0') + "1G" << 0 << "Belegungen: 2\n";
    QTest::newRow("many digits") << QString(40000, u'9') + "G" << 2 << "' ist zu groß (höchstens ";
    QTest::newRow("a word after many blanks")
        << "1" + blanks + "X" << 2 << "' ist keine Größe wie 8G, 512M oder 16GiB";
}

// A size is read in one pass, however long its text: a pattern matcher that recursed per
// character ended such a text with a stack overflow.
void TestCliCount::memorySizeOfAnyLength() {
    QFETCH(QString, memory);
    QFETCH(int, exitCode);
    QFETCH(QString, shown);

    const CliResult result = runCli({"count", "4", "--memory", memory});
    QCOMPARE(result.exitCode, exitCode);
    if (exitCode == 0) {
        QVERIFY2(result.out.startsWith(shown), qPrintable(result.out));
        QCOMPARE(result.err, QString());
    } else {
        QVERIFY2(result.err.startsWith("acht-damen-cli: Speichergröße '") &&
                     result.err.contains(shown) &&
                     result.err.endsWith("\nHilfe: acht-damen-cli count --help\n"),
                 qPrintable(result.err.right(200)));
        QCOMPARE(result.out, QString());
    }
}

// 1024 threads, each with its lists, on top of the quarters' tables of N = 25: far more memory
// than any machine this runs on has, so the count is refused before it starts.
void TestCliCount::refusesACountThatDoesNotFitInMemory() {
    const CliResult result = runCli({"count", "25", "--threads", "1024"});
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.startsWith("acht-damen-cli: count 25 braucht etwa ") &&
                 result.err.contains(" GB Arbeitsspeicher, dieser Rechner hat "),
             qPrintable(result.err));
    QCOMPARE(result.out, QString());
}

void TestCliCount::planTellsTheFewestParts_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");

    QTest::newRow("by halves") << QStringList{"count", "20", "--memory", "60M", "--threads", "1"}
                               << "Teile: 572\nSpeicher je Teil: höchstens 0,060 GB\n";
    QTest::newRow("in one piece") << QStringList{"count", "20", "--memory", "8G"}
                                  << "Teile: 1\nSpeicher je Teil: höchstens 8,0 GB\n";
    // By rows more parts need no less memory.
    QTest::newRow("by rows") << QStringList{"count", "20", "--super", "--memory", "60M"}
                             << "Teile: 1\nSpeicher je Teil: höchstens 0,060 GB\n";
}

// --plan tells the fewest parts of which each fits, at once, and counts nothing.
void TestCliCount::planTellsTheFewestParts() {
    QFETCH(QStringList, args);
    QFETCH(QString, out);

    const CliResult result = runCli(args << "--plan");
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, out);
}

void TestCliCount::refusesABudgetNoPartsMeet_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");

    QTest::newRow("one thread") << QStringList{"count", "20", "--memory", "10M", "--threads", "1"}
                                << "auch in Teilen passt count 20 nicht hinein\n";
    QTest::newRow("three threads")
        << QStringList{"count", "20", "--memory", "10M", "--threads", "3"}
        << "auch in Teilen passt count 20 nicht hinein\n";
    QTest::newRow("the largest board")
        << QStringList{"count", "27", "--memory", "2GiB", "--threads", "1"}
        << "auch in Teilen passt count 27 nicht hinein\n";
}

// A budget below what one thread's lists take is met by no number of parts (a part of one task
// has one thread count it): the count says so before it starts, under the line that tells what
// it needs.
void TestCliCount::refusesABudgetNoPartsMeet() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);

    const CliResult result = runCli(args);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QString());
    const QStringList lines = result.err.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith("acht-damen-cli: count " + args[1] + " braucht "),
             qPrintable(result.err));
    QVERIFY2(result.err.endsWith("\nacht-damen-cli: " + message), qPrintable(result.err));
    const CliResult plan = runCli(args << "--plan");
    QCOMPARE(plan.exitCode, 2);
    QCOMPARE(plan.out, QString());
    QCOMPARE(plan.err, "acht-damen-cli: " + message);
}

void TestCliCount::refusesACountBeyondItsAddressSpace_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<qint64>("limit"); // bytes of address space (ulimit -v)
    QTest::addColumn<QString>("message");

    QTest::newRow("count 22 in 600 MB")
        << QStringList{"count", "22"} << qint64(600'000'000) << "count 22 braucht mit %1 etwa ";
    QTest::newRow("count 20, 64 threads in 400 MB")
        << QStringList{"count", "20", "--threads", "64"} << qint64(400'000'000)
        << "count 20 braucht mit 64 Threads etwa ";
    // Counted by rows, with no tables: the threads' stacks alone do not fit.
    QTest::newRow("count 20 super, 1024 threads in 400 MB")
        << QStringList{"count", "20", "--super", "--threads", "1024"} << qint64(400'000'000)
        << "count 20 braucht mit 1024 Threads etwa ";
}

// Clusters limit the address space (ulimit -v): a count beyond it is refused before it starts,
// with status 2 and a message naming the limit, instead of ending in std::bad_alloc.
void TestCliCount::refusesACountBeyondItsAddressSpace() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer needs far more address space than any limit here leaves");
#elif defined(Q_OS_UNIX)
    QFETCH(QStringList, args);
    QFETCH(qint64, limit);
    QFETCH(QString, message);

    CliOptions options;
    const rlim_t bytes = rlim_t(limit);
    options.childSetup = [bytes] {
        rlimit addressSpace{bytes, bytes};
        setrlimit(RLIMIT_AS, &addressSpace);
    };
    const CliResult result = runCli(args, options);
    const QString& err = result.err;
    QCOMPARE(result.exitCode, 2);
    const int cores = QThread::idealThreadCount();
    if (message.contains("%1"))
        message = message.arg(cores == 1 ? QStringLiteral("1 Thread")
                                         : QStringLiteral("%1 Threads").arg(cores));
    // The limit's line, and for a count by halves a second one with the fewest parts that fit.
    const QStringList lines = err.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(err.startsWith("acht-damen-cli: " + message) &&
                 lines.first().contains(
                     " GB Adressraum, das Limit des Adressraums (ulimit -v) lässt ") &&
                 lines.first().endsWith(" GB frei") && err.endsWith("\n") && lines.size() <= 2,
             qPrintable(err));
    QCOMPARE(result.out, QString());
#else
    QSKIP("no address-space limit here");
#endif
}

void TestCliCount::helpShowsUsage_data() {
    QTest::addColumn<QStringList>("args");

    QTest::newRow("tool") << QStringList{"--help"};
    QTest::newRow("command") << QStringList{"count", "--help"};
    QTest::newRow("command, among other arguments") << QStringList{"count", "30", "-h"};
    QTest::newRow("command, where a value belongs") << QStringList{"count", "8", "--threads", "-h"};
}

void TestCliCount::helpShowsUsage() {
    QFETCH(QStringList, args);

    const CliResult result = runCli(args);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.contains("acht-damen-cli count N [--super] [--threads T] [--part K/M] "
                                 "[--checkpoint DATEI]\n                             "
                                 "[--memory GRÖSSE] [--plan] [--json]\n"
                                 "        acht-damen-cli count --sum DATEI... [--json]"),
             qPrintable(result.out));
}

QTEST_GUILESS_MAIN(TestCliCount)
#include "test_cli_count.moc"
