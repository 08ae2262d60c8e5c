// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "painting/ScalablePicture.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

// A drawing surface with the classic pen/brush/font state, drawing into a QImage or any other
// paint device (a vector picture). Rectangles and ellipses take a bounding box whose right and
// bottom edges are exclusive; text is placed by the top-left corner of its cell. Shapes are not
// antialiased. An image with a device pixel ratio is drawn on at its full resolution, in the
// same coordinates as at ratio 1; the picture brush is then the picture enlarged smoothly.
//
// On a vector device every drawing stays a shape, a text or a picture: lines lie on the middle
// of the pixels they cover on an image, and what the picture brush fills becomes an embedded
// picture of that area.
class Canvas {
public:
    enum class BrushStyle { Solid, Clear };

    explicit Canvas(QPaintDevice* device);
    // A canvas over a painter already begun on its device (a printer's or a PDF's page), in the
    // painter's coordinates as it stands, drawing as on any vector device. The painter's state
    // is restored when the canvas ends; flush() leaves the painter begun.
    explicit Canvas(QPainter& painter);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void setPenColor(const QColor& color);
    void setPenWidth(int width);

    // A solid colour brush; also switches the style back to solid.
    void setBrushColor(const QColor& color);
    void setBrushStyle(BrushStyle style);
    // A picture tiled from the canvas's top-left corner; the style becomes solid.
    void setBrushPicture(const QImage& picture);

    void setFontName(const QString& name);
    void setFontSize(int points); // points at 96 dpi, so the text has the same pixel size anywhere
    void setFontBold(bool bold);
    void setFontColor(const QColor& color);

    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    void line(int x1, int y1, int x2, int y2);
    // With a solid brush the text's cell is filled with the brush colour first.
    void drawText(int x, int y, const QString& text);
    int textWidth(const QString& text);
    int textHeight(const QString& text);
    // Opaque copy of a bitmap with its top-left corner at (x, y).
    void drawImage(int x, int y, const QImage& bitmap);
    // The picture with its top-left corner at (x, y): its bitmap at ratio 1 and on vector
    // devices, else its drawing at the image's resolution, opaque over exactly the device pixels
    // the bitmap would cover.
    void drawPicture(int x, int y, const ScalablePicture& picture);
    // Shapes the drawing rules above have no words for (a path's lines, a token's outline),
    // drawn by draw with the canvas's painter in canvas coordinates, antialiased, the painter's
    // state restored afterwards. extent: the box they stay in, for the shown area and the
    // change handler.
    void drawShapes(const QRect& extent, const std::function<void(QPainter&)>& draw);

    // Drawing that lies wholly outside area (canvas coordinates) is left out, so that a picture
    // cut to area holds nothing it does not show. A null area (the default) shows everything.
    void setShownArea(const QRect& area) { m_shownArea = area; }

    // Called with every rectangle the canvas has changed (for presenting it on screen).
    void setChangeHandler(std::function<void(const QRect&)> handler) {
        m_changed = std::move(handler);
    }
    // Ends the painter so the image can be read or copied safely; drawing begins it again.
    void flush();
    // The image drawn on was assigned another one (another size or pixel ratio).
    void imageReplaced();

private:
    QPainter& painter();
    void applyPen();
    void applyBrush();
    void applyFont();
    void changed(const QRect& r);
    void fastBox(const QRect& box, QRgb outline, QRgb fill);
    QRect deviceRect() const;
    // Whether a drawing that reaches over extent lies wholly outside the shown area.
    bool hidden(const QRect& extent) const {
        return !m_shownArea.isNull() && !extent.intersects(m_shownArea);
    }
    // A box's extent with the pen's width around it.
    QRect withPen(const QRect& box) const {
        return box.adjusted(-m_penWidth, -m_penWidth, m_penWidth, m_penWidth);
    }
    // Where canvas coordinate v starts in device pixels.
    int toDevice(int v) const;
    // The brush of the picture, at the image's resolution.
    QBrush pictureBrush();
    // A box in the canvas's coordinates as the device pixels its outline and fill cover, and
    // the width of a one-pixel outline there.
    QRect deviceBox(const QRect& box) const;
    int outlinePixels() const;
    // Where a line of the pen's width is centred on a vector device, past the pixel's corner.
    double lineCentre() const;
    // The picture brush's texture as it lies under area, for devices without tiled brushes.
    QImage brushTile(const QRect& area) const;

    QPaintDevice* m_device;
    QImage* m_image; // the device when it is an image, else null
    qreal m_ratio;   // the image's device pixels per canvas pixel
    std::unique_ptr<QPainter> m_painter;
    QPainter* m_outside = nullptr;   // the painter the canvas was given, if any
    QPainter* m_active = nullptr;    // m_outside or m_painter, while one is begun
    QRgb m_penColor = qRgb(0, 0, 0); // as pixels, so that boxes can be drawn straight into memory
    int m_penWidth = 1;
    QRgb m_brushColor = qRgb(255, 255, 255);
    QImage m_brushPicture;
    QImage m_deviceBrushPicture; // m_brushPicture enlarged to m_ratio when that is not 1
    qint64 m_deviceBrushKey = 0; // the cache key of the picture it was made from
    bool m_brushIsPicture = false;
    BrushStyle m_brushStyle = BrushStyle::Solid;
    QFont m_font;
    QColor m_fontColor = Qt::black;
    bool m_penDirty = true, m_brushDirty = true, m_fontDirty = true;
    std::function<void(const QRect&)> m_changed;
    QRect m_shownArea;
};

// Verdana where the system has it, else DejaVu Sans (Debian has no Verdana): the one family list
// used wherever the program asks for Verdana.
QStringList verdanaFamilies();
QFont verdanaFont(int pixelSize, bool bold = false);
