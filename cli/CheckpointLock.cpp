// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CheckpointLock.h"

#include "cli/Texts.h"
#include "files/PathLinks.h"
#include "files/SafeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace cli {
namespace {

QString lockName(const std::string& file) {
    return QFile::decodeName(linkTarget(QByteArray::fromStdString(file)) + ".lock");
}

// QLockFile takes a lock for one of a process that is gone when the process of its number runs
// another program than the name it wrote; that name is the application's, which the tool gives
// as "acht-damen-cli" whatever its file is called. So the lock carries the file's own name.
class ProgramFileName {
public:
    ProgramFileName() : m_name(QCoreApplication::applicationName()) {
        QCoreApplication::setApplicationName(
            QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    }
    ~ProgramFileName() { QCoreApplication::setApplicationName(m_name); }
    ProgramFileName(const ProgramFileName&) = delete;
    ProgramFileName& operator=(const ProgramFileName&) = delete;

private:
    const QString m_name;
};

} // namespace

CheckpointLock::CheckpointLock(const std::string& file) : m_lock(lockName(file)) {
    m_lock.setStaleLockTime(0);
    bool locked = false;
    int error = 0;
    {
        const ProgramFileName programName;
        errno = 0;
        locked = m_lock.tryLock(0);
        error = errno;
    }
    if (locked) return;
    const std::string named = cli::quoted(file);
    if (m_lock.error() != QLockFile::LockFailedError)
        throw CheckpointNotWritable(
            fill(translate("cli", "Der Prüfpunkt %1 konnte nicht geschrieben werden: %2"),
                 {named, openFailureReason(lockName(file), error).toStdString()}));
    const std::string lock = cli::quoted(QFile::encodeName(lockName(file)).toStdString());
    qint64 pid = 0;
    QString host;
    QString program;
    if (m_lock.getLockInfo(&pid, &host, &program))
        throw CheckpointError(fill(
            translate("cli", "Der Prüfpunkt %1 wird schon von einer anderen Zählung benutzt "
                             "(Prozess %2 auf dem Rechner %3); sie hält ihn mit der Sperre %4, "
                             "bis sie endet"),
            {named, std::to_string(pid), cli::quoted(host.toStdString()), lock}));
    throw CheckpointError(
        fill(translate("cli", "Der Prüfpunkt %1 wird schon von einer anderen Zählung benutzt; sie "
                              "hält ihn mit der Sperre %2, bis sie endet"),
             {named, lock}));
}

} // namespace cli
