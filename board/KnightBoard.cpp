// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/KnightBoard.h"

#include "board/BoardColours.h"
#include "board/BoardText.h"
#include "knight/PathPuzzle.h"

void paintKnightSquare(Canvas& canvas, const BoardOrigin& origin, Square sq, int boardCols,
                       const QImage& texture) {
    if (squareIsLight(sq, boardCols))
        canvas.setBrushColor(Qt::white);
    else
        canvas.setBrushPicture(texture);
    const SquareBox box = squareRect(origin, sq);
    canvas.rectangle(box.left, box.top, box.right, box.bottom);
}

void paintKnightBoard(Canvas& canvas, int width, int height, const BoardView& view) {
    const int cols = view.boardCols, rows = view.boardRows;
    const BoardOrigin origin = boardOriginFor(width, height, cols, rows);

    canvas.setBrushPicture(*view.texture);
    canvas.setPenColor(Qt::black);
    canvas.setPenWidth(2);
    canvas.rectangle(origin.boardLeft, origin.boardTop, origin.boardLeft + SquareSize * cols + 2,
                     origin.boardTop + SquareSize * rows + 2);

    canvas.setPenWidth(1);
    canvas.setBrushColor(Qt::white);
    for (int c = 1; c <= cols; ++c)
        for (int r = 1; r <= rows; ++r)
            if (squareIsLight(Square(c, r), cols)) {
                const SquareBox box = squareRect(origin, Square(c, r));
                canvas.rectangle(box.left, box.top, box.right, box.bottom);
            }

    drawBoardLabels(canvas, origin, cols, rows);

    if (const knight::PathPuzzle* path = view.path) {
        canvas.setFontBold(true);
        canvas.setFontSize(11);
        for (int c = 1; c <= cols; ++c)
            for (int r = 1; r <= rows; ++r) {
                const Square sq(c, r);
                const int x = squareLeft(origin, sq), y = squareTop(origin, sq);
                if (path->isCandidate(sq)) {
                    canvas.setBrushColor(Red);
                    canvas.ellipse(x + 4, y + 4, x + 37, y + 37);
                    canvas.setBrushStyle(Canvas::BrushStyle::Clear);
                    if (view.heuristic) {
                        canvas.setFontColor(Yellow);
                        drawCentredText(canvas, x, y, wholeNumberText(path->onwardCount(sq)));
                        canvas.setFontColor(Qt::black);
                    }
                } else if (const int move = path->moveAt(sq); move > 0) {
                    drawCentredText(canvas, x, y, wholeNumberText(move));
                }
            }
    }
    canvas.setFontBold(false);
    canvas.setBrushStyle(Canvas::BrushStyle::Solid);
}
