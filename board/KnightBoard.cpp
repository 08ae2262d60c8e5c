#include "board/KnightBoard.h"

#include "board/BoardColours.h"
#include "knight/PathPuzzle.h"
#include "util/NumberText.h"

namespace {
QString WholeNumberText(int value) {
    return QString::fromStdString(NumberText(value, 1, 0));
}
} // namespace

void DrawCentredText(Canvas& canvas, int x, int y, const QString& text) {
    const int w = canvas.TextWidth(text), h = canvas.TextHeight(text);
    canvas.TextOut(x + 20 - w / 2, y + 20 - h / 2, text);
}

void PaintKnightSquare(Canvas& canvas, const BoardOrigin& origin, int c, int r, int boardCols,
                       const QImage& texture) {
    if (KnightSquareIsLight(c, r, boardCols))
        canvas.setBrushColor(Qt::white);
    else
        canvas.setBrushPicture(texture);
    const int x = SquareX(origin, c), y = SquareY(origin, r);
    canvas.Rectangle(x, y, x + SquareSize + 1, y + SquareSize + 1);
}

void PaintKnightBoard(Canvas& canvas, int width, int height, const BoardView& view) {
    const int cols = view.boardCols, rows = view.boardRows;
    const BoardOrigin origin = BoardOriginFor(width, height, cols, rows);

    canvas.setBrushPicture(*view.texture);
    canvas.setPenColor(Qt::black);
    canvas.setPenWidth(2);
    canvas.Rectangle(origin.boardLeft, origin.boardTop, origin.boardLeft + SquareSize * cols + 2,
                     origin.boardTop + SquareSize * rows + 2);

    canvas.setPenWidth(1);
    canvas.setBrushColor(Qt::white);
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j)
            if (KnightSquareIsLight(i, j, cols)) {
                const int x = SquareX(origin, i), y = SquareY(origin, j);
                canvas.Rectangle(x, y, x + SquareSize + 1, y + SquareSize + 1);
            }

    canvas.setBrushStyle(Canvas::BrushStyle::Clear);
    for (int i = 0; i < cols; ++i)
        canvas.TextOut(SquareX(origin, i) + 15, SquareY(origin, rows) + 5, QString(QChar(65 + i)));
    for (int j = 0; j < rows; ++j)
        canvas.TextOut(origin.boardLeft - 20, SquareY(origin, j) + 12, QString::number(rows - j));

    if (view.playing) {
        const Cells& cells = *view.cells;
        canvas.setFontBold(true);
        canvas.setFontSize(11);
        for (int i = 0; i < cols; ++i)
            for (int j = 0; j < rows; ++j) {
                const int v = cells[i + 1][j + 1];
                const int x = SquareX(origin, i), y = SquareY(origin, j);
                if (v == -1) {
                    canvas.setBrushColor(Red);
                    canvas.Ellipse(x + 4, y + 4, x + 37, y + 37);
                    canvas.setBrushStyle(Canvas::BrushStyle::Clear);
                    if (view.heuristic) {
                        canvas.setFontColor(Yellow);
                        DrawCentredText(
                            canvas, x, y,
                            WholeNumberText(knight::OnwardCount(cells, cols, rows, i + 1, j + 1)));
                        canvas.setFontColor(Qt::black);
                    }
                } else if (v > 0) {
                    DrawCentredText(canvas, x, y, WholeNumberText(v));
                }
            }
    }
    canvas.setFontBold(false);
    canvas.setBrushStyle(Canvas::BrushStyle::Solid);
}
