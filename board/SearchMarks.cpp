// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/SearchMarks.h"

#include "board/BoardColours.h"
#include "board/BoardText.h"

namespace {

constexpr int FrameWidth = 3;

void drawFrame(Canvas& canvas, const BoardOrigin& origin, Square sq) {
    const int x = squareLeft(origin, sq), y = squareTop(origin, sq);
    canvas.setBrushStyle(Canvas::BrushStyle::Clear);
    canvas.setPenColor(QColor::fromRgb(TriedFrameColour));
    canvas.setPenWidth(FrameWidth);
    // Inside the square's black outline, clear of its neighbours.
    canvas.rectangle(x + 3, y + 3, x + SquareSize - 1, y + SquareSize - 1);
    canvas.setPenWidth(1);
    canvas.setPenColor(Qt::black);
}

} // namespace

void paintAttackedSquare(Canvas& canvas, const BoardOrigin& origin, Square sq, int n) {
    canvas.setBrushColor(
        QColor::fromRgb(squareIsLight(sq, n) ? AttackedLightColour : AttackedSilverColour));
    const SquareBox box = squareRect(origin, sq);
    canvas.rectangle(box.left, box.top, box.right, box.bottom);
}

void drawTriedFrame(Canvas& canvas, const BoardOrigin& origin, Square sq) {
    drawFrame(canvas, origin, sq);
    canvas.setBrushStyle(Canvas::BrushStyle::Solid);
}

void drawCandidateMark(Canvas& canvas, const BoardOrigin& origin, Square sq, int onward) {
    drawFrame(canvas, origin, sq);
    canvas.setFontColor(QColor::fromRgb(TriedFrameColour));
    drawCentredText(canvas, squareLeft(origin, sq), squareTop(origin, sq), wholeNumberText(onward));
    canvas.setFontColor(Qt::black);
    canvas.setBrushStyle(Canvas::BrushStyle::Solid);
}
