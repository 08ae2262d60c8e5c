// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// Why a file operation failed, in German, from the C library's error number: the system's own
// texts are English here, and a message of this program speaks German only.
std::string SystemErrorText(int error);
