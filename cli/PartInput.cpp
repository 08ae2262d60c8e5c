// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PartInput.h"

#include "cli/Output.h"
#include "cli/PartFile.h"
#include "cli/Texts.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {
namespace {

// How long a FIFO named on the command line may go without a writer.
constexpr std::chrono::milliseconds WriterWait{1000};

// The mode of an entry that is no part: no regular file. A link that leads nowhere, whose type
// is not known, may be one; reading it names the reason.
std::optional<mode_t> noPart(const std::string& name) {
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_mode;
}

std::vector<std::string> filesInFolder(const std::string& folder) {
    std::vector<std::string> files;
    std::vector<std::pair<std::string, mode_t>> skipped;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() != ".json") continue;
        if (const auto mode = noPart(entry->path().string()))
            skipped.emplace_back(entry->path().string(), *mode);
        else
            files.push_back(entry->path().string());
    }
    if (error)
        throw SumError(fill(translate("cli", "Der Ordner %1 lässt sich nicht lesen: %2"),
                            {cli::quoted(folder), systemErrorText(error.value())}));
    // Named, and not read: a FIFO would wait for a writer, a device might never end.
    std::sort(skipped.begin(), skipped.end());
    for (const auto& [name, mode] : skipped)
        printError(fill(translate("cli", "%1 ist keine gewöhnliche Datei, sondern %2: kein Teil, "
                                         "übergangen"),
                        {cli::quoted(name), nonFileKind(mode)}));
    if (files.empty())
        throw SumError(
            fill(translate("cli", "Der Ordner %1 enthält keine Ergebnisse (keine .json-Datei)"),
                 {cli::quoted(folder)}));
    std::sort(files.begin(), files.end());
    return files;
}

struct FileCloser {
    int fd;
    ~FileCloser() { ::close(fd); }
};

} // namespace

std::vector<std::string> listPartFiles(const std::vector<std::string>& given) {
    std::vector<std::string> files;
    for (const std::string& name : given) {
        std::error_code error;
        if (name.empty() || !std::filesystem::is_directory(name, error)) {
            files.push_back(name);
            continue;
        }
        const std::vector<std::string> inFolder = filesInFolder(name);
        files.insert(files.end(), inFolder.begin(), inFolder.end());
    }
    return files;
}

std::string readPartBytes(const std::string& file) {
    const std::string named = cli::quoted(file);
    if (file.empty())
        throw SumError(translate("cli", "leerer Dateiname: '--sum' braucht die Namen der Dateien"));
    const auto unreadable = [&named](int error) {
        return SumError(fill(translate("cli", "Datei %1 lässt sich nicht lesen: %2"),
                             {named, systemErrorText(error)}));
    };
    // Without O_NONBLOCK, opening a FIFO waits for a writer, for ever if none comes.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw unreadable(errno);
    const FileCloser closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0) throw unreadable(errno);
    // Read from a FIFO without a writer gives 0 bytes, as at its end; with a writer that has
    // written nothing yet, EAGAIN. Other files end where read gives 0 bytes.
    bool writer = !S_ISFIFO(status.st_mode);
    const auto deadline = std::chrono::steady_clock::now() + WriterWait;
    std::string bytes;
    char buffer[4096];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            writer = true;
            bytes.append(buffer, size_t(n));
            if (bytes.size() > MaxPartFileSize)
                throw SumError(fill(translate("cli", "Datei %1 ist größer als %2 KiB und damit "
                                                     "kein Ergebnis von 'acht-damen-cli count "
                                                     "--json'"),
                                    {named, std::to_string(MaxPartFileSize / 1024)}));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        pollfd input{fd, POLLIN, 0};
        if (n < 0 && errno == EAGAIN) {
            // A writer, or a terminal, that has not written yet: its data or its end will come.
            writer = true;
            ::poll(&input, 1, -1);
            continue;
        }
        if (n < 0) throw unreadable(errno);
        if (writer) return bytes;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            throw SumError(fill(translate("cli", "Datei %1 ist eine benannte Pipe (FIFO), in die "
                                                 "niemand schreibt (eine Sekunde lang gewartet)"),
                                {named}));
        // Wakes with data, or with the end of a writer that came and went without writing.
        if (::poll(&input, 1, int(left.count())) > 0 && (input.revents & POLLHUP) != 0)
            writer = true;
    }
}

} // namespace cli
