// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Pictures.h"

#include <QPainterPath>

namespace {

// Loads the embedded pictures through one shared helper and draws the ring token as vector shapes.
// Each call decodes its picture anew; a failed load yields a null image.
QImage loadPicture(const char* path) {
    return QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage tokenSilverPicture() {
    return loadPicture(":/pictures/token_silver.png");
}
QImage tokenWhitePicture() {
    return loadPicture(":/pictures/token_white.png");
}
QImage texturePicture() {
    return loadPicture(":/pictures/texture.gif");
}

void paintRingToken(QPainter& painter, const QRectF& box, const QColor& ground) {
    const QPointF centre = box.center();
    // Separate units stretch the circles with a non-square box; at width 50, unitX is 2 and the
    // disc's radius 25 reaches the sides.
    const qreal unitX = box.width() / 25, unitY = box.height() / 25;
    const auto ring = [&](qreal inner, qreal outer) {
        QPainterPath path; // odd-even filled: the band between the two circles
        path.addEllipse(centre, outer * unitX, outer * unitY);
        path.addEllipse(centre, inner * unitX, inner * unitY);
        return path;
    };
    painter.save();
    painter.fillRect(box, ground);
    // A pen would widen the disc and rings past their radii.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, 12.5 * unitX, 12.5 * unitY);
    painter.setBrush(Qt::white);
    // Black between and inside the rings is the disc showing through.
    painter.drawPath(ring(7.6, 9.5));
    painter.drawPath(ring(2.8, 4.5));
    painter.restore();
}
