// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: the drawing rules the board painting relies on.
#include "WhiteImage.h"
#include "painting/Canvas.h"

#include <QtTest>

class CanvasTest : public QObject {
    Q_OBJECT
private slots:
    void rectangleOutlineLiesInsideTheExclusiveBox() {
        QImage image = whiteImage(20, 20);
        {
            Canvas canvas(&image);
            canvas.setBrushColor(QColor(192, 192, 192));
            canvas.rectangle(2, 3, 12, 9); // outline on x 2 and 11, y 3 and 8
        }
        QCOMPARE(image.pixel(2, 3), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(11, 8), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(12, 8), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(11, 9), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(3, 4), qRgb(192, 192, 192));
        QCOMPARE(image.pixel(10, 7), qRgb(192, 192, 192));
    }

    // The painter path (picture brush) and the direct path (plain colour) must draw alike.
    void pictureBrushTilesFromTheCanvasOrigin() {
        QImage pattern(4, 4, QImage::Format_RGB32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                pattern.setPixel(x, y, qRgb(x * 10, y * 10, 0));
        QImage image = whiteImage(20, 20);
        {
            Canvas canvas(&image);
            canvas.setBrushPicture(pattern);
            canvas.rectangle(5, 5, 15, 15);
        }
        QCOMPARE(image.pixel(5, 5), qRgb(0, 0, 0));   // outline
        QCOMPARE(image.pixel(14, 14), qRgb(0, 0, 0)); // outline, last pixel inside the box
        QCOMPARE(image.pixel(15, 15), qRgb(255, 255, 255));
        // Inside, the pattern continues as if it started at (0, 0) of the canvas.
        QCOMPARE(image.pixel(6, 7), qRgb(20, 30, 0));
        QCOMPARE(image.pixel(9, 13), qRgb(10, 10, 0));
    }

    void ellipseStaysInsideItsBox() {
        QImage image = whiteImage(50, 50);
        {
            Canvas canvas(&image);
            canvas.setBrushColor(Qt::red);
            canvas.ellipse(4, 4, 37, 37);
        }
        QCOMPARE(image.pixel(20, 20), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(20, 4), qRgb(0, 0, 0));        // rim at the top
        QCOMPARE(image.pixel(20, 37), qRgb(255, 255, 255)); // bottom edge exclusive
        QCOMPARE(image.pixel(5, 5), qRgb(255, 255, 255));   // corners stay outside
    }

    void drawCopiesOpaquelyAndClips() {
        QImage token(3, 2, QImage::Format_RGB32);
        token.fill(qRgb(1, 2, 3));
        token.setPixel(2, 1, qRgb(9, 9, 9));
        QImage image = whiteImage(10, 10);
        {
            Canvas canvas(&image);
            canvas.drawImage(8, 8, token); // partly outside
            canvas.drawImage(0, 0, token);
        }
        QCOMPARE(image.pixel(0, 0), qRgb(1, 2, 3));
        QCOMPARE(image.pixel(2, 1), qRgb(9, 9, 9));
        QCOMPARE(image.pixel(9, 9), qRgb(1, 2, 3));
        QCOMPARE(image.pixel(3, 0), qRgb(255, 255, 255));
    }

    void textOnSolidBrushFillsItsCellAndClearBrushDoesNot() {
        QImage image = whiteImage(100, 40);
        Canvas canvas(&image);
        canvas.setBrushColor(QColor(0, 0, 255));
        canvas.drawText(2, 2, QStringLiteral("Hg"));
        const int w = canvas.textWidth(QStringLiteral("Hg"));
        const int h = canvas.textHeight(QStringLiteral("Hg"));
        canvas.setBrushStyle(Canvas::BrushStyle::Clear);
        canvas.drawText(60, 2, QStringLiteral("Hg"));
        canvas.flush();
        QVERIFY(w > 5 && h > 5);
        QCOMPARE(image.pixel(2, 2), qRgb(0, 0, 255)); // top-left corner of the cell
        QCOMPARE(image.pixel(2 + w - 1, 2 + h - 1), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(2 + w + 1, 2), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(60, 2), qRgb(255, 255, 255));
        bool inked = false;
        for (int y = 2; y < 2 + h; ++y)
            for (int x = 60; x < 60 + w; ++x)
                inked |= image.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY(inked);
    }
};

QTEST_MAIN(CanvasTest)
#include "test_canvas.moc"
