// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui_QueensPanel.h"
#include "ui_TourPanel.h"

// A mode's settings: the controls of its Designer form (QueensPanel.ui, TourPanel.ui), each
// named as its objectName, and the panel that holds them.
struct QueensControls : Ui::QueensPanel {
    QWidget* panel = nullptr;
};
struct TourControls : Ui::TourPanel {
    QWidget* panel = nullptr;
};

// Each builds its panel into the settings column of window, where the design puts it until
// the window is first shown: the knight's panel at the column's foot, the queens panel above
// it. The other mode's panel is never built.
QueensControls buildQueensPanel(QWidget* window);
TourControls buildTourPanel(QWidget* window);
