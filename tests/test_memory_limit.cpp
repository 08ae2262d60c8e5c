// SPDX-License-Identifier: GPL-3.0-or-later
// The control group's memory limit as a container or a cluster's job sets it, read from a made-up
// /proc/self/cgroup and cgroup tree: cgroup v2 and v1, limits of parent groups, no limit, and a
// container whose group path is not under its mount.
#include "util/MemoryLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// "path=text" writes text into the file at path under the tree.
void writeTree(const QString& root, const QStringList& files) {
    for (const QString& file : files) {
        const QString path = root + "/" + file.section('=', 0, 0);
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.section('=', 1).toUtf8() + "\n") < 0)
            qFatal("cannot write %s", qPrintable(path));
    }
}

} // namespace

class TestMemoryLimit : public QObject {
    Q_OBJECT
private slots:
    void controlGroupLimit_data();
    void controlGroupLimit();
};

void TestMemoryLimit::controlGroupLimit_data() {
    QTest::addColumn<QString>("groups"); // /proc/self/cgroup
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<qint64>("limit"); // -1: none
    QTest::addColumn<qint64>("inUse");
    QTest::addColumn<QString>("file"); // the limit's, as messages name it

    const QStringList job{"job/cgroup.procs=1", "job/task/cgroup.procs=1"};
    QTest::newRow("v2, its own group")
        << "0::/job/task"
        << job + QStringList{"job/task/memory.max=4000000", "job/task/memory.current=1000"}
        << qint64(4000000) << qint64(1000) << QString("memory.max");
    QTest::newRow("v2, the parent's limit binds")
        << "0::/job/task"
        << job + QStringList{"job/task/memory.max=max", "job/memory.max=3000000",
                             "job/memory.current=2000"}
        << qint64(3000000) << qint64(2000) << QString("memory.max");
    QTest::newRow("v2, the smaller of two")
        << "0::/job/task"
        << job + QStringList{"job/task/memory.max=1000000", "job/memory.max=3000000"}
        << qint64(1000000) << qint64(0) << QString("memory.max");
    QTest::newRow("v2, no limit") << "0::/job/task" << job + QStringList{"job/task/memory.max=max"}
                                  << qint64(-1) << qint64(0) << QString();
    QTest::newRow("v1, memory among other controllers")
        << "5:cpu,memory:/job\n0::/"
        << QStringList{"memory/job/cgroup.procs=1", "memory/job/memory.limit_in_bytes=2000000",
                       "memory/job/memory.usage_in_bytes=500"}
        << qint64(2000000) << qint64(500) << QString("memory.limit_in_bytes");
    QTest::newRow("v1, no limit written as 2^63 less a page")
        << "4:memory:/job"
        << QStringList{"memory/job/cgroup.procs=1",
                       "memory/job/memory.limit_in_bytes=9223372036854771712"}
        << qint64(-1) << qint64(0) << QString();
    QTest::newRow("a container: the group's path is not under the mount")
        << "0::/machine/container"
        << QStringList{"cgroup.procs=1", "memory.max=5000000", "memory.current=100"}
        << qint64(5000000) << qint64(100) << QString("memory.max");
    // A hybrid system mounts both: the smaller limit binds, named by its own file.
    const QStringList hybrid{"job/cgroup.procs=1", "memory/job/cgroup.procs=1"};
    QTest::newRow("v1 and v2, v1's the smaller")
        << "4:memory:/job\n0::/job"
        << hybrid +
               QStringList{"job/memory.max=3000000", "memory/job/memory.limit_in_bytes=2000000"}
        << qint64(2000000) << qint64(0) << QString("memory.limit_in_bytes");
    QTest::newRow("v1 and v2, v2's the smaller")
        << "4:memory:/job\n0::/job"
        << hybrid +
               QStringList{"job/memory.max=1000000", "memory/job/memory.limit_in_bytes=2000000"}
        << qint64(1000000) << qint64(0) << QString("memory.max");
    QTest::newRow("no control groups")
        << "" << QStringList{} << qint64(-1) << qint64(0) << QString();
}

void TestMemoryLimit::controlGroupLimit() {
    QFETCH(QString, groups);
    QFETCH(QStringList, tree);
    QFETCH(qint64, limit);
    QFETCH(qint64, inUse);
    QFETCH(QString, file);

    const QTemporaryDir dir;
    const QString root = dir.filePath("cgroup");
    QDir().mkpath(root);
    writeTree(root, tree);
    writeTree(dir.path(), {"cgroup-of-self=" + groups});
    const std::optional<MemoryLimit> found =
        ::controlGroupLimit(QFile::encodeName(dir.filePath("cgroup-of-self")).toStdString(),
                            QFile::encodeName(root).toStdString());
    QCOMPARE(found.has_value(), limit >= 0);
    if (!found) return;
    QCOMPARE(found->bound, MemoryBound::ControlGroup);
    QCOMPARE(qint64(found->limit), limit);
    QCOMPARE(qint64(found->inUse), inUse);
    QCOMPARE(QString::fromStdString(found->file), file);
}

QTEST_GUILESS_MAIN(TestMemoryLimit)
#include "test_memory_limit.moc"
