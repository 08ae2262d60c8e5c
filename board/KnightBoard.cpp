// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/KnightBoard.h"

#include "board/BoardColours.h"
#include "board/BoardText.h"
#include "knight/PathPuzzle.h"

void PaintKnightSquare(Canvas& canvas, const BoardOrigin& origin, Square sq, int boardCols,
                       const QImage& texture) {
    if (SquareIsLight(sq, boardCols))
        canvas.setBrushColor(Qt::white);
    else
        canvas.setBrushPicture(texture);
    const SquareBox box = SquareRect(origin, sq);
    canvas.rectangle(box.left, box.top, box.right, box.bottom);
}

void PaintKnightBoard(Canvas& canvas, int width, int height, const BoardView& view) {
    const int cols = view.boardCols, rows = view.boardRows;
    const BoardOrigin origin = BoardOriginFor(width, height, cols, rows);

    canvas.setBrushPicture(*view.texture);
    canvas.setPenColor(Qt::black);
    canvas.setPenWidth(2);
    canvas.rectangle(origin.boardLeft, origin.boardTop, origin.boardLeft + SquareSize * cols + 2,
                     origin.boardTop + SquareSize * rows + 2);

    canvas.setPenWidth(1);
    canvas.setBrushColor(Qt::white);
    for (int c = 1; c <= cols; ++c)
        for (int r = 1; r <= rows; ++r)
            if (SquareIsLight(Square(c, r), cols)) {
                const SquareBox box = SquareRect(origin, Square(c, r));
                canvas.rectangle(box.left, box.top, box.right, box.bottom);
            }

    DrawBoardLabels(canvas, origin, cols, rows);

    if (view.playing) {
        const Cells& cells = *view.cells;
        canvas.setFontBold(true);
        canvas.setFontSize(11);
        for (int c = 1; c <= cols; ++c)
            for (int r = 1; r <= rows; ++r) {
                const Square sq(c, r);
                const int v = CellAt(cells, sq);
                const int x = SquareLeft(origin, sq), y = SquareTop(origin, sq);
                if (v == CandidateCell) {
                    canvas.setBrushColor(Red);
                    canvas.ellipse(x + 4, y + 4, x + 37, y + 37);
                    canvas.setBrushStyle(Canvas::BrushStyle::Clear);
                    if (view.heuristic) {
                        canvas.setFontColor(Yellow);
                        DrawCentredText(
                            canvas, x, y,
                            WholeNumberText(knight::OnwardCount(cells, cols, rows, sq)));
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
