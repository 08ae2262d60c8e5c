#include "board/QueensBoard.h"

#include "board/BoardColours.h"
#include "board/BoardText.h"
#include "queens/Conflicts.h"

void PaintQueensSquare(Canvas& canvas, const BoardOrigin& origin, int c, int r, int n) {
    canvas.setBrushColor(SquareIsLight(c, r, n) ? QColor(Qt::white) : Silver);
    const int x = SquareX(origin, c), y = SquareY(origin, r);
    canvas.Rectangle(x, y, x + SquareSize + 1, y + SquareSize + 1);
}

void DrawQueenToken(Canvas& canvas, const BoardOrigin& origin, int c, int r, int n,
                    const QImage& tokenSilver, const QImage& tokenWhite) {
    canvas.Draw(SquareX(origin, c) + TokenOffset, SquareY(origin, r) + TokenOffset,
                SquareIsLight(c, r, n) ? tokenWhite : tokenSilver);
}

void PaintQueensBoard(Canvas& canvas, int width, int height, const BoardView& view) {
    const int n = view.boardCols;
    const BoardOrigin origin = BoardOriginFor(width, height, n, n);
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r)
            PaintQueensSquare(canvas, origin, c, r, n);

    DrawBoardLabels(canvas, origin, n, n);

    if (!view.playing) return;
    const Cells& cells = *view.cells;
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r)
            if (cells[c + 1][r + 1] == 1)
                DrawQueenToken(canvas, origin, c, r, n, *view.tokenSilver, *view.tokenWhite);
    MarkConflicts(canvas, origin, view);
}

void MarkConflicts(Canvas& canvas, const BoardOrigin& origin, const BoardView& view) {
    canvas.setPenWidth(2);
    canvas.setPenColor(Red);
    for (const auto& square :
         queens::ConflictCrosses(*view.cells, view.boardCols, view.superQueens))
        DrawCross(canvas, origin, square.c, square.r);
    canvas.setPenWidth(1);
    canvas.setPenColor(Qt::black);
}

void DrawCross(Canvas& canvas, const BoardOrigin& origin, int column, int row) {
    const int x = SquareX(origin, column), y = SquareY(origin, row);
    canvas.Line(x + 4, y + 4, x + 36, y + 36);
    canvas.Line(x + 36, y + 4, x + 4, y + 36);
}
