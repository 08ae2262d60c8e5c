// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/QueensBoard.h"

#include "board/BoardColours.h"
#include "board/BoardText.h"
#include "queens/Conflicts.h"

void paintQueensSquare(Canvas& canvas, const BoardOrigin& origin, Square sq, int n) {
    canvas.setBrushColor(squareIsLight(sq, n) ? QColor(Qt::white) : Silver);
    const SquareBox box = squareRect(origin, sq);
    canvas.rectangle(box.left, box.top, box.right, box.bottom);
}

void drawQueenToken(Canvas& canvas, const BoardOrigin& origin, Square sq, int n,
                    const ScalablePicture& tokenSilver, const ScalablePicture& tokenWhite) {
    canvas.drawPicture(squareLeft(origin, sq) + TokenOffset, squareTop(origin, sq) + TokenOffset,
                       squareIsLight(sq, n) ? tokenWhite : tokenSilver);
}

void paintQueensBoard(Canvas& canvas, int width, int height, const BoardView& view) {
    const int n = view.boardCols;
    const BoardOrigin origin = boardOriginFor(width, height, n, n);
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            paintQueensSquare(canvas, origin, Square(c, r), n);

    drawBoardLabels(canvas, origin, n, n);

    if (!view.queens) return;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (view.queens->has(Square(c, r)))
                drawQueenToken(canvas, origin, Square(c, r), n, *view.tokenSilver,
                               *view.tokenWhite);
    markConflicts(canvas, origin, view);
}

void markConflicts(Canvas& canvas, const BoardOrigin& origin, const BoardView& view) {
    canvas.setPenWidth(2);
    canvas.setPenColor(Red);
    for (const Square sq : queens::conflictCrosses(*view.queens, view.boardCols, view.superQueens))
        drawCross(canvas, origin, sq);
    canvas.setPenWidth(1);
    canvas.setPenColor(Qt::black);
}

void drawCross(Canvas& canvas, const BoardOrigin& origin, Square sq) {
    const int x = squareLeft(origin, sq), y = squareTop(origin, sq);
    canvas.line(x + 4, y + 4, x + 36, y + 36);
    canvas.line(x + 36, y + 4, x + 4, y + 36);
}
