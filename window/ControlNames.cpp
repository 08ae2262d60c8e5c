// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ControlNames.h"

#include "widgets/NumberField.h"
#include "widgets/PlacementList.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The label names the field it stands beside.
void tieLabel(QLabel* label, QWidget* field, const QString& name) {
    label->setBuddy(field);
    field->setAccessibleName(name);
}

// The tooltip says what the control does; a screen reader reads it as the description.
void describeByToolTip(std::initializer_list<QWidget*> controls) {
    for (QWidget* w : controls)
        if (!w->toolTip().isEmpty()) w->setAccessibleDescription(w->toolTip());
}

} // namespace

void nameQueensControls(const QueensControls& ui) {
    tieLabel(ui.sizeLabel, ui.sizeSpin, QCoreApplication::translate("ControlNames", "Feldgröße"));
    ui.placementsCaption->setBuddy(ui.placementCount);
    ui.placementCount->setAccessibleDescription(
        QCoreApplication::translate("ControlNames", "Zahl der gefundenen Belegungen"));
    ui.timeLabel->setAccessibleDescription(
        QCoreApplication::translate("ControlNames", "Dauer der letzten Suche"));
    ui.placementList->setAccessibleName(
        QCoreApplication::translate("ControlNames", "Belegungstabelle"));
    ui.settingsBox->setAccessibleName(
        QCoreApplication::translate("ControlNames", "Einstellungen der Damen"));
    describeByToolTip({ui.sizeSpin, ui.startButton, ui.puzzleCheck, ui.animationCheck,
                       ui.tableCheck, ui.superQueensCheck, ui.placementList});
}

void nameTourControls(const TourControls& ui) {
    tieLabel(ui.widthLabel, ui.widthSpin, QCoreApplication::translate("ControlNames", "Breite"));
    tieLabel(ui.heightLabel, ui.heightSpin, QCoreApplication::translate("ControlNames", "Höhe"));
    tieLabel(ui.startColumnLabel, ui.startColumnEdit,
             QCoreApplication::translate("ControlNames", "Startfeld X (Spalte)"));
    tieLabel(ui.startRowLabel, ui.startRowEdit,
             QCoreApplication::translate("ControlNames", "Startfeld Y (Reihe)"));
    ui.description->setAccessibleName(QCoreApplication::translate("ControlNames", "Aufgabe"));
    ui.panel->setAccessibleName(
        QCoreApplication::translate("ControlNames", "Einstellungen des Springers"));
    describeByToolTip({ui.widthSpin, ui.heightSpin, ui.startColumnEdit, ui.startRowEdit,
                       ui.startButton, ui.puzzleCheck, ui.heuristicCheck, ui.gapSearchCheck,
                       ui.noAnimationCheck});
}
