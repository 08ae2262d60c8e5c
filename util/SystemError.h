// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// Why a file operation failed, in German, from the C library's error number: the system's own
// texts are English here, and a message of this program speaks German only.
// The texts are marked for Qt Linguist (context "SystemError"), so a caller with Qt can show them
// in the user's language.
std::string systemErrorText(int error);

// The start of the text for an error number without a text of its own ("Systemfehler 28"); the
// translation's source is "Systemfehler %1".
inline constexpr char SystemErrorNumberPrefix[] = "Systemfehler ";
