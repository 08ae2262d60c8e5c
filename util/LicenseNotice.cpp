// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/LicenseNotice.h"

// Marks the text for lupdate; util has no Qt, and the text stays German here.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

const char LicenseNotice[] = QT_TRANSLATE_NOOP(
    "Version", "Lizenz GPLv3+: GNU GPL Version 3 oder später <https://gnu.org/licenses/gpl.html>\n"
               "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.\n"
               "Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.\n");
