// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

class QWidget;

// Runs action when Return or Enter (without Ctrl, Alt or Meta) is pressed in target; the key
// goes no further.
void onReturnKey(QWidget* target, std::function<void()> action);
