// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas over a painter someone else has begun, and the shapes drawn antialiased.
#include "painting/Canvas.h"

Canvas::Canvas(QPainter& painter)
    : m_device(painter.device()), m_image(nullptr), m_ratio(1.0), m_outside(&painter),
      m_active(&painter), m_font(verdanaFont(12)) {
    // Whatever the device, the painter's transform places the drawing: no pixel of it is
    // written straight into memory.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrushOrigin(0, 0);
}

void Canvas::drawShapes(const QRect& extent, const std::function<void(QPainter&)>& draw) {
    if (hidden(extent)) return;
    QPainter& p = painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    draw(p);
    p.restore();
    changed(extent);
}
