// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PaintBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent), m_surface(1, 1, QImage::Format_RGB32), m_canvas(&m_surface) {
    m_surface.fill(Qt::white);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_canvas.setChangeHandler([this](const QRect& r) { noteChanged(r); });
}

const QImage& PaintBox::surface() {
    m_canvas.flush();
    return m_surface;
}

QImage PaintBox::blankSurface(QSize logicalSize, qreal ratio) {
    QImage image((QSizeF(logicalSize) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

void PaintBox::resizeEvent(QResizeEvent*) {
    if (m_surface.deviceIndependentSize().toSize() == size()) return;
    m_canvas.flush();
    QImage bigger = blankSurface(size(), m_surface.devicePixelRatio());
    QPainter(&bigger).drawImage(0, 0, m_surface);
    setSurface(bigger);
}

void PaintBox::setSurface(const QImage& image) {
    m_canvas.flush();
    m_surface = image;
    m_canvas.imageReplaced();
}

bool PaintBox::followScreenRatio() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == m_surface.devicePixelRatio()) return false;
    setSurface(blankSurface(size(), ratio));
    return true;
}

void PaintBox::noteChanged(const QRect& r) {
    m_dirty |= r;
    if (!m_updatePosted) {
        m_updatePosted = true;
        update();
    }
    // A search may not let the event loop run for a long time; show its drawing anyway.
    if (m_holds > 0) return;
    if (m_presentClock.due()) present();
}

void PaintBox::present() {
    m_presentClock.mark();
    if (m_dirty.isEmpty() || !isVisible() || m_inPaint) return;
    const QRect region = m_dirty;
    m_dirty = QRect();
    repaint(region);
}

void PaintBox::paintEvent(QPaintEvent* event) {
    // On a screen of another pixel ratio the board is drawn anew at that resolution.
    if (followScreenRatio()) m_painted = false;
    if (!m_painted) {
        m_painted = true;
        m_inPaint = true;
        emit surfaceNeeded();
        m_inPaint = false;
    }
    m_canvas.flush();
    ++m_presentations;
    QPainter painter(this);
    const qreal ratio = m_surface.devicePixelRatio();
    for (const QRect& r : event->region()) {
        if (ratio == 1.0)
            painter.drawImage(r.topLeft(), m_surface, r);
        else
            painter.drawImage(QRectF(r), m_surface,
                              QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio,
                                     r.height() * ratio));
    }
    m_updatePosted = false;
    m_dirty = QRect();
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->position().toPoint(), event->button(), event->modifiers());
}
