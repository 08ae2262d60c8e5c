// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the real acht-damen-cli binary (CLI_PATH, set by the build) and collects what it printed.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct CliResult {
    int exitCode = -1; // -1: crashed
    QString out;
    QString err;
};

inline CliResult runCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(CLI_PATH), args);
    if (!process.waitForFinished(60000)) {
        // Not left running (a tool that reads without end would fill the memory).
        process.kill();
        process.waitForFinished();
        qFatal("acht-damen-cli did not finish");
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
