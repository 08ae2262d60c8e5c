// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "painting/Canvas.h"
#include "toolkit/Throttle.h"

#include <QImage>
#include <QWidget>

// The board surface: a widget holding an image the size of the widget. Drawing goes into the
// image through canvas(); the widget only copies the image to the screen. What is drawn while
// no messages are processed (a running search) is presented about every 16 ms, and at once by
// present(). The image has the device pixel ratio of the screen the box is on, so the board is
// drawn at the screen's resolution in the box's own coordinates; on a screen of another ratio
// the board is drawn anew.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    Canvas& canvas() { return m_canvas; }
    // The surface as it stands now (what a person would see after the next present).
    const QImage& surface();

    // Shows what has been drawn since the last present, at once (not from inside a paint).
    void present();

    // How often the box has been painted on the screen (for measuring frame rates).
    uint64_t presentations() const { return m_presentations; }

    // One picture drawn in many steps: while a hold lives the box presents nothing by itself,
    // so no half-drawn picture reaches the screen. Present it afterwards.
    class PresentationHold {
    public:
        explicit PresentationHold(PaintBox& box) : m_box(box) { ++m_box.m_holds; }
        ~PresentationHold() { --m_box.m_holds; }
        PresentationHold(const PresentationHold&) = delete;
        PresentationHold& operator=(const PresentationHold&) = delete;

    private:
        PaintBox& m_box;
    };

signals:
    // The surface is first needed: draw the board into it (from inside the first paint).
    // Also when the box has moved to a screen of another pixel ratio.
    void surfaceNeeded();
    // A mouse button went down at pos, in the box's pixels.
    void pressed(QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void noteChanged(const QRect& r);
    static QImage blankSurface(QSize logicalSize, qreal ratio);
    void setSurface(const QImage& image);
    // Remakes the surface at the screen's ratio when that has changed; true then.
    bool followScreenRatio();

    QImage m_surface;
    Canvas m_canvas;
    QRect m_dirty; // bounding box of what is drawn but not yet shown: cheaper than a region
    bool m_updatePosted = false;
    bool m_painted = false;
    bool m_inPaint = false;
    Throttle m_presentClock{16, FrameMs, 0}; // the clock read every 16 draws
    uint64_t m_presentations = 0;
    int m_holds = 0;
};
