#include "board/KnightBoard.h"

#include "board/BoardColours.h"
#include "board/BoardText.h"
#include "knight/PathPuzzle.h"

void PaintKnightSquare(Canvas& canvas, const BoardOrigin& origin, int c, int r, int boardCols,
                       const QImage& texture) {
    if (SquareIsLight(c, r, boardCols))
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
            if (SquareIsLight(i, j, cols)) {
                const int x = SquareX(origin, i), y = SquareY(origin, j);
                canvas.Rectangle(x, y, x + SquareSize + 1, y + SquareSize + 1);
            }

    DrawBoardLabels(canvas, origin, cols, rows);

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
