// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/ScalablePicture.h"

#include <algorithm>
#include <cmath>

// Makes pictures at device resolution in two independent ways: by running a stored drawing, with
// its results cached per size, or by resampling a tile's pixels. The cache changes inside a const
// method without a lock, so calls on one object must not overlap.
ScalablePicture::ScalablePicture(QImage bitmap, Drawing drawing)
    : m_bitmap(std::move(bitmap)), m_drawing(std::move(drawing)) {}

// The reference points into m_made: a later call with a new size can erase or move the elements,
// so copy the image to keep it.
const QImage& ScalablePicture::atDeviceSize(QSize deviceSize) const {
    for (const QImage& made : m_made)
        if (made.size() == deviceSize) return made;
    // A window moved between screens leaves sizes behind that no longer come.
    constexpr size_t kept = 8;
    // Drops the one made first, however recently it was used.
    if (m_made.size() == kept) m_made.erase(m_made.begin());
    QImage image(deviceSize, QImage::Format_RGB32);
    // A new QImage's pixels are uninitialised; antialiased edges blend with this white.
    image.fill(Qt::white);
    if (m_drawing) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        m_drawing(painter, QRectF(QPointF(0, 0), QSizeF(deviceSize)));
    }
    m_made.push_back(image);
    return m_made.back();
}

QImage smoothTile(const QImage& tile, qreal ratio) {
    const QImage source = tile.convertToFormat(QImage::Format_RGB32);
    const int w = source.width(), h = source.height();
    const int dw = std::max(1, qRound(w * ratio)), dh = std::max(1, qRound(h * ratio));
    QImage out(dw, dh, QImage::Format_RGB32);
    out.setDevicePixelRatio(ratio);
    if (w == 0 || h == 0) return out;
    // Bilinear between the four source pixels around each device pixel's centre, wrapping at
    // the edges as the tiles meet.
    const auto wrap = [](int v, int n) { return ((v % n) + n) % n; };
    for (int y = 0; y < dh; ++y) {
        // Scales by h / dh, not by ratio, so that the rounded size still spans exactly one tile.
        const double sy = (y + 0.5) * h / dh - 0.5;
        const int y0 = static_cast<int>(std::floor(sy));
        const double fy = sy - y0;
        const QRgb* row0 = reinterpret_cast<const QRgb*>(source.constScanLine(wrap(y0, h)));
        const QRgb* row1 = reinterpret_cast<const QRgb*>(source.constScanLine(wrap(y0 + 1, h)));
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < dw; ++x) {
            // With w = 2 and dw = 3, x = 0 gives sx = -1/6: x0 = -1 wraps to column 1 with weight
            // 1/6, and column 0 gets 5/6.
            const double sx = (x + 0.5) * w / dw - 0.5;
            const int x0 = static_cast<int>(std::floor(sx));
            const double fx = sx - x0;
            const int a = wrap(x0, w), b = wrap(x0 + 1, w);
            const auto mix = [&](int (*channel)(QRgb)) {
                const double top = channel(row0[a]) * (1 - fx) + channel(row0[b]) * fx;
                const double bottom = channel(row1[a]) * (1 - fx) + channel(row1[b]) * fx;
                return static_cast<int>(std::lround(top * (1 - fy) + bottom * fy));
            };
            dst[x] = qRgb(mix(qRed), mix(qGreen), mix(qBlue));
        }
    }
    return out;
}
