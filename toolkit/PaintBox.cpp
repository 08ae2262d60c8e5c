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

void PaintBox::resizeEvent(QResizeEvent*) {
    if (m_surface.size() == size()) return;
    m_canvas.flush();
    QImage bigger(size(), QImage::Format_RGB32);
    bigger.fill(Qt::white);
    QPainter(&bigger).drawImage(0, 0, m_surface);
    m_surface = bigger;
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
    if (!m_painted) {
        m_painted = true;
        m_inPaint = true;
        emit surfaceNeeded();
        m_inPaint = false;
    }
    m_canvas.flush();
    ++m_presentations;
    QPainter painter(this);
    for (const QRect& r : event->region())
        painter.drawImage(r.topLeft(), m_surface, r);
    m_updatePosted = false;
    m_dirty = QRect();
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->position().toPoint(), event->button(), event->modifiers());
}
