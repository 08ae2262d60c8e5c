// SPDX-License-Identifier: GPL-3.0-or-later
// acht-damen-tours-mpi under mpiexec on this machine: the published counts with its states spread
// over two and three processes and in one, its JSON and messages, a stop by SIGTERM and the
// refusal of a count that does not fit the memory of a process.
#include "CliRun.h"
#include "PlainTourCounts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <vector>

#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// mpiexec's arguments for a run of the program on `processes` processes of this machine, however
// many cores it has; as root, mpiexec must be told that this is meant.
QStringList mpiArguments(int processes, const QStringList& args) {
    QStringList all{"-q", "--oversubscribe", "--bind-to", "none", "-n", QString::number(processes)};
    if (::geteuid() == 0) all.prepend(QStringLiteral("--allow-run-as-root"));
    return all + QStringList{QStringLiteral(TOURS_MPI_PATH)} + args;
}

// A run in a session of its own, without the terminal the tests may run on: process 0 draws its
// progress line on the terminal of mpiexec, when it has one (terminal: the pseudo-terminal given,
// made its controlling terminal).
QProcess* startRun(int processes, const QStringList& args, QObject* parent, int terminal = -1) {
    auto* process = new QProcess(parent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LANG", "C.UTF-8");
    process->setProcessEnvironment(environment);
    process->setChildProcessModifier([terminal] {
        ::setsid();
        if (terminal >= 0) ::ioctl(terminal, TIOCSCTTY, 0);
    });
    process->start(QStringLiteral(MPIEXEC_PATH), mpiArguments(processes, args));
    return process;
}

// The processes that mpiexec started (its children on this machine).
std::vector<pid_t> childrenOf(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    std::vector<pid_t> children;
    if (!file.open(QIODevice::ReadOnly)) return children;
    for (const QByteArray& child : file.readAll().split(' '))
        if (!child.trimmed().isEmpty()) children.push_back(static_cast<pid_t>(child.toLong()));
    return children;
}

// A run and what it must say: a result's first line on stdout (status 0, nothing on stderr), or
// with status 2 nothing on stdout and what matches err on stderr.
struct Expected {
    const char* name;
    int processes;
    QStringList args;
    QString line; // empty: status 2
    const char* err = nullptr;
};

// A count in decimal digits.
QString digits(unsigned __int128 count) {
    QString text;
    do {
        text.prepend(QChar(u'0' + int(count % 10)));
        count /= 10;
    } while (count != 0);
    return text;
}

} // namespace

class TestToursMpi : public QObject {
    Q_OBJECT
private slots:
    void runsAsTours();
    void jsonAsTours();
    void progressOnTheTerminalOfMpiexec();
    void stopsBySigterm_data();
    void stopsBySigterm();
};

// Published counts (OEIS A390833 open paths, A165134 both directions, A001230 closed; the 5 × 5
// start squares), counts beyond 64 and 128 bits, a bad argument and a count too large for one
// process: all runs at once, so that the many starts of mpiexec take seconds in all.
void TestToursMpi::runsAsTours() {
    const std::vector<Expected> expected{
        {"open 4 x 5", 2, {"4", "5"}, "Offene Rösselsprünge: 82"},
        {"open 5 x 5", 3, {"5", "5"}, "Offene Rösselsprünge: 864"},
        {"open 5 x 5, one process", 1, {"5", "5"}, "Offene Rösselsprünge: 864"},
        {"open 6 x 6", 3, {"6", "6", "--threads", "2"}, "Offene Rösselsprünge: 3318960"},
        {"open 6 x 6, one process", 1, {"6", "6"}, "Offene Rösselsprünge: 3318960"},
        {"open 5 x 8", 2, {"5", "8"}, "Offene Rösselsprünge: 18061054"},
        {"directed 6 x 6",
         2,
         {"6", "6", "--directed"},
         "Offene Rösselsprünge in beiden Richtungen: 6637920"},
        {"from a corner",
         2,
         {"5", "5", "--from", "1", "1"},
         "Rösselsprünge ab Spalte 1, Zeile 1: 304"},
        {"from the middle of an edge",
         3,
         {"5", "5", "--from", "5", "3"},
         "Rösselsprünge ab Spalte 5, Zeile 3: 56"},
        {"from the centre",
         2,
         {"5", "5", "--from", "3", "3"},
         "Rösselsprünge ab Spalte 3, Zeile 3: 64"},
        {"from beside a corner",
         3,
         {"5", "5", "--from", "2", "1"},
         "Rösselsprünge ab Spalte 2, Zeile 1: 0"},
        {"closed 5 x 6", 2, {"5", "6", "--closed"}, "Geschlossene Rösselsprünge: 8"},
        {"closed 6 x 6", 3, {"6", "6", "--closed"}, "Geschlossene Rösselsprünge: 9862"},
        {"closed 6 x 6, one process",
         1,
         {"6", "6", "--closed"},
         "Geschlossene Rösselsprünge: 9862"},
        {"closed 6 x 7", 3, {"6", "7", "--closed"}, "Geschlossene Rösselsprünge: 1067638"},
        {"closed 5 x 8", 2, {"5", "8", "--closed"}, "Geschlossene Rösselsprünge: 44202"},
        {"closed, odd squares", 2, {"5", "7", "--closed"}, "Geschlossene Rösselsprünge: 0"},
        // 4 × 30 open tours outgrow 64 bits on their way: the counts widen on every process
        // between the same squares (the count: plainCount below); 4 × 60 exceed 128 bits.
        {"beyond 64 bits", 3, {"4", "30"}, "plain"},
        {"beyond 64 bits, both directions", 2, {"30", "4", "--directed"}, "plain twice"},
        {"beyond 128 bits",
         2,
         {"4", "60"},
         {},
         "^acht-damen-tours-mpi: Die Zahl der Rösselsprünge von tours 4 60 passt nicht in 128 "
         "Bit; es gibt kein Ergebnis\\n$"},
        // Said once, by process 0.
        {"bad argument",
         3,
         {"5", "5", "--bogus"},
         {},
         "^acht-damen-tours-mpi: unbekannte Option '--bogus'\n"
         "Hilfe: acht-damen-tours-mpi --help\n$"},
        // 8 × 8 closed tours take about 2 GB in one process (1 GB in each of four fits:
        // stopsBySigterm counts so).
        {"too large for one process",
         1,
         {"8", "8", "--closed", "--threads", "1", "--memory", "1G"},
         {},
         "^acht-damen-tours-mpi: tours 8 8 --closed \\(je Prozess von 1\\) braucht etwa "
         "[0-9],[0-9] GB Arbeitsspeicher, --memory erlaubt 1,0 GB\n$"},
    };
    std::vector<QProcess*> runs;
    for (const Expected& run : expected)
        runs.push_back(startRun(run.processes, run.args, this));
    // Counted plainly by the test (PlainTourCounts.h) while the runs go on.
    const unsigned __int128 plainCount = PlainFrontier<unsigned __int128>(30, 4).paths();
    QVERIFY(plainCount > UINT64_MAX);
    for (size_t i = 0; i < runs.size(); ++i) {
        QProcess& run = *runs[i];
        const Expected& wanted = expected[i];
        QVERIFY2(run.waitForFinished(60000), wanted.name);
        const QString out = QString::fromUtf8(run.readAllStandardOutput());
        const QString err = QString::fromUtf8(run.readAllStandardError());
        const QString name = QStringLiteral(" (%1)").arg(QString::fromUtf8(wanted.name));
        QCOMPARE(QString::number(run.exitCode()) + name,
                 QString::number(wanted.line.isEmpty() ? 2 : 0) + name);
        if (wanted.line.isEmpty()) {
            QVERIFY2(QRegularExpression(QString::fromUtf8(wanted.err)).match(err).hasMatch(),
                     qPrintable(err + name));
            QCOMPARE(out + name, name);
            continue;
        }
        const QStringList lines = out.split(u'\n');
        // One result, from process 0 only: the count and the seconds.
        QCOMPARE(lines.size(), 3);
        QString line = wanted.line;
        if (line == "plain") line = "Offene Rösselsprünge: " + digits(plainCount);
        if (line == "plain twice")
            line = "Offene Rösselsprünge in beiden Richtungen: " + digits(2 * plainCount);
        QCOMPARE(lines[0] + name, line + name);
        QVERIFY(lines[1].startsWith("Sekunden: "));
        QCOMPARE(err + name, name);
    }
}

// The keys of tours --json, with the count and what each process used.
void TestToursMpi::jsonAsTours() {
    QProcess* run = startRun(2, {"5", "5", "--from", "1", "1", "--json", "--threads", "1"}, this);
    QVERIFY(run->waitForFinished(60000));
    QCOMPARE(run->exitCode(), 0);
    const QJsonObject json = parseJson(QString::fromUtf8(run->readAllStandardOutput()));
    QCOMPARE(json.keys(), (QStringList{"cols", "count", "from", "kind", "memory", "rows", "seconds",
                                       "states", "threads"}));
    QCOMPARE(json["count"].toInteger(), 304);
    QCOMPARE(json["kind"].toString(), "from");
    QCOMPARE(json["from"].toArray().toVariantList(), (QVariantList{1, 1}));
    QCOMPARE(json["threads"].toInt(), 1);
    QVERIFY(json["states"].toInteger() > 0);
    QVERIFY(json["memory"].toInteger() > 0);
}

// mpiexec takes the processes' stderr through a pipe; process 0 draws the progress line on the
// terminal that mpiexec runs on, and clears it at the end.
void TestToursMpi::progressOnTheTerminalOfMpiexec() {
    int master = -1;
    int slave = -1;
    QVERIFY(::openpty(&master, &slave, nullptr, nullptr, nullptr) == 0);
    // 7 × 6 open tours: about a second on two processes of one thread.
    QProcess* run = startRun(2, {"7", "6", "--threads", "1"}, this, slave);
    QVERIFY(run->waitForStarted());
    ::close(slave);
    QByteArray shown;
    QElapsedTimer waited;
    waited.start();
    while (run->state() != QProcess::NotRunning && waited.elapsed() < 60000) {
        readTerminal(master, shown, 50, 50);
        run->waitForFinished(50);
    }
    readTerminal(master, shown, 200, 50);
    ::close(master);
    QCOMPARE(run->exitCode(), 0);
    QCOMPARE(QString::fromUtf8(run->readAllStandardOutput()).section(u'\n', 0, 0),
             "Offene Rösselsprünge: 389969466");
    const QString terminal = QString::fromUtf8(shown);
    QVERIFY2(terminal.startsWith("\rtours 7 6: ") && terminal.contains(" von 42 (") &&
                 terminal.endsWith("\r\x1b[K"),
             qPrintable(terminal.left(300)));
    QVERIFY(run->readAllStandardError().isEmpty());
}

void TestToursMpi::stopsBySigterm_data() {
    QTest::addColumn<bool>("toMpiexec");
    QTest::addColumn<int>("processes");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("withinMs"); // the processes end
    // A job runner's time limit sends SIGTERM to every process of the job: each returns the
    // status of tours, which mpiexec passes on. 8 × 8 closed tours in 1 GB for each of four
    // processes: counted, not refused, until the stop.
    QTest::newRow("to every process")
        << false << 4 << QStringList{"8", "8", "--closed", "--threads", "1", "--memory", "1G"}
        << 128 + SIGTERM << 1000;
    // mpiexec forwards it to the processes a second later (Open MPI's way), and ends with a
    // status of its own. 7 × 7 open tours: tens of seconds on two processes of one thread.
    QTest::newRow("to mpiexec") << true << 2 << QStringList{"7", "7", "--threads", "1"} << -1
                                << 2500;
}

namespace {

// Gone, or a zombie that no one has reaped yet.
bool ended(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) == "Z";
}

} // namespace

void TestToursMpi::stopsBySigterm() {
    QFETCH(bool, toMpiexec);
    QFETCH(int, processes);
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(int, withinMs);
    QProcess* run = startRun(processes, args, this);
    QVERIFY(run->waitForStarted());
    std::vector<pid_t> children;
    QTRY_VERIFY_WITH_TIMEOUT((children = childrenOf(run->processId())).size() == size_t(processes),
                             20000);
    QTest::qWait(1000); // under way: past the start of MPI and the memory check
    QElapsedTimer sinceStop;
    sinceStop.start();
    if (toMpiexec)
        ::kill(static_cast<pid_t>(run->processId()), SIGTERM);
    else
        for (const pid_t child : children)
            ::kill(child, SIGTERM);
    // The processes end within a second of the signal; mpiexec takes a second or two more to end
    // the job.
    for (const pid_t child : children)
        QTRY_VERIFY_WITH_TIMEOUT(ended(child), withinMs);
    // Already seen to end where the wait for the processes ran the event loop.
    QVERIFY(run->state() == QProcess::NotRunning || run->waitForFinished(10000));
    QVERIFY(sinceStop.elapsed() < 6000);
    if (status >= 0) QCOMPARE(run->exitCode(), status);
    QVERIFY(run->exitCode() != 0);
    QCOMPARE(QString::fromUtf8(run->readAllStandardError()),
             "acht-damen-tours-mpi: abgebrochen (SIGTERM); es gibt kein Ergebnis\n");
    QVERIFY(run->readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(TestToursMpi)
#include "test_tours_mpi.moc"
