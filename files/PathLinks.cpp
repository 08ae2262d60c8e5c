// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PathLinks.h"

#include "util/SystemError.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#if defined(Q_OS_UNIX)
// The kernel's limit of links in one name (MAXSYMLINKS); more is taken for a loop.
constexpr int MaxLinks = 40;

// How a name's links were followed: error is 0, ELOOP for a loop or EPERM for a link that the
// rule does not follow.
struct Walk {
    int error = 0;
    std::string target;
};

// The parts of a name between its slashes, in order (empty ones and "." left out).
std::deque<std::string> partsOf(const std::string& name) {
    std::deque<std::string> parts;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string part = name.substr(start, end - start);
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        start = end + 1;
    }
    return parts;
}

std::string joined(const std::string& folder, const std::string& part) {
    return folder == "/" ? folder + part : folder + '/' + part;
}

// What the link says, or nothing when it cannot be read.
bool readLink(const std::string& link, std::string& text) {
    std::vector<char> buffer(256);
    while (true) {
        const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (n < 0) return false;
        if (size_t(n) < buffer.size()) {
            text.assign(buffer.data(), size_t(n));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// A link in a folder that everyone may write and that has the sticky bit is followed only when
// it is this user's or the folder's owner's.
bool followed(const struct stat& link, const std::string& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) return true;
    const bool shared = (status.st_mode & S_ISVTX) != 0 && (status.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == status.st_uid;
}

// Follows the name's links part by part, from the working folder for a relative name. The name
// so far never holds a link, so ".." is its parent folder, as the kernel takes it. Where a part
// does not exist (or cannot be looked at) the rest is left to the call that uses the name.
Walk walkLinks(const std::string& name) {
    std::string path = "/";
    if (name.empty() || name.front() != '/') {
        char* folder = ::getcwd(nullptr, 0);
        if (folder == nullptr) return {0, name};
        path = folder;
        ::free(folder);
    }
    std::deque<std::string> rest = partsOf(name);
    int links = 0;
    while (!rest.empty()) {
        const std::string part = std::move(rest.front());
        rest.pop_front();
        if (part == "..") {
            path = path.substr(0, std::max<size_t>(1, path.rfind('/')));
            continue;
        }
        const std::string next = joined(path, part);
        struct stat status {};
        std::string text;
        if (::lstat(next.c_str(), &status) != 0) {
            path = next;
            break;
        }
        // A link that cannot be read is left to the kernel as well; one of the kernel's own in
        // /proc that names no file ("pipe:[12]") ends the walk at its text.
        if (!S_ISLNK(status.st_mode) || !readLink(next, text)) {
            path = next;
            continue;
        }
        if (++links > MaxLinks) return {ELOOP, name};
        if (!followed(status, path)) return {EPERM, name};
        if (!text.empty() && text.front() == '/') path.assign(1, '/');
        std::deque<std::string> target = partsOf(text);
        rest.insert(rest.begin(), target.begin(), target.end());
    }
    for (const std::string& part : rest)
        path = joined(path, part);
    return {0, path};
}
#endif

} // namespace

QString refusedPath(const QString& fileName) {
    return refusedPath(QFile::encodeName(fileName));
}

QString refusedPath(const QByteArray& encodedName) {
#if defined(Q_OS_UNIX)
    switch (walkLinks(encodedName.toStdString()).error) {
    case ELOOP:
        return QCoreApplication::translate("SystemError", systemErrorText(ELOOP).c_str());
    case EPERM:
        return QCoreApplication::translate(
            "SafeFile", "der Pfad führt über den Verweis eines anderen Benutzers in einem Ordner, "
                        "in den alle schreiben dürfen");
    default:
        break;
    }
#else
    (void)encodedName;
#endif
    return {};
}

QByteArray linkTarget(const QByteArray& encodedName) {
#if defined(Q_OS_UNIX)
    const Walk walk = walkLinks(encodedName.toStdString());
    if (walk.error == 0) return QByteArray::fromStdString(walk.target);
#endif
    return encodedName;
}
