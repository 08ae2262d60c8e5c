// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "window/ProgramMode.h"

#include <QIcon>
#include <QPalette>

// How the programs look, whatever the desktop's style.

// The icon of the program in that mode, as its desktop entry installs it.
QIcon programIcon(ProgramMode mode);

// The window's own light palette with dark texts.
QPalette designedPalette();

// The palette the form takes under the desktop's: the desktop's own when it is light with dark
// texts, else the designed one. A dark palette would put its light texts on the white panels
// around the white and silver board.
QPalette formPalette(const QPalette& desktop);
