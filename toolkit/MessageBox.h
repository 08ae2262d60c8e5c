// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

// The modal message box with one OK button. Tests replace it with a recorder.
void showMessage(const QString& text);

using MessageSink = std::function<void(const QString&)>;
// Returns the previous sink; an empty sink restores the real message box.
MessageSink setMessageSink(MessageSink sink);
