// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Output.h"

#include "cli/Texts.h"

#include <QJsonDocument>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <fcntl.h>
#include <unistd.h>

namespace cli {
namespace {

// Standard output was closed when the tool started; /dev/null stands in its place.
bool outputClosedAtStart = false;

const char* currentProgramName = ProgramName;

// The reason for a failed write of stdout.
std::string writeErrorText(int error) {
    if (error == EBADF) return translate("cli", "die Standardausgabe ist geschlossen");
    return systemErrorText(error);
}

} // namespace

void occupyClosedStandardFiles() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lower numbers are taken, so /dev/null gets this one.
        const int opened =
            ::open("/dev/null", (fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) | O_NOCTTY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
        if (fd == STDOUT_FILENO) outputClosedAtStart = true;
    }
}

const char* programName() {
    return currentProgramName;
}

void setProgramName(const char* name) {
    currentProgramName = name;
}

void printError(std::string_view message) {
    std::cerr << currentProgramName << ": " << message << '\n';
}

int writeOutput(std::string_view text) {
    if (outputClosedAtStart) {
        printError(fill(translate("cli", "Die Ausgabe konnte nicht geschrieben werden: %1"),
                        {writeErrorText(EBADF)}));
        return ExitWriteFailed;
    }
    errno = 0;
    const size_t written = std::fwrite(text.data(), 1, text.size(), stdout);
    const bool flushed = std::fflush(stdout) == 0;
    if (written == text.size() && flushed && !std::ferror(stdout)) return ExitOk;
    const int error = errno;
    if (error != EPIPE)
        printError(fill(translate("cli", "Die Ausgabe konnte nicht geschrieben werden: %1"),
                        {writeErrorText(error)}));
    return ExitWriteFailed;
}

std::string jsonLine(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + '\n';
}

double jsonSeconds(double seconds) {
    // Rounded as the text shows it, so that both outputs of a run agree to the last digit.
    return std::strtod(secondsText(seconds).c_str(), nullptr);
}

std::string secondsText(double seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

} // namespace cli
