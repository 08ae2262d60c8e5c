// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

// The modal message box with one OK button. Tests replace it with a recorder.
void showMessage(const QString& text);

// The same box with a check box captioned optOut below the text; true when the user ticked it.
// Under a sink the sink gets the text and the answer is the one set by setOptOutAnswer.
bool showMessage(const QString& text, const QString& optOut);
void setOptOutAnswer(bool ticked);

using MessageSink = std::function<void(const QString&)>;
// Returns the previous sink; an empty sink restores the real message box.
MessageSink setMessageSink(MessageSink sink);
