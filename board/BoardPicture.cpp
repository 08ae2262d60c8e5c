// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardPicture.h"

#include "board/BoardText.h"
#include "board/KnightBoard.h"
#include "board/QueensBoard.h"
#include "board/TourDisplay.h"
#include "queens/PlacementText.h"
#include "util/Ticks.h"

void PrepareBoardCanvas(Canvas& canvas) {
    canvas.setFontName(QStringLiteral("Verdana"));
    canvas.setFontSize(10);
}

void PaintQueensArea(Canvas& canvas, int width, int height, const BoardView& view) {
    PrepareBoardCanvas(canvas);
    PaintQueensBoard(canvas, width, height, view);
}

void PaintKnightArea(Canvas& canvas, int width, int height, const BoardView& view) {
    PrepareBoardCanvas(canvas);
    PaintKnightBoard(canvas, width, height, view);
}

void DrawPlacement(Canvas& canvas, const BoardOrigin& origin, int n, const QString& placement,
                   const ScalablePicture& tokenSilver, const ScalablePicture& tokenWhite) {
    for (int r = 0; r < n && r < placement.size(); ++r) {
        const int col = ColumnOfChar(placement.at(r).toLatin1());
        if (col == 0 || col > n) continue;
        DrawQueenToken(canvas, origin, Square(col, r + 1), n, tokenSilver, tokenWhite);
    }
}

void DrawTourOutcome(TourDisplay& display, const knight::TourRun& run, bool gapSearch) {
    display.DrawTourResult(run);
    if (gapSearch) display.DrawTourStats(run, monotonicMs());
    display.canvas().setFontBold(false);
}

void PaintReplayedPlacement(Canvas& canvas, int width, int height, const BoardView& view,
                            const QString& placement) {
    PaintQueensArea(canvas, width, height, view);
    const int n = view.boardCols;
    DrawPlacement(canvas, BoardOriginFor(width, height, n, n), n, placement, *view.tokenSilver,
                  *view.tokenWhite);
}

void PaintTourAfterRun(Canvas& canvas, int width, int height, const BoardView& view,
                       const knight::TourRun& run, bool gapSearch, uint32_t runTick) {
    const int cols = view.boardCols, rows = view.boardRows;
    PaintKnightArea(canvas, width, height, view);
    PrepareTourCanvas(canvas);
    TourDisplay display(canvas, BoardOriginFor(width, height, cols, rows), cols, *view.texture,
                        runTick);
    DrawTourOutcome(display, run, gapSearch);
}

QRect LabelledBoardRect(int width, int height, int cols, int rows) {
    constexpr int Margin = 10;
    constexpr int OutlineWidth = 2; // the knight board's outline reaches this far beyond it
    QImage scratch(1, 1, QImage::Format_RGB32);
    Canvas measure(&scratch);
    PrepareBoardCanvas(measure);
    const int letterHeight = measure.textHeight(QStringLiteral("A"));
    const BoardOrigin o = BoardOriginFor(width, height, cols, rows);
    const QPoint topLeft(o.boardLeft - RowNumbersLeft - Margin, o.boardTop - OutlineWidth - Margin);
    const QPoint bottomRight(SquareX(o, cols) + OutlineWidth + Margin,
                             SquareY(o, rows) + LettersBelow + letterHeight + Margin);
    return QRect(topLeft, bottomRight).intersected(QRect(0, 0, width, height));
}
