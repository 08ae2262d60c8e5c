// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the real acht-damen-cli binary (CLI_PATH, set by the build) and collects what it printed:
// with the test's environment or a changed one, with something on standard input, or with its
// stderr on a pseudo-terminal, as a user at a terminal sees it, and a signal sent during the run.
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <poll.h>
#include <pty.h>
#include <unistd.h>
#endif

struct CliResult {
    int exitCode = -1; // -1: ended by a signal
    QString out;
    QString err; // on a terminal: all that the terminal showed, line ends as "\r\n"
    qsizetype shownBeforeStop = 0; // on a terminal: the bytes it showed before the stop signal
};

// How the tool is run; by default as the test itself runs, with nothing on standard input.
struct CliOptions {
    QString program = QStringLiteral(CLI_PATH);
    // Changes to the test's environment, in order: "NAME=value" sets NAME, "NAME" removes it.
    QStringList environment;
    // What the tool reads on standard input, which ends after it.
    QByteArray input;
    // Runs in the child just before the tool starts: limits, or a standard file closed.
    std::function<void()> childSetup;
    // Where stdout goes instead of into CliResult::out, when set.
    QString outputFile;
    QString workingDirectory;
#if defined(Q_OS_UNIX)
    // stderr on a pseudo-terminal. Once the terminal shows what shownEnough asks for (by
    // default anything: the progress line), the run gets stopSignal, if one is set.
    bool onTerminal = false;
    int stopSignal = 0;
    std::function<bool(const QByteArray& shown)> shownEnough;
#endif
};

#if defined(Q_OS_UNIX)
// Appends what the terminal's other end receives to shown, until enough(shown) or until nothing
// more comes within timeoutMs (then within laterMs) or the terminal is closed.
inline void readTerminal(int master, QByteArray& shown, int timeoutMs, int laterMs,
                         const std::function<bool(const QByteArray&)>& enough = {}) {
    pollfd fd{master, POLLIN, 0};
    while ((!enough || !enough(shown)) && ::poll(&fd, 1, timeoutMs) > 0) {
        char buffer[4096];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0) break;
        shown.append(buffer, n);
        timeoutMs = laterMs;
    }
}
#endif

// The one JSON object a result prints; anything else ends the test.
inline QJsonObject parseJson(const QString& text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("not one JSON object: %s", qPrintable(text));
    return doc.object();
}

inline CliResult runCli(const QStringList& args, const CliOptions& options = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& change : options.environment) {
        const qsizetype equals = change.indexOf(u'=');
        if (equals < 0)
            environment.remove(change);
        else
            environment.insert(change.left(equals), change.mid(equals + 1));
    }
    process.setProcessEnvironment(environment);
    if (!options.workingDirectory.isEmpty()) process.setWorkingDirectory(options.workingDirectory);
    if (!options.outputFile.isEmpty()) process.setStandardOutputFile(options.outputFile);
    int master = -1; // the terminal's other end, when stderr is on one
#if defined(Q_OS_UNIX)
    int slave = -1;
    if (options.onTerminal && ::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        qFatal("no pseudo-terminal");
    process.setChildProcessModifier([slave, setup = options.childSetup] {
        if (slave >= 0) ::dup2(slave, STDERR_FILENO);
        if (setup) setup();
    });
#else
    if (options.childSetup) qFatal("childSetup needs a Unix system");
#endif
    process.start(options.program, args);
    if (!process.waitForStarted()) qFatal("acht-damen-cli did not start");
    if (!options.input.isEmpty()) process.write(options.input);
    process.closeWriteChannel();
    QByteArray shown;
    qsizetype shownBeforeStop = 0;
#if defined(Q_OS_UNIX)
    if (master >= 0) {
        ::close(slave);
        // Until the run shows it is under way.
        readTerminal(
            master, shown, 30000, 50,
            options.shownEnough ? options.shownEnough
                                : [](const QByteArray& text) { return !text.isEmpty(); });
        shownBeforeStop = shown.size();
        if (options.stopSignal != 0)
            ::kill(static_cast<pid_t>(process.processId()), options.stopSignal);
    }
#endif
    if (!process.waitForFinished(60000)) {
        // Not left running (a tool that reads without end would fill the memory).
        process.kill();
        process.waitForFinished();
        qFatal("acht-damen-cli did not finish");
    }
#if defined(Q_OS_UNIX)
    if (master >= 0) {
        readTerminal(master, shown, 200, 50);
        ::close(master);
    }
#endif
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(master >= 0 ? shown : process.readAllStandardError()),
            shownBeforeStop};
}
