// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardPicture.h"

#include "board/BoardText.h"
#include "board/KnightBoard.h"
#include "board/QueensBoard.h"
#include "board/TourDisplay.h"
#include "util/Ticks.h"

void prepareBoardCanvas(Canvas& canvas) {
    canvas.setFontName(QStringLiteral("Verdana"));
    canvas.setFontSize(10);
}

void paintQueensArea(Canvas& canvas, int width, int height, const BoardView& view) {
    prepareBoardCanvas(canvas);
    paintQueensBoard(canvas, width, height, view);
}

void paintKnightArea(Canvas& canvas, int width, int height, const BoardView& view) {
    prepareBoardCanvas(canvas);
    paintKnightBoard(canvas, width, height, view);
}

void drawPlacement(Canvas& canvas, const BoardOrigin& origin, int n,
                   const queens::Placement& placement, const ScalablePicture& tokenSilver,
                   const ScalablePicture& tokenWhite) {
    for (const Square sq : placement.squaresOn(n))
        drawQueenToken(canvas, origin, sq, n, tokenSilver, tokenWhite);
}

void drawTourOutcome(TourDisplay& display, const knight::TourRun& run, bool gapSearch) {
    drawTourOutcome(display, run, gapSearch, monotonicMs());
}

void drawTourOutcome(TourDisplay& display, const knight::TourRun& run, bool gapSearch,
                     uint32_t now) {
    display.drawTourResult(run);
    if (gapSearch) display.drawTourStats(run, now);
    display.canvas().setFontBold(false);
}

void paintReplayedPlacement(Canvas& canvas, int width, int height, const BoardView& view,
                            const queens::Placement& placement) {
    paintQueensArea(canvas, width, height, view);
    const int n = view.boardCols;
    drawPlacement(canvas, boardOriginFor(width, height, n, n), n, placement, *view.tokenSilver,
                  *view.tokenWhite);
}

void paintTourAfterRun(Canvas& canvas, int width, int height, const BoardView& view,
                       const knight::TourRun& run, bool gapSearch, uint32_t runTick) {
    const int cols = view.boardCols, rows = view.boardRows;
    paintKnightArea(canvas, width, height, view);
    prepareTourCanvas(canvas);
    TourDisplay display(canvas, boardOriginFor(width, height, cols, rows), cols, *view.texture,
                        runTick);
    drawTourOutcome(display, run, gapSearch);
}

QRect labelledBoardRect(int width, int height, int cols, int rows) {
    constexpr int margin = 10;
    constexpr int outlineWidth = 2; // the knight board's outline reaches this far beyond it
    QImage scratch(1, 1, QImage::Format_RGB32);
    Canvas measure(&scratch);
    prepareBoardCanvas(measure);
    const int letterHeight = measure.textHeight(QStringLiteral("A"));
    const BoardOrigin o = boardOriginFor(width, height, cols, rows);
    const QPoint topLeft(o.boardLeft - RowNumbersLeft - margin, o.boardTop - outlineWidth - margin);
    const QPoint bottomRight(squareX(o, cols) + outlineWidth + margin,
                             squareY(o, rows) + LettersBelow + letterHeight + margin);
    return QRect(topLeft, bottomRight).intersected(QRect(0, 0, width, height));
}
