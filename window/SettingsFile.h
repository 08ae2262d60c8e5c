// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSettings>
#include <QString>
#include <memory>

// The programs' settings file in the user's configuration folder (XDG_CONFIG_HOME, else
// ~/.config): Acht-Damen-Problem/Acht-Damen-Problem.conf.
QString settingsFileName();

// The settings in that file, or null when something other than a regular file stands there (a
// pipe would hang the start, a folder or a device cannot hold settings): then nothing is read
// and nothing is written. Only that one file is read, no shared or system-wide one.
std::unique_ptr<QSettings> openSettings();
