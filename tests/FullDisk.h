// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two ways to make writing a file fail part of the way through, both on Linux:
// - a file size limit (RLIMIT_FSIZE, with SIGXFSZ ignored): write() stores what fits and then
//   fails with EFBIG, on any file system and for any user, like a disk that fills up;
// - a really full disk: a small tmpfs mounted over a folder and filled up to a few KiB, which
//   needs root (CI runs as root); elsewhere it is not available and its test skips.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

// Limits the size of files this process writes until it ends; also usable in a child process
// right before exec (both limit and ignored signal are inherited), through apply().
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousAction = std::signal(SIGXFSZ, SIG_IGN);
        apply(bytes);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousAction);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Only async-signal-safe calls: fit for QProcess::setChildProcessModifier.
    static void apply(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

private:
    rlimit m_previous{};
    void (*m_previousAction)(int) = SIG_DFL;
};

// A tmpfs of sizeKiB mounted over a fresh folder; fillUpTo() leaves only a few KiB free.
class SmallDisk {
public:
    explicit SmallDisk(int sizeKiB) {
        if (!m_dir.isValid() || geteuid() != 0) return;
        const QByteArray options = "size=" + QByteArray::number(sizeKiB) + "k";
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                            options.constData()) == 0;
    }
    // Writes a file of filler so that freeKiB stay free.
    void fillUpTo(int freeKiB) {
        struct statvfs disk {};
        if (::statvfs(QFile::encodeName(m_dir.path()).constData(), &disk) != 0) return;
        const qint64 free = qint64(disk.f_bavail) * qint64(disk.f_frsize);
        QFile fill(path(QStringLiteral(".fill")));
        if (free > freeKiB * 1024 && fill.open(QIODevice::WriteOnly))
            fill.write(QByteArray(free - freeKiB * 1024, 'x'));
    }
    ~SmallDisk() {
        if (m_mounted) ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // False where no tmpfs can be mounted (not root, or no permission to mount).
    bool available() const { return m_mounted; }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
