// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/DurationText.h"

#include <QCoreApplication>

QLocale numberLocale() {
    const QLocale chosen;
    if (chosen.language() == QLocale::C) return QLocale(QLocale::German, QLocale::Germany);
    return chosen;
}

QString durationText(int64_t nanoseconds) {
    const QLocale numbers = numberLocale();
    const double ms = static_cast<double>(nanoseconds) / 1e6;
    if (ms < 999.95)
        return QCoreApplication::translate("DurationText", "%1 ms")
            .arg(numbers.toString(ms, 'f', 1));
    return QCoreApplication::translate("DurationText", "%1 s")
        .arg(numbers.toString(ms / 1000.0, 'f', 2));
}
