// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLocale>
#include <QString>
#include <cstdint>

// The user's way of writing numbers (QLocale's default, the system's unless set otherwise);
// where none is chosen (the C locale) the way of German, the programs' own language.
QLocale numberLocale();

// A measured time as the user reads numbers: milliseconds with one decimal below a second
// ("0,4 ms", "12,5 ms"), seconds with two decimals from then on ("46,03 s"; "46.03 s" in
// English).
QString durationText(int64_t nanoseconds);
