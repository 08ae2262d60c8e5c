// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/QueensBoard.h"

#include "board/BoardColours.h"
#include "board/BoardText.h"
#include "queens/Conflicts.h"

void PaintQueensSquare(Canvas& canvas, const BoardOrigin& origin, Square sq, int n) {
    canvas.setBrushColor(SquareIsLight(sq, n) ? QColor(Qt::white) : Silver);
    const SquareBox box = SquareRect(origin, sq);
    canvas.rectangle(box.left, box.top, box.right, box.bottom);
}

void DrawQueenToken(Canvas& canvas, const BoardOrigin& origin, Square sq, int n,
                    const ScalablePicture& tokenSilver, const ScalablePicture& tokenWhite) {
    canvas.drawPicture(SquareLeft(origin, sq) + TokenOffset, SquareTop(origin, sq) + TokenOffset,
                       SquareIsLight(sq, n) ? tokenWhite : tokenSilver);
}

void PaintQueensBoard(Canvas& canvas, int width, int height, const BoardView& view) {
    const int n = view.boardCols;
    const BoardOrigin origin = BoardOriginFor(width, height, n, n);
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            PaintQueensSquare(canvas, origin, Square(c, r), n);

    DrawBoardLabels(canvas, origin, n, n);

    if (!view.playing) return;
    const Cells& cells = *view.cells;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (cells[c][r] == QueenCell)
                DrawQueenToken(canvas, origin, Square(c, r), n, *view.tokenSilver,
                               *view.tokenWhite);
    MarkConflicts(canvas, origin, view);
}

void MarkConflicts(Canvas& canvas, const BoardOrigin& origin, const BoardView& view) {
    canvas.setPenWidth(2);
    canvas.setPenColor(Red);
    for (const Square sq : queens::ConflictCrosses(*view.cells, view.boardCols, view.superQueens))
        DrawCross(canvas, origin, sq);
    canvas.setPenWidth(1);
    canvas.setPenColor(Qt::black);
}

void DrawCross(Canvas& canvas, const BoardOrigin& origin, Square sq) {
    const int x = SquareLeft(origin, sq), y = SquareTop(origin, sq);
    canvas.line(x + 4, y + 4, x + 36, y + 36);
    canvas.line(x + 36, y + 4, x + 4, y + 36);
}
