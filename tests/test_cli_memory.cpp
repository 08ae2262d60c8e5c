// SPDX-License-Identifier: GPL-3.0-or-later
// What acht-damen-cli count says about memory, run as a whole: the sizes in its refusals, small
// and close ones among them; its thread counts in the singular and the plural, in German and
// English; a count under an address-space limit, which is refused before it starts or counts;
// and the fewest parts of the largest boards, told as they are worked out.
#include "CliRun.h"

#include <QRegularExpression>
#include <QTest>

#include <csignal>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

const QStringList English{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG=en_US.UTF-8"};

#if defined(Q_OS_UNIX)
// Runs in the child: the limit on its address space (RLIMIT_AS, ulimit -v) or on its data
// (RLIMIT_DATA, ulimit -d), which the tool does not check and so meets only as failed
// allocations.
std::function<void()> limited(int resource, qint64 bytes) {
    return [resource, bytes] {
        const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
        setrlimit(resource, &limit);
    };
}
#endif

} // namespace

class TestCliMemory : public QObject {
    Q_OBJECT
private slots:
    void refusalsTellTheirFiguresApart_data();
    void refusalsTellTheirFiguresApart();
    void planNamesSmallBudgetsInTheirUnits_data();
    void planNamesSmallBudgetsInTheirUnits();
    void threadsCountedInTheirNumber_data();
    void threadsCountedInTheirNumber();
    void limitedAddressSpaceRefusedOrCounted_data();
    void limitedAddressSpaceRefusedOrCounted();
    void fewestPartsToldAsTheyAreWorkedOut();
};

void TestCliMemory::refusalsTellTheirFiguresApart_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("err");

    // count 22 with one thread needs 656 783 092 bytes.
    const QStringList count22{"count", "22", "--threads", "1", "--memory"};
    QTest::newRow("one byte short")
        << count22 + QStringList{"656783091"} << QStringList{}
        << "acht-damen-cli: count 22 braucht etwa 656783092 Bytes Arbeitsspeicher, --memory "
           "erlaubt 656783091 Bytes\n"
           "acht-damen-cli: in 79 Teilen passt jeder Teil in 656783091 Bytes: count 22 --part "
           "K/79 (K = 1 bis 79)\n";
    QTest::newRow("one byte short, English")
        << count22 + QStringList{"656783091"} << English
        << "acht-damen-cli: count 22 needs about 656783092 bytes of memory, --memory allows "
           "656783091 bytes\n"
           "acht-damen-cli: in 79 parts each part fits in 656783091 bytes: count 22 --part K/79 "
           "(K = 1 to 79)\n";
    QTest::newRow("a megabyte short")
        << count22 + QStringList{"655.8M"} << QStringList{}
        << "acht-damen-cli: count 22 braucht etwa 0,657 GB Arbeitsspeicher, --memory erlaubt "
           "0,656 GB\n"
           "acht-damen-cli: in 237 Teilen passt jeder Teil in 0,656 GB: count 22 --part K/237 "
           "(K = 1 bis 237)\n";
    QTest::newRow("far apart")
        << count22 + QStringList{"600M"} << QStringList{}
        << "acht-damen-cli: count 22 braucht etwa 0,66 GB Arbeitsspeicher, --memory erlaubt "
           "0,60 GB\n"
           "acht-damen-cli: in 399 Teilen passt jeder Teil in 0,60 GB: count 22 --part K/399 "
           "(K = 1 bis 399)\n";
    // Sizes far below a gigabyte, each in its own unit.
    const QStringList count20{"count", "20", "--threads", "1", "--memory"};
    const QString none = "acht-damen-cli: auch in Teilen passt count 20 nicht hinein\n";
    const QString needs = "acht-damen-cli: count 20 braucht etwa 0,100 GB Arbeitsspeicher, "
                          "--memory erlaubt ";
    QTest::newRow("one byte") << count20 + QStringList{"1"} << QStringList{}
                              << needs + "1 Byte\n" + none;
    QTest::newRow("one byte, English")
        << count20 + QStringList{"1"} << English
        << "acht-damen-cli: count 20 needs about 0.100 GB of memory, --memory allows 1 byte\n"
           "acht-damen-cli: even in parts count 20 does not fit\n";
    QTest::newRow("bytes") << count20 + QStringList{"999"} << QStringList{}
                           << needs + "999 Bytes\n" + none;
    QTest::newRow("kilobytes") << count20 + QStringList{"1.5K"} << QStringList{}
                               << needs + "1,5 kB\n" + none;
    QTest::newRow("tens of kilobytes")
        << count20 + QStringList{"12345"} << QStringList{} << needs + "12 kB\n" + none;
    QTest::newRow("megabytes") << count20 + QStringList{"5M"} << QStringList{}
                               << needs + "5,0 MB\n" + none;
    QTest::newRow("megabytes, English")
        << count20 + QStringList{"5M"} << English
        << "acht-damen-cli: count 20 needs about 0.100 GB of memory, --memory allows 5.0 MB\n"
           "acht-damen-cli: even in parts count 20 does not fit\n";
    // Tables beyond what their indices reach: no number of bytes tells it.
    QTest::newRow("tables beyond their indices")
        << QStringList{"count", "26", "--threads", "1", "--memory", "1G"} << QStringList{}
        << "acht-damen-cli: count 26 braucht in einem Stück Tabellen mit mehr Einträgen, als "
           "ihre 32-Bit-Indizes erreichen\n"
           "acht-damen-cli: auch in Teilen passt count 26 nicht hinein\n";
    QTest::newRow("tables beyond their indices, English")
        << QStringList{"count", "26", "--threads", "1", "--memory", "1G"} << English
        << "acht-damen-cli: count 26 in one piece needs tables with more entries than their "
           "32-bit indices reach\n"
           "acht-damen-cli: even in parts count 26 does not fit\n";
}

// A refused count names what it needs and what it may take, so that the two can be told apart:
// tiny sizes in their own units, close ones with the decimals that differ, or in bytes.
void TestCliMemory::refusalsTellTheirFiguresApart() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, environment);
    QFETCH(QString, err);

    CliOptions options;
    options.environment = environment;
    const CliResult result = runCli(args, options);
    QCOMPARE(result.err, err);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QString());
}

void TestCliMemory::planNamesSmallBudgetsInTheirUnits_data() {
    QTest::addColumn<QString>("memory");
    QTest::addColumn<QString>("budget");
    QTest::newRow("a byte") << "1"
                            << "1 Byte";
    QTest::newRow("bytes") << "999"
                           << "999 Bytes";
    QTest::newRow("a kilobyte") << "1K"
                                << "1,0 kB";
    QTest::newRow("kilobytes") << "640K"
                               << "640 kB";
    QTest::newRow("megabytes") << "9.9M"
                               << "9,9 MB";
    QTest::newRow("tens of megabytes") << "19M"
                                       << "0,019 GB";
    QTest::newRow("gigabytes") << "16GiB"
                               << "17,2 GB";
}

// By rows a count needs no memory to speak of: any budget takes it in one part, named as the
// refusals name it.
void TestCliMemory::planNamesSmallBudgetsInTheirUnits() {
    QFETCH(QString, memory);
    QFETCH(QString, budget);
    const CliResult plan = runCli({"count", "20", "--super", "--plan", "--memory", memory});
    QCOMPARE(plan.err, QString());
    QCOMPARE(plan.out, "Teile: 1\nSpeicher je Teil: höchstens " + budget + "\n");
    QCOMPARE(plan.exitCode, 0);
}

void TestCliMemory::threadsCountedInTheirNumber_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("resource");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("message"); // how stderr starts

#if defined(Q_OS_UNIX)
    const QStringList count20{"count", "20", "--threads"};
    // The tables of count 20 take 64 MB: with a tenth of that for its data the count starts and
    // fails at once.
    const qint64 data = 40'000'000;
    QTest::newRow("allocation failed, one thread")
        << count20 + QStringList{"1"} << int(RLIMIT_DATA) << data << QStringList{}
        << "acht-damen-cli: count 20 bekam nicht genug Speicher (mit 1 Thread) und endet ohne "
           "Ergebnis\n";
    QTest::newRow("allocation failed, two threads")
        << count20 + QStringList{"2"} << int(RLIMIT_DATA) << data << QStringList{}
        << "acht-damen-cli: count 20 bekam nicht genug Speicher (mit 2 Threads) und endet ohne "
           "Ergebnis\n";
    QTest::newRow("allocation failed, one thread, English")
        << count20 + QStringList{"1"} << int(RLIMIT_DATA) << data << English
        << "acht-damen-cli: count 20 did not get enough memory (with 1 thread) and ends without "
           "a result\n";
    QTest::newRow("allocation failed, two threads, English")
        << count20 + QStringList{"2"} << int(RLIMIT_DATA) << data << English
        << "acht-damen-cli: count 20 did not get enough memory (with 2 threads) and ends "
           "without a result\n";
    const qint64 addressSpace = 150'000'000;
    QTest::newRow("address space, one thread")
        << count20 + QStringList{"1"} << int(RLIMIT_AS) << addressSpace << QStringList{}
        << "acht-damen-cli: count 20 braucht mit 1 Thread etwa ";
    QTest::newRow("address space, two threads")
        << count20 + QStringList{"2"} << int(RLIMIT_AS) << addressSpace << QStringList{}
        << "acht-damen-cli: count 20 braucht mit 2 Threads etwa ";
    QTest::newRow("address space, one thread, English")
        << count20 + QStringList{"1"} << int(RLIMIT_AS) << addressSpace << English
        << "acht-damen-cli: count 20 needs about ";
#endif
}

// The messages that name a count's threads say "1 Thread" and "2 Threads", "1 thread" and
// "2 threads".
void TestCliMemory::threadsCountedInTheirNumber() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer needs far more memory than any limit here leaves");
#elif defined(Q_OS_UNIX)
    QFETCH(QStringList, args);
    QFETCH(int, resource);
    QFETCH(qint64, limit);
    QFETCH(QStringList, environment);
    QFETCH(QString, message);

    CliOptions options;
    options.environment = environment;
    options.childSetup = limited(resource, limit);
    const CliResult result = runCli(args, options);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.startsWith(message), qPrintable(result.err));
    if (message.contains("needs about"))
        QVERIFY2(result.err.contains(" of address space with " + args[3] + " thread, "),
                 qPrintable(result.err));
    QCOMPARE(result.out, QString());
#else
    QSKIP("no memory limits here");
#endif
}

void TestCliMemory::limitedAddressSpaceRefusedOrCounted_data() {
    QTest::addColumn<int>("threads");
    QTest::addColumn<qint64>("limit"); // bytes of address space

    // Each thread that allocates could reserve 64 MB of address space for a heap of its own, on
    // top of the tables (64 MB) and the lists (35 MB a thread).
    for (const qint64 limit : {200'000'000, 250'000'000})
        QTest::addRow("one thread in %lld MB", limit / 1'000'000) << 1 << limit;
    for (const qint64 limit : {450'000'000, 500'000'000, 600'000'000})
        QTest::addRow("six threads in %lld MB", limit / 1'000'000) << 6 << limit;
}

// Under an address-space limit a count is refused before it starts, like every count that does
// not fit, or it counts: it never starts only to run out of memory, which happens, if at all,
// within the first second, where the tables are built and the lists first grow. (A count that
// still runs after two seconds is stopped.)
void TestCliMemory::limitedAddressSpaceRefusedOrCounted() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer needs far more address space than any limit here leaves");
#elif defined(Q_OS_UNIX)
    QFETCH(int, threads);
    QFETCH(qint64, limit);

    QProcess process;
    process.setChildProcessModifier(limited(RLIMIT_AS, limit));
    process.start(QStringLiteral(CLI_PATH), {"count", "20", "--threads", QString::number(threads)});
    QVERIFY(process.waitForStarted());
    if (process.waitForFinished(2000)) {
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 2);
        QVERIFY2(
            err.startsWith(
                QStringLiteral("acht-damen-cli: count 20 braucht mit %1 Thread").arg(threads)) &&
                err.contains(" Adressraum, das Limit des Adressraums (ulimit -v) lässt "),
            qPrintable(err));
        return;
    }
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 130);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QStringLiteral("acht-damen-cli: abgebrochen (Strg+C); es gibt kein Ergebnis\n"));
#else
    QSKIP("no address-space limit here");
#endif
}

// The fewest parts of count 25 take seconds to work out: the tool says so when it begins, shows
// its progress on a terminal, and then names them.
void TestCliMemory::fewestPartsToldAsTheyAreWorkedOut() {
    const QStringList args{"count", "25", "--threads", "1", "--memory", "8G"};
    const QString refused =
        "acht-damen-cli: count 25 braucht etwa 21,5 GB Arbeitsspeicher, --memory erlaubt 8,0 GB\n";
    const QString begun = "acht-damen-cli: count 25: die kleinste Zahl der Teile, von denen "
                          "jeder in 8,0 GB passt, wird ermittelt\n";
    const QString parts = "acht-damen-cli: in 9 Teilen passt jeder Teil in 8,0 GB: count 25 "
                          "--part K/9 (K = 1 bis 9)\n";
    const CliResult piped = runCli(args);
    QCOMPARE(piped.exitCode, 2);
    QCOMPARE(piped.err, refused + begun + parts);
    const CliResult plan = runCli(args + QStringList{"--plan"});
    QCOMPARE(plan.err, begun);
    QCOMPARE(plan.out, QStringLiteral("Teile: 9\nSpeicher je Teil: höchstens 8,0 GB\n"));
#if defined(Q_OS_UNIX)
    // On a terminal the progress line stands between them, and is gone before the parts.
    CliOptions options;
    options.onTerminal = true;
    options.shownEnough = [](const QByteArray& shown) { return shown.contains("passt jeder"); };
    QString shown = runCli(args, options).err;
    shown.replace("\r\n", "\n");
    static const QRegularExpression Progress(
        QStringLiteral("^(\\rTeile für count 25 \\[[#.]{24}\\] +\\d+ %, \\d+\\.\\d s vergangen"
                       "\\x1b\\[K)+\\r\\x1b\\[K$"));
    QVERIFY2(shown.startsWith(refused + begun) && shown.endsWith(parts), qPrintable(shown));
    const QString between = shown.mid(refused.size() + begun.size(),
                                      shown.size() - refused.size() - begun.size() - parts.size());
    QVERIFY2(Progress.match(between).hasMatch(), qPrintable(between));
#endif
}

QTEST_GUILESS_MAIN(TestCliMemory)
#include "test_cli_memory.moc"
