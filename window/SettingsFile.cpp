// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/SettingsFile.h"

#include <QFileInfo>
#include <QStandardPaths>

QString settingsFileName() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Acht-Damen-Problem/Acht-Damen-Problem.conf");
}

std::unique_ptr<QSettings> openSettings() {
    const QString name = settingsFileName();
    const QFileInfo file(name);
    // A link is followed: a link to a regular file is that file.
    if ((file.exists() || file.isSymLink()) && !file.isFile()) return nullptr;
    return std::make_unique<QSettings>(name, QSettings::IniFormat);
}
