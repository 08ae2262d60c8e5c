#include "board/BoardText.h"

#include "util/NumberText.h"

void DrawBoardLabels(Canvas& canvas, const BoardOrigin& origin, int cols, int rows) {
    canvas.setBrushStyle(Canvas::BrushStyle::Clear);
    for (int c = 0; c < cols; ++c)
        canvas.TextOut(SquareX(origin, c) + 15, SquareY(origin, rows) + 5, QString(QChar('A' + c)));
    for (int r = 0; r < rows; ++r)
        canvas.TextOut(origin.boardLeft - 20, SquareY(origin, r) + 12, QString::number(rows - r));
}

void DrawCentredText(Canvas& canvas, int x, int y, const QString& text) {
    const int w = canvas.TextWidth(text), h = canvas.TextHeight(text);
    canvas.TextOut(x + SquareSize / 2 - w / 2, y + SquareSize / 2 - h / 2, text);
}

QString WholeNumberText(int value) {
    return QString::fromStdString(NumberText(value, 1, 0));
}
