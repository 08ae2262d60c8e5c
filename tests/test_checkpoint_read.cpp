// SPDX-License-Identifier: GPL-3.0-or-later
// A checkpoint of acht-damen-cli count is read whole however its reads go: a read interrupted by
// a signal (EINTR) is made again, also when every read is, and short reads add up; a read that
// fails otherwise names the checkpoint and the reason. The reads go through the reader's seam.
#include "CliRun.h"
#include "PublishedCounts.h"
#include "cli/Checkpoint.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

class TestCheckpointRead : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // A finished count of N = 10, saved by the tool itself.
        const CliResult count = runCli({"count", "10", "--checkpoint", path()});
        QCOMPARE(count.exitCode, 0);
    }

    void readsThroughInterruptions_data() {
        QTest::addColumn<int>("interruptions"); // EINTR before each read that reads
        QTest::addColumn<int>("chunk");         // the most one read gives
        QTest::addColumn<int>("failure");       // errno of a read that fails for good; 0: none

        QTest::newRow("every read interrupted once") << 1 << 4096 << 0;
        QTest::newRow("every read interrupted three times, a few bytes each") << 3 << 7 << 0;
        QTest::newRow("uninterrupted") << 0 << 4096 << 0;
        QTest::newRow("interrupted, then an input/output error") << 1 << 64 << EIO;
    }
    void readsThroughInterruptions() {
        QFETCH(int, interruptions);
        QFETCH(int, chunk);
        QFETCH(int, failure);

        int interrupted = 0;
        int calls = 0;
        const cli::ReadFunction read = [&](int fd, void* buffer, size_t size) -> ssize_t {
            ++calls;
            if (interrupted < interruptions) {
                ++interrupted;
                errno = EINTR;
                return -1;
            }
            interrupted = 0;
            if (failure != 0 && calls > 3) {
                errno = failure;
                return -1;
            }
            return ::read(fd, buffer, std::min(size, size_t(chunk)));
        };

        if (failure != 0) {
            try {
                cli::readCheckpoint(file(), read);
                QFAIL("a failed read gave a checkpoint");
            } catch (const cli::CheckpointError& error) {
                QCOMPARE(QString::fromUtf8(error.what()),
                         "Der Prüfpunkt '" + path() +
                             "' lässt sich nicht lesen: Ein-/Ausgabefehler");
            }
            return;
        }
        const std::optional<cli::CountCheckpoint> checkpoint = cli::readCheckpoint(file(), read);
        QVERIFY(checkpoint.has_value());
        QCOMPARE(checkpoint->n, 10);
        QCOMPARE(checkpoint->countedTasks(), checkpoint->tasks);
        QCOMPARE(checkpoint->tally.total, QueensPlacements[10]);
        QCOMPARE(checkpoint->tally.unique, UniquePlacements[10]);
        if (interruptions > 0) QVERIFY(calls > 2 * interruptions);
    }

private:
    QString path() const { return m_dir.filePath("zehn.json"); }
    std::string file() const { return path().toStdString(); }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestCheckpointRead)
#include "test_checkpoint_read.moc"
