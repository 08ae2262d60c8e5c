// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QRect;
class QSettings;
class QWidget;

// Where a program's window stands on the screens: the place it had when it was last closed,
// and where it opens without one.

// The window's place and state (maximized, full screen) as it is now, under key.
void storeWindowPlace(QSettings& settings, const QString& key, const QWidget& window);

// The place stored under key, where it lies within the free area of one of the screens
// attached now. Otherwise (none stored, stored for screens no longer attached, or damaged) the
// window is left as it was and the answer is false.
bool restoreWindowPlace(const QSettings& settings, const QString& key, QWidget& window);

// Without a place to restore: centred on the window's screen, as large as designed or as large
// as fits in the screen's free area with room for a title bar. form is the window's central
// part, whose minimum size gives way on a screen too small for it.
void placeForFirstStart(QWidget& window, QWidget& form);

// Whether place lies within the free area of one of the screens attached now.
bool fitsAScreen(const QRect& place);
