// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/SettingsPanels.h"

#include "window/FormSize.h"

namespace {

// A new panel in the settings column of window, with free room below it of that height.
template <typename Controls> Controls buildPanel(QWidget* window, int roomBelow) {
    QWidget* column = window->findChild<QWidget*>(QStringLiteral("settingsColumn"));
    Q_ASSERT(column);
    Controls ui;
    ui.panel = new QWidget(column);
    ui.setupUi(ui.panel);
    ui.panel->move(0, column->height() - roomBelow - ui.panel->height());
    for (QWidget* w : ui.panel->template findChildren<QWidget*>()) {
        // Labels size themselves to their text, in whatever language it is.
        if (auto* label = qobject_cast<QLabel*>(w)) label->adjustSize();
        // A screen reader reads what a control does from its tooltip.
        if (!w->toolTip().isEmpty()) w->setAccessibleDescription(w->toolTip());
    }
    return ui;
}

} // namespace

QueensControls buildQueensPanel(QWidget* window) {
    return buildPanel<QueensControls>(window, TourPanelHeight);
}

TourControls buildTourPanel(QWidget* window) {
    return buildPanel<TourControls>(window, 0);
}
