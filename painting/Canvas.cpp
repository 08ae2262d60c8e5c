// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting/Canvas.h"

#include <QFontMetrics>
#include <algorithm>

namespace {
int pointsToPixels(int points) {
    return (points * 96 + 36) / 72;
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

Canvas::Canvas(QPainter& painter)
    : m_device(painter.device()), m_image(nullptr), m_ratio(1.0), m_outside(&painter),
      m_active(&painter), m_font(verdanaFont(12)) {
    // Whatever the device, the painter's transform places the drawing: no pixel of it is
    // written straight into memory.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrushOrigin(0, 0);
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
    if (m_outside) m_outside->restore();
}

void Canvas::flush() {
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
        m_active = nullptr;
        m_penDirty = m_brushDirty = m_fontDirty = true;
    }
}

void Canvas::imageReplaced() {
    flush();
    if (m_image) m_ratio = m_image->devicePixelRatio();
}

QPainter& Canvas::painter() {
    if (!m_active) {
        m_painter = std::make_unique<QPainter>(m_device);
        // The painter scales to an image's ratio only from 1 up; on a smaller image (a board
        // shown below its designed size) it would draw at the canvas's size, over the pixels.
        const qreal applied = m_painter->deviceTransform().m11();
        if (m_image && applied != m_ratio)
            m_painter->setWorldTransform(
                QTransform::fromScale(m_ratio / applied, m_ratio / applied));
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setBrushOrigin(0, 0);
        m_active = m_painter.get();
    }
    if (m_penDirty) applyPen();
    if (m_brushDirty) applyBrush();
    if (m_fontDirty) applyFont();
    return *m_active;
}

void Canvas::applyPen() {
    QPen pen{QColor(m_penColor)};
    pen.setWidth(m_penWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    m_active->setPen(pen);
    m_penDirty = false;
}

void Canvas::applyBrush() {
    if (m_brushStyle == BrushStyle::Clear)
        m_active->setBrush(Qt::NoBrush);
    else if (m_brushIsPicture)
        m_active->setBrush(pictureBrush());
    else
        m_active->setBrush(QBrush(QColor(m_brushColor)));
    m_active->setBrushOrigin(0, 0);
    m_brushDirty = false;
}

void Canvas::applyFont() {
    m_active->setFont(m_font);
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

void Canvas::drawShapes(const QRect& extent, const std::function<void(QPainter&)>& draw) {
    if (hidden(extent)) return;
    QPainter& p = painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    draw(p);
    p.restore();
    changed(extent);
}
