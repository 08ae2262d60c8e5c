// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/BoardSurface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

BoardSurface::BoardSurface(QWidget* parent)
    : QWidget(parent), m_surface(1, 1, QImage::Format_RGB32), m_canvas(&m_surface) {
    m_surface.fill(Qt::white);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_canvas.setChangeHandler([this](const QRect& r) { noteChanged(r); });
}

const QImage& BoardSurface::surface() {
    m_canvas.flush();
    return m_surface;
}

void BoardSurface::setAreaSize(QSize size) {
    m_area = size;
    if (fitSurface() && m_painted) redraw();
}

qreal BoardSurface::fittedRatio() const {
    const qreal screen = devicePixelRatioF();
    const QSize area = areaSize();
    if (width() <= 0 || height() <= 0 || area.isEmpty()) return screen;
    return screen * std::min(qreal(width()) / area.width(), qreal(height()) / area.height());
}

QPoint BoardSurface::fittedOffset(QSize imageSize) const {
    const QSize device = (QSizeF(size()) * devicePixelRatioF()).toSize();
    return {std::max(0, (device.width() - imageSize.width()) / 2),
            std::max(0, (device.height() - imageSize.height()) / 2)};
}

qreal BoardSurface::scale() const {
    return m_surface.devicePixelRatio() / devicePixelRatioF();
}

QRectF BoardSurface::areaRect() const {
    return fromArea(QRectF(QPointF(), QSizeF(areaSize())));
}

QPointF BoardSurface::toArea(QPointF boxPoint) const {
    return (boxPoint * devicePixelRatioF() - QPointF(m_offset)) / m_surface.devicePixelRatio();
}

QRectF BoardSurface::fromArea(const QRectF& areaRect) const {
    const qreal ratio = m_surface.devicePixelRatio(), screen = devicePixelRatioF();
    return {(areaRect.topLeft() * ratio + QPointF(m_offset)) / screen,
            areaRect.size() * ratio / screen};
}

bool BoardSurface::fitSurface() {
    const qreal ratio = fittedRatio();
    const QSize pixels = (QSizeF(areaSize()) * ratio).toSize();
    bool remade = false;
    if (ratio != m_surface.devicePixelRatio() || pixels != m_surface.size()) {
        QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        setSurface(image);
        remade = true;
    }
    m_offset = fittedOffset(m_surface.size());
    m_oneToOne = ratio == 1.0 && m_offset.isNull() && devicePixelRatioF() == 1.0;
    return remade;
}

void BoardSurface::resizeEvent(QResizeEvent*) {
    if (fitSurface() && m_painted) redraw();
}

void BoardSurface::redraw() {
    // Drawn now rather than at the next paint: whatever draws next (a running search) draws
    // over the whole picture, not over a blank surface.
    m_redrawing = true;
    emit surfaceNeeded();
    m_redrawing = false;
    update();
}

void BoardSurface::setSurface(const QImage& image) {
    m_canvas.flush();
    m_surface = image;
    m_canvas.imageReplaced();
}

void BoardSurface::noteChanged(const QRect& r) {
    if (m_oneToOne)
        m_dirty |= r;
    else // a scaled pixel may touch one more of the box's pixels on each side
        m_dirty |= fromArea(QRectF(r)).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (!m_updatePosted) {
        m_updatePosted = true;
        update();
    }
    // A search may not let the event loop run for a long time; show its drawing anyway.
    if (m_holds > 0) return;
    if (m_presentClock.due()) present();
}

void BoardSurface::present() {
    m_presentClock.mark();
    if (m_dirty.isEmpty() || !isVisible() || m_redrawing) return;
    const QRect region = m_dirty;
    m_dirty = QRect();
    repaint(region);
}

void BoardSurface::paintEvent(QPaintEvent* event) {
    // On a screen of another pixel ratio the board is drawn anew at that resolution.
    if (fitSurface()) m_painted = false;
    if (!m_painted) {
        m_painted = true;
        m_redrawing = true;
        emit surfaceNeeded();
        m_redrawing = false;
    }
    m_canvas.flush();
    ++m_presentations;
    QPainter painter(this);
    if (m_oneToOne) {
        for (const QRect& r : event->region())
            painter.drawImage(r.topLeft(), m_surface, r);
    } else {
        // The surface's pixels are the screen's pixels, so this copies them one to one.
        const qreal screen = devicePixelRatioF();
        const QRectF shown(QPointF(m_offset) / screen, QSizeF(m_surface.size()) / screen);
        for (const QRect& r : event->region()) {
            if (!shown.contains(QRectF(r))) painter.fillRect(r, Qt::white);
            const QRectF target = QRectF(r) & shown;
            if (target.isEmpty()) continue;
            painter.drawImage(
                target, m_surface,
                QRectF(target.topLeft() * screen - QPointF(m_offset), target.size() * screen));
        }
    }
    m_updatePosted = false;
    m_dirty = QRect();
}

void BoardSurface::mousePressEvent(QMouseEvent* event) {
    const QPointF at = toArea(event->position());
    emit pressed(QPoint(int(std::floor(at.x())), int(std::floor(at.y()))), event->button(),
                 event->modifiers());
}
