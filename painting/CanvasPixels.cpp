// SPDX-License-Identifier: GPL-3.0-or-later
// What the canvas writes straight into an image's pixel memory, the fast paths the animations
// rely on (boxes, bitmaps, pictures), and the device pixels a drawing covers.
#include "painting/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Copies the pixels of the RGB32 picture that fall on target (a rectangle of into) row by row;
// the picture's top-left pixel lies at pictureAt. The animations copy tokens by the thousand.
void copyRows(QImage& into, const QImage& picture, QPoint pictureAt, const QRect& target) {
    const size_t bytes = static_cast<size_t>(target.width()) * 4;
    const qsizetype srcStride = picture.bytesPerLine();
    const qsizetype dstStride = into.bytesPerLine();
    const uchar* src = picture.constBits() + (target.top() - pictureAt.y()) * srcStride +
                       (target.left() - pictureAt.x()) * 4;
    uchar* dst = into.bits() + target.top() * dstStride + target.left() * 4;
    for (int row = target.top(); row <= target.bottom(); ++row, src += srcStride, dst += dstStride)
        std::memcpy(dst, src, bytes);
}
} // namespace

int Canvas::outlinePixels() const {
    // A one-pixel outline stays whole device pixels wide, the same width for every line.
    return std::max(1, qRound(m_ratio));
}

int Canvas::toDevice(int v) const {
    return static_cast<int>(std::floor(v * m_ratio));
}

QRect Canvas::deviceBox(const QRect& box) const {
    if (m_ratio == 1.0) return box;
    // The outline of the last column starts where that column starts, so boxes that share an
    // outline share it at every ratio.
    return QRect(QPoint(toDevice(box.left()), toDevice(box.top())),
                 QPoint(toDevice(box.right()) + outlinePixels() - 1,
                        toDevice(box.bottom()) + outlinePixels() - 1));
}

QRect Canvas::deviceRect() const {
    // The image's own size without a virtual call: the animations ask for every square.
    if (m_image && m_ratio == 1.0) return m_image->rect();
    if (m_image) return QRect(QPoint(), m_image->deviceIndependentSize().toSize());
    // A vector device's own size says nothing about its coordinates (a view box may show any
    // part of them), so nothing is clipped there.
    constexpr int far = 1 << 24;
    return QRect(QPoint(-far, -far), QPoint(far, far));
}

void Canvas::changed(const QRect& r) {
    if (m_changed) m_changed(r.intersected(deviceRect()));
}

// Draws an outlined, filled box straight in the pixel memory, each pixel written once: the
// animations repaint many small squares, and a painter pass per square would cost more than
// the search itself.
void Canvas::fastBox(const QRect& logicalBox, QRgb outline, QRgb fill) {
    const QRect box = deviceBox(logicalBox);
    const QRect clipped = box.intersected(m_image->rect());
    if (clipped.isEmpty()) return;
    const int line = outlinePixels();
    const int stride = static_cast<int>(m_image->bytesPerLine() / 4);
    QRgb* const bits = reinterpret_cast<QRgb*>(m_image->bits());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        QRgb* const row = bits + y * stride;
        if (y < box.top() + line || y > box.bottom() - line) {
            std::fill(row + clipped.left(), row + clipped.right() + 1, outline);
            continue;
        }
        std::fill(row + clipped.left(), row + clipped.right() + 1, fill);
        for (int x = box.left(); x < box.left() + line; ++x)
            if (x >= clipped.left() && x <= clipped.right()) row[x] = outline;
        for (int x = box.right() - line + 1; x <= box.right(); ++x)
            if (x >= clipped.left() && x <= clipped.right()) row[x] = outline;
    }
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    const QRect box(x1, y1, x2 - x1, y2 - y1);
    if (hidden(withPen(box))) return;
    const bool plainFill = m_brushStyle == BrushStyle::Solid && !m_brushIsPicture;
    if (m_penWidth == 1 && plainFill && m_image && m_image->format() == QImage::Format_RGB32) {
        fastBox(box, m_penColor, m_brushColor);
        changed(box);
        return;
    }
    if (m_image) {
        painter().drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    } else {
        QPainter& p = painter();
        const bool tiled = m_brushStyle == BrushStyle::Solid && m_brushIsPicture;
        if (tiled) {
            p.drawImage(box.topLeft(), brushTile(box));
            p.setBrush(Qt::NoBrush);
            m_brushDirty = true;
        }
        const double c = lineCentre();
        p.drawRect(QRectF(x1 + c, y1 + c, x2 - x1 - 1, y2 - y1 - 1));
    }
    changed(withPen(box));
}

void Canvas::drawImage(int x, int y, const QImage& bitmap) {
    if (hidden(QRect(x, y, bitmap.width(), bitmap.height()))) return;
    const QRect target = QRect(x, y, bitmap.width(), bitmap.height()).intersected(deviceRect());
    if (target.isEmpty()) return;
    if (!m_image) {
        painter().drawImage(x, y, bitmap); // vector devices know no composition modes
    } else if (bitmap.format() == QImage::Format_RGB32 &&
               m_image->format() == QImage::Format_RGB32 && m_ratio == 1.0 &&
               bitmap.devicePixelRatio() == 1.0) {
        copyRows(*m_image, bitmap, QPoint(x, y), target);
    } else {
        QPainter& p = painter();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(x, y, bitmap);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    changed(target);
}

void Canvas::drawPicture(int x, int y, const ScalablePicture& picture) {
    if (m_ratio == 1.0 || !m_image) {
        drawImage(x, y, picture.bitmap());
        return;
    }
    const QSize size = picture.size();
    // The first device row and column may start inside the window pixel before (x, y).
    const QRect extent = QRect(QPoint(x, y), size).adjusted(-1, -1, 0, 0);
    if (hidden(extent)) return;
    // The same rounding as the squares' outlines, so the picture keeps its distance from them.
    const QRect device(QPoint(toDevice(x), toDevice(y)),
                       QPoint(toDevice(x + size.width()) - 1, toDevice(y + size.height()) - 1));
    const QRect target = device.intersected(m_image->rect());
    if (target.isEmpty()) return;
    const QImage& made = picture.atDeviceSize(device.size());
    if (m_image->format() == QImage::Format_RGB32) {
        copyRows(*m_image, made, device.topLeft(), target);
    } else {
        QImage placed = made;
        placed.setDevicePixelRatio(m_ratio);
        QPainter& p = painter();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPointF(device.topLeft()) / m_ratio, placed);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    changed(extent);
}
