// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Poppler's tools (pdftoppm, pdftotext, pdfinfo), through which tests read a PDF as a reader
// sees it.
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs a poppler tool; false when it fails. What it prints goes into output.
inline bool poppler(const QString& tool, const QStringList& args, QString* output = nullptr) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return false;
    if (output) *output = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}
