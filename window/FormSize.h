// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "board/Geometry.h"

// The sizes of the form (GameForm.ui) that its behaviour at other window sizes rests on.

// The window's client area at its designed size, and the settings column at the right of the
// board area.
constexpr int ColumnWidth = 170;
constexpr int ClientWidth = BoardAreaWidth + ColumnWidth;
constexpr int ClientHeight = BoardAreaHeight;
constexpr int HeaderHeight = 26; // the column's header "   Einstellungen"
// The knight's panel, the higher of the two, stands at the column's foot as designed; the
// queens panel stands above it until the window is shown.
constexpr int TourPanelHeight = 400;
// The settings need this much of the column (the knight's panel under the header); in a lower
// window the column scrolls.
constexpr int ColumnMinimumHeight = HeaderHeight + TourPanelHeight;
// The smallest window: it fits a 1366 x 768 screen with a panel and 1920 x 1080 at 150 %, and
// the knight's settings (header and panel, 426 high) fit it whole.
constexpr int MinimumWidth = 600;
constexpr int MinimumHeight = 600;
