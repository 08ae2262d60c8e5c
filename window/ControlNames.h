// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "window/Layout.h"

// What a screen reader reads of the settings: each field's name, tied to the label beside it
// as its buddy, and a description of each control (its tooltip, where it has one). Captions
// that name their control (buttons, check boxes) stay its name, so that a caption that changes
// during a run ("Abbruch") is read as it is.
void nameQueensControls(const QueensControls& ui);
void nameTourControls(const TourControls& ui);
