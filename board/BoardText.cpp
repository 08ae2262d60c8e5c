// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardText.h"

#include "util/NumberText.h"

// Turns squares into pixels with the shared geometry helpers and hands the label, move number and
// count texts to the canvas. The labels leave the brush clear, so whatever is filled after them
// needs a new brush first.
void drawBoardLabels(Canvas& canvas, const BoardOrigin& origin, int cols, int rows) {
    canvas.setBrushStyle(Canvas::BrushStyle::Clear);
    for (int c = 1; c <= cols; ++c) {
        const Square bottom(c, rows);
        canvas.drawText(squareLeft(origin, bottom) + 15,
                        squareTop(origin, bottom) + SquareSize + LettersBelow,
                        QString(QChar(bottom.columnLetter())));
    }
    for (int r = 1; r <= rows; ++r) {
        const Square left(1, r);
        canvas.drawText(origin.boardLeft - RowNumbersLeft, squareTop(origin, left) + 12,
                        QString::number(left.rowLabel(rows)));
    }
}

void drawCentredText(Canvas& canvas, int x, int y, const QString& text) {
    // Measured in the font set at this moment, so choose the font before calling. A text 10 pixels
    // wide starts at x + 20 - 5 = x + 15.
    const int w = canvas.textWidth(text), h = canvas.textHeight(text);
    canvas.drawText(x + SquareSize / 2 - w / 2, y + SquareSize / 2 - h / 2, text);
}

QString wholeNumberText(int value) {
    return QString::fromStdString(numberText(value, 1, 0));
}
