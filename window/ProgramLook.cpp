// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ProgramLook.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon programIcon(ProgramMode mode) {
    // The installed icon of the program's desktop entry: a queen, or a knight.
    QSvgRenderer svg(mode == ProgramMode::KnightsTour ? QStringLiteral(":/icons/springer.svg")
                                                      : QStringLiteral(":/icons/acht-damen.svg"));
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPalette designedPalette() {
    QPalette light(QColor(239, 239, 239), Qt::white); // button, window
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::ButtonText, Qt::black);
    light.setColor(QPalette::PlaceholderText, QColor(110, 110, 110));
    light.setColor(QPalette::Highlight, QColor(0, 0, 128));
    light.setColor(QPalette::HighlightedText, Qt::white);
    light.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    light.setColor(QPalette::ToolTipText, Qt::black);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        light.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    return light;
}

QPalette formPalette(const QPalette& desktop) {
    if (desktop.color(QPalette::Window).lightness() >= 128 &&
        desktop.color(QPalette::WindowText).lightness() < 128)
        return QPalette();
    return designedPalette();
}
