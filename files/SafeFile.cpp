// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SafeFile.h"

#include "files/PathLinks.h"
#include "util/SystemError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// The texts keep the context they were translated in when pictures were the only files written.
namespace {

// Why writing failed; error is errno right after the failed call.
QString writeFailureReason(int error) {
    if (error != 0) {
        const std::string text = systemErrorText(error);
        if (text.rfind(SystemErrorNumberPrefix, 0) == 0)
            return QCoreApplication::translate("SystemError", "Systemfehler %1").arg(error);
        return QCoreApplication::translate("SystemError", text.c_str());
    }
    return QCoreApplication::translate("PictureFile", "Schreibfehler");
}

#if defined(Q_OS_UNIX)
// Writes data into what stands at path, a device, a FIFO or a socket, without replacing it: a
// FIFO's reader gets the picture, and /dev/null stays a device. Opening a FIFO waits for its
// reader; a signal ends the wait when cancelled then says true.
QString writeInPlace(const QByteArray& path, const QByteArray& data,
                     const std::function<bool()>& cancelled) {
    const auto stopped = [&cancelled] { return cancelled && cancelled(); };
    const QString abandoned = QCoreApplication::translate("PictureFile", "abgebrochen");
    int fd = -1;
    do {
        errno = 0;
        fd = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR && !stopped());
    if (fd < 0) return errno == EINTR ? abandoned : writeFailureReason(errno);
    for (qint64 written = 0; written < data.size();) {
        errno = 0;
        const ssize_t n = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (n < 0 && errno == EINTR && !stopped()) continue;
        if (n <= 0) {
            const int error = errno;
            ::close(fd);
            return error == EINTR ? abandoned : writeFailureReason(error);
        }
        written += n;
    }
    errno = 0;
    if (::close(fd) != 0 && errno != EINTR) return writeFailureReason(errno);
    return {};
}
#endif

} // namespace

QString openFailureReason(const QString& fileName, int error) {
    const QFileInfo file(fileName);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return QCoreApplication::translate("PictureFile", "der Ordner existiert nicht");
    if (!folder.isDir())
        return QCoreApplication::translate("PictureFile", "der Ordner ist eine Datei");
    if (file.isDir())
        return QCoreApplication::translate("PictureFile", "unter diesem Namen steht ein Ordner");
#if defined(Q_OS_UNIX)
    // A read-only file system is said as such, not as a missing permission.
    if (::access(QFile::encodeName(folder.filePath()).constData(), W_OK) != 0 && errno == EROFS)
        return writeFailureReason(EROFS);
#endif
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return QCoreApplication::translate("PictureFile", "keine Schreibberechtigung");
    return writeFailureReason(error);
}

QString writeFileData(const QString& fileName, const QByteArray& data,
                      const std::function<bool()>& cancelled) {
    // QSaveFile would put the file in place of a link in a loop, and follow another user's link
    // in /tmp wherever it points.
    const QString refused = refusedPath(fileName);
    if (!refused.isEmpty()) return refused;
#if defined(Q_OS_UNIX)
    // What the name stands for, through links: replacing anything but a regular file by one
    // would destroy it (a FIFO, a device, /dev/null as root).
    const QByteArray path = QFile::encodeName(fileName);
    struct stat target {};
    const bool exists = ::stat(path.constData(), &target) == 0;
    if (exists && !S_ISREG(target.st_mode) && !S_ISDIR(target.st_mode)) {
        if (cancelled && cancelled())
            return QCoreApplication::translate("PictureFile", "abgebrochen");
        return writeInPlace(path, data, cancelled);
    }
#endif
    QSaveFile file(fileName);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) return openFailureReason(fileName, errno);
#if defined(Q_OS_UNIX)
    // QSaveFile gives the new file the old one's permissions as far as this user may use them,
    // so root would make a read-only file writable: the new file keeps the old one's mode, and
    // its owner and group where this user may set them.
    if (exists) {
        if (::fchown(file.handle(), target.st_uid, target.st_gid) != 0) {
            // Only root may give a file to another user; the file stays this user's.
        }
        ::fchmod(file.handle(), target.st_mode & 07777);
    }
#endif

    // QSaveFile records neither a short write nor a failed flush as an error, and its commit()
    // would then put the cut file in place of the old one: every step is checked here, and on
    // any failure the save is cancelled (the destructor removes the temporary file).
    const auto fail = [&file](int error) {
        file.cancelWriting();
        return writeFailureReason(error);
    };
    for (qint64 written = 0; written < data.size();) {
        errno = 0;
        const qint64 n = file.write(data.constData() + written, data.size() - written);
        if (n <= 0) return fail(errno);
        written += n;
    }
    errno = 0;
    if (!file.flush()) return fail(errno);
#if defined(Q_OS_UNIX)
    // Some file systems report a full disk only when the data goes to the device.
    if (::fsync(file.handle()) != 0 && errno != EINVAL) return fail(errno);
#endif
    if (cancelled && cancelled()) {
        file.cancelWriting();
        return QCoreApplication::translate("PictureFile", "abgebrochen");
    }
    errno = 0;
    if (!file.commit()) return writeFailureReason(errno);
    return {};
}
