// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

// Writes data as the whole content of fileName through QSaveFile, every step checked: a failed
// write (a full disk included) leaves the old file as it was and no new or temporary file behind,
// and a replaced file keeps its mode. cancelled, when given, is asked last and drops the file
// when it says true. A name that stands for a device, a FIFO or a socket (through links too) is
// written into as it is, not replaced; cancelled is then asked before and while writing. A name
// that refusedPath refuses (its links loop, or lead through another user's link in /tmp) is not
// written.
// Returns an empty text, or why the file could not be written (German, for a message).
QString writeFileData(const QString& fileName, const QByteArray& data,
                      const std::function<bool()>& cancelled = {});

// Why fileName could not be made or opened for writing; error is errno right after the failed
// call. The folder is looked at first (missing, a file, not writable, read-only), since that
// names the cause better than the system's number for it.
QString openFailureReason(const QString& fileName, int error);
