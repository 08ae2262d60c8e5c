// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture that the real acht-damen-cli render writes.
#include "CliRun.h"

#include <QImage>

// Runs render with args and "-o file"; the picture it wrote (null when it failed).
inline QImage render(const QStringList& args, const QString& file) {
    const CliResult result =
        runCli(QStringList{QStringLiteral("render")} << args << QStringLiteral("-o") << file);
    if (result.exitCode != 0) {
        qWarning("render failed (%d): %s", result.exitCode, qPrintable(result.err));
        return {};
    }
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}
