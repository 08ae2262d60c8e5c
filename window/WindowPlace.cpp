// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowPlace.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

// Where the window's rectangle is stored beside what saveGeometry() gives.
QString rectKey(const QString& key) {
    return key + QStringLiteral("Rect");
}

} // namespace

void storeWindowPlace(QSettings& settings, const QString& key, const QWidget& window) {
    settings.setValue(key, window.saveGeometry());
    // The place it goes back to from maximized or full screen, as saveGeometry() keeps it.
    const bool normal = !window.isMaximized() && !window.isFullScreen();
    settings.setValue(rectKey(key), normal ? window.geometry() : window.normalGeometry());
}

bool restoreWindowPlace(const QSettings& settings, const QString& key, QWidget& window) {
    const QByteArray stored = settings.value(key).toByteArray();
    // restoreGeometry() moves a window stored wholly off the screens back onto one, at its
    // size: only the stored rectangle tells that it no longer fits.
    if (stored.isEmpty() || !fitsAScreen(settings.value(rectKey(key)).toRect())) return false;
    const QRect designed = window.geometry();
    if (window.restoreGeometry(stored) && fitsAScreen(window.geometry())) return true;
    // Stored for screens no longer attached, or damaged: the window starts as the first time.
    window.setWindowState(Qt::WindowNoState);
    window.setGeometry(designed);
    return false;
}

void placeForFirstStart(QWidget& window, QWidget& form) {
    // The bars the window adds around the form.
    const QSize around = (window.minimumSize() - form.minimumSize()).expandedTo(QSize(0, 0));
    const QRect screen = window.screen()->availableGeometry();
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QSize room = (screen.size() - QSize(0, titleBar)).expandedTo(around + QSize(1, 1));
    // On a screen too low or narrow even for the smallest window (a laptop at 200 %), the
    // smallest window is what fits there; the settings column scrolls then.
    form.setMinimumSize(form.minimumSize().boundedTo(room - around));
    window.setMinimumSize(window.minimumSize().boundedTo(room));
    window.resize(window.size().boundedTo(room).expandedTo(window.minimumSize()));
    // Centred, with the title bar inside the screen too.
    QPoint corner = screen.center() - window.rect().center();
    corner.setY(std::max(screen.top(),
                         std::min(corner.y(), screen.top() + room.height() - window.height())));
    window.move(corner);
}

bool fitsAScreen(const QRect& place) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&place](const QScreen* screen) {
        return screen->availableGeometry().contains(place);
    });
}
