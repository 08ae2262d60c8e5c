// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/Canvas.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
int pointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}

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

QStringList verdanaFamilies() {
    return {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")};
}

QFont verdanaFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(verdanaFamilies());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

Canvas::Canvas(QPaintDevice* device)
    : m_device(device),
      m_image(device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr),
      m_ratio(m_image ? m_image->devicePixelRatio() : 1.0), m_font(verdanaFont(12)) {}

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

double Canvas::lineCentre() const {
    // On an image a line of odd width has its middle on the pixel centre, one of even width
    // between two pixels.
    return m_penWidth % 2 != 0 ? 0.5 : 0.0;
}

QImage Canvas::brushTile(const QRect& area) const {
    QImage tile(area.size(), QImage::Format_RGB32);
    QPainter p(&tile);
    const int w = m_brushPicture.width(), h = m_brushPicture.height();
    // The texture repeats from the canvas's top-left corner, as the brush tiles it.
    const int left = area.left() - ((area.left() % w) + w) % w;
    const int top = area.top() - ((area.top() % h) + h) % h;
    for (int y = top; y <= area.bottom(); y += h)
        for (int x = left; x <= area.right(); x += w)
            p.drawImage(x - area.left(), y - area.top(), m_brushPicture);
    return tile;
}

Canvas::~Canvas() {
    flush();
}

void Canvas::flush() {
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
        m_penDirty = m_brushDirty = m_fontDirty = true;
    }
}

void Canvas::imageReplaced() {
    flush();
    if (m_image) m_ratio = m_image->devicePixelRatio();
}

QPainter& Canvas::painter() {
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(m_device);
        // The painter scales to an image's ratio only from 1 up; on a smaller image (a board
        // shown below its designed size) it would draw at the canvas's size, over the pixels.
        const qreal applied = m_painter->deviceTransform().m11();
        if (m_image && applied != m_ratio)
            m_painter->setWorldTransform(
                QTransform::fromScale(m_ratio / applied, m_ratio / applied));
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setBrushOrigin(0, 0);
    }
    if (m_penDirty) applyPen();
    if (m_brushDirty) applyBrush();
    if (m_fontDirty) applyFont();
    return *m_painter;
}

void Canvas::applyPen() {
    QPen pen{QColor(m_penColor)};
    pen.setWidth(m_penWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    m_painter->setPen(pen);
    m_penDirty = false;
}

void Canvas::applyBrush() {
    if (m_brushStyle == BrushStyle::Clear)
        m_painter->setBrush(Qt::NoBrush);
    else if (m_brushIsPicture)
        m_painter->setBrush(pictureBrush());
    else
        m_painter->setBrush(QBrush(QColor(m_brushColor)));
    m_painter->setBrushOrigin(0, 0);
    m_brushDirty = false;
}

void Canvas::applyFont() {
    m_painter->setFont(m_font);
    m_fontDirty = false;
}

void Canvas::setPenColor(const QColor& color) {
    m_penColor = color.rgb();
    m_penDirty = true;
}

void Canvas::setPenWidth(int width) {
    m_penWidth = width;
    m_penDirty = true;
}

void Canvas::setBrushColor(const QColor& color) {
    const QRgb rgb = color.rgb();
    if (!m_brushIsPicture && m_brushColor == rgb && m_brushStyle == BrushStyle::Solid) return;
    m_brushColor = rgb;
    m_brushIsPicture = false;
    m_brushStyle = BrushStyle::Solid;
    m_brushDirty = true;
}

void Canvas::setBrushStyle(BrushStyle style) {
    if (m_brushStyle == style) return;
    m_brushStyle = style;
    m_brushDirty = true;
}

void Canvas::setBrushPicture(const QImage& picture) {
    m_brushPicture = picture;
    m_brushIsPicture = true;
    m_brushStyle = BrushStyle::Solid;
    m_brushDirty = true;
}

QBrush Canvas::pictureBrush() {
    if (m_ratio == 1.0 || !m_image) return QBrush(m_brushPicture);
    // Made once per picture: the tour's animation sets the brush for every square it paints.
    if (m_deviceBrushKey != m_brushPicture.cacheKey() ||
        m_deviceBrushPicture.devicePixelRatio() != m_ratio) {
        m_deviceBrushPicture = smoothTile(m_brushPicture, m_ratio);
        m_deviceBrushKey = m_brushPicture.cacheKey();
    }
    return QBrush(m_deviceBrushPicture);
}

void Canvas::setFontName(const QString& name) {
    if (name == QLatin1String("Verdana"))
        m_font.setFamilies(verdanaFamilies());
    else
        m_font.setFamilies({name});
    m_fontDirty = true;
}

void Canvas::setFontSize(int points) {
    m_font.setPixelSize(pointsToPixels(points));
    m_fontDirty = true;
}

void Canvas::setFontBold(bool bold) {
    m_font.setBold(bold);
    m_fontDirty = true;
}

void Canvas::setFontColor(const QColor& color) {
    m_fontColor = color;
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

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    const QRect extent = withPen(QRect(x1, y1, x2 - x1, y2 - y1));
    if (hidden(extent)) return;
    if (m_image)
        painter().drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    else
        painter().drawEllipse(
            QRectF(x1 + lineCentre(), y1 + lineCentre(), x2 - x1 - 1, y2 - y1 - 1));
    changed(extent);
}

void Canvas::line(int x1, int y1, int x2, int y2) {
    const QRect extent = withPen(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                                       QPoint(std::max(x1, x2), std::max(y1, y2))));
    if (hidden(extent)) return;
    if (m_image)
        painter().drawLine(x1, y1, x2, y2);
    else
        painter().drawLine(
            QLineF(QPointF(x1, y1), QPointF(x2, y2)).translated(lineCentre(), lineCentre()));
    changed(extent);
}

int Canvas::textWidth(const QString& text) {
    return QFontMetrics(m_font).horizontalAdvance(text);
}

int Canvas::textHeight(const QString&) {
    return QFontMetrics(m_font).height();
}

void Canvas::drawText(int x, int y, const QString& text) {
    const QFontMetrics metrics(m_font);
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    // Glyphs may reach a little beyond their cell's sides.
    const QRect extent = cell.adjusted(-2, 0, 2, 0);
    if (hidden(extent)) return;
    QPainter& p = painter();
    if (m_brushStyle == BrushStyle::Solid) {
        if (m_brushIsPicture && !m_image)
            p.drawImage(cell.topLeft(), brushTile(cell));
        else if (m_brushIsPicture)
            p.fillRect(cell, pictureBrush());
        else
            p.fillRect(cell, QColor(m_brushColor));
    }
    p.setPen(m_fontColor);
    p.drawText(x, y + metrics.ascent(), text);
    m_penDirty = true;
    changed(extent);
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
