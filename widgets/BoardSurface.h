// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "painting/Canvas.h"
#include "util/Throttle.h"

#include <QImage>
#include <QWidget>

// The board surface: a widget holding an image of its drawing area. Drawing goes into the image
// through canvas(), in the area's own coordinates; the widget only copies the image to the
// screen. What is drawn while no messages are processed (a running search) is presented about
// every 16 ms, and at once by present().
//
// The area has a fixed size (setAreaSize; without one it is the widget's size). The box shows it
// as large as fits, centred, white around it: the image has as many pixels as the area covers on
// the screen (its device pixel ratio is the screen's times the scale), so the board is drawn at
// full resolution at every size and on every screen, and at scale 1 on a screen of ratio 1 pixel
// for pixel. When the box's size or its screen's ratio changes, the surface is made anew and
// surfaceNeeded asks for the whole drawing again.
class BoardSurface : public QWidget {
    Q_OBJECT
public:
    explicit BoardSurface(QWidget* parent = nullptr);

    Canvas& canvas() { return m_canvas; }
    // The surface as it stands now (what a person would see after the next present).
    const QImage& surface();

    // The drawing's coordinates: 0 .. width-1, 0 .. height-1.
    void setAreaSize(QSize size);
    QSize areaSize() const { return m_area.isEmpty() ? size() : m_area; }
    // How many of the box's pixels one pixel of the area takes, and where the area lies on the
    // box (in the box's coordinates).
    qreal scale() const;
    QRectF areaRect() const;
    // A point of the box in the area's coordinates, and a rectangle of the area on the box.
    QPointF toArea(QPointF boxPoint) const;
    QRectF fromArea(const QRectF& areaRect) const;

    // Shows what has been drawn since the last present, at once (not from inside a paint).
    void present();

    // How often the box has been painted on the screen (for measuring frame rates).
    uint64_t presentations() const { return m_presentations; }

    // One picture drawn in many steps: while a hold lives the box presents nothing by itself,
    // so no half-drawn picture reaches the screen. Present it afterwards.
    class PresentationHold {
    public:
        explicit PresentationHold(BoardSurface& box) : m_box(box) { ++m_box.m_holds; }
        ~PresentationHold() { --m_box.m_holds; }
        PresentationHold(const PresentationHold&) = delete;
        PresentationHold& operator=(const PresentationHold&) = delete;

    private:
        BoardSurface& m_box;
    };

signals:
    // The surface is blank: draw the whole area into it. The first time from inside the first
    // paint; then whenever the surface was made anew (another size or screen ratio).
    void surfaceNeeded();
    // A mouse button went down at pos, in the area's coordinates (outside it when the press
    // was on the white around it).
    void pressed(QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void noteChanged(const QRect& r);
    void setSurface(const QImage& image);
    // The surface's pixel ratio and its corner on the box in device pixels, for the box's size
    // and screen now.
    qreal fittedRatio() const;
    QPoint fittedOffset(QSize imageSize) const;
    // Makes the surface anew when the box's size or screen asks for another one; true then.
    bool fitSurface();
    // Asks for the whole drawing on a surface made anew.
    void redraw();

    QImage m_surface;
    Canvas m_canvas;
    QSize m_area;
    QPoint m_offset;        // the surface's top-left corner on the box, in device pixels
    bool m_oneToOne = true; // area, surface and box pixels are the same (asked for every draw)
    QRect m_dirty; // bounding box of what is drawn but not yet shown: cheaper than a region
    bool m_updatePosted = false;
    bool m_painted = false;
    bool m_redrawing = false;
    Throttle m_presentClock{16, FrameMs, 0}; // the clock read every 16 draws
    uint64_t m_presentations = 0;
    int m_holds = 0;
};
