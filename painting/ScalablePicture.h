// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <functional>
#include <vector>

// A small picture with two forms: its bitmap, drawn as it is on a canvas at ratio 1, and a
// drawing that makes it at any resolution. Canvas::drawPicture takes the bitmap at ratio 1 and
// the drawing at every other ratio, so the picture is sharp on every screen.
class ScalablePicture {
public:
    // Paints the picture so that it fills box (device pixels of a fresh RGB32 image).
    using Drawing = std::function<void(QPainter& painter, const QRectF& box)>;

    ScalablePicture() = default;
    ScalablePicture(QImage bitmap, Drawing drawing);

    const QImage& bitmap() const { return m_bitmap; }
    QSize size() const { return m_bitmap.size(); }

    // The picture drawn into an RGB32 image of deviceSize pixels (ratio 1). Made once per size
    // and kept: at any one ratio a picture lands on a few sizes only, and the animations draw
    // it by the thousand.
    const QImage& atDeviceSize(QSize deviceSize) const;

private:
    QImage m_bitmap;
    Drawing m_drawing;
    mutable std::vector<QImage> m_made;
};

// A tile enlarged to the resolution of ratio, smoothly and wrapping around its edges so that it
// still tiles without seams: a whole number of device pixels wide and high, with ratio as its
// device pixel ratio.
QImage smoothTile(const QImage& tile, qreal ratio);
