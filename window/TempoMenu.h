// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>

class QAction;
class QMenu;
class QWidget;
class Tempo;

// The "Tempo" menu: the tempos of the animation as one exclusive choice, then "Nächster
// Schritt" (F8), which lets a run at "Einzelschritt" take its next step. The actions belong to
// window, so F8 works wherever the focus is in it; the menu stays usable during a run.
struct TempoMenu {
    QList<QAction*> choices; // in the order of Tempo::choices()
    QAction* nextStep = nullptr;
};

// Fills menu with the actions, bound to tempo both ways.
TempoMenu buildTempoMenu(QMenu* menu, QWidget* window, Tempo& tempo);
