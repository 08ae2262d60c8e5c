#include "board/TourDisplay.h"

#include "board/BoardText.h"
#include "board/Geometry.h"
#include "board/KnightBoard.h"
#include "util/NumberText.h"

namespace {

BoardOrigin OriginOf(const knight::TourRun& run) {
    return {run.boardLeft, run.boardTop};
}

// A text centred on the square (col, row), both counted from 1.
void SquareLabel(Canvas& canvas, const knight::TourRun& run, knight::TourPos pos,
                 const QString& text) {
    const BoardOrigin o = OriginOf(run);
    DrawCentredText(canvas, SquareX(o, pos.col - 1), SquareY(o, pos.row - 1), text);
}

} // namespace

void PrepareTourCanvas(Canvas& canvas) {
    canvas.setFontBold(true);
    canvas.setFontSize(11);
}

void AnimateEntry(Canvas& canvas, knight::TourRun& run, knight::TourPos pos, int boardCols,
                  const QImage& texture) {
    const int d = run.depth;
    const bool numbered = !run.backtracked && d > 1;
    const BoardOrigin o = OriginOf(run);

    PaintKnightSquare(canvas, o, run.prevPos.col - 1, run.prevPos.row - 1, boardCols, texture);
    canvas.setBrushStyle(Canvas::BrushStyle::Clear);
    if (numbered) SquareLabel(canvas, run, run.prevPos, WholeNumberText(d - 1));
    run.prevPos = pos;
    PaintKnightSquare(canvas, o, pos.col - 1, pos.row - 1, boardCols, texture);
    canvas.setBrushStyle(Canvas::BrushStyle::Clear);
    if (numbered) SquareLabel(canvas, run, pos, WholeNumberText(d));
    canvas.setBrushStyle(Canvas::BrushStyle::Solid);
}

void DrawTourStats(Canvas& canvas, const knight::TourRun& run, uint32_t now) {
    canvas.setBrushColor(Qt::white);
    const uint32_t elapsed = now - run.runTick;
    canvas.TextOut(10, 10,
                   QStringLiteral("Zeit: ") +
                       QString::fromStdString(NumberText(elapsed / 1000.0, 1, 2)) +
                       QStringLiteral(" s"));
    canvas.TextOut(210, 10, QStringLiteral("Schritte: ") + QString::number(run.steps));
    canvas.TextOut(410, 10, QStringLiteral("Tiefe: ") + QString::number(run.depth));
}

void DrawTourResult(Canvas& canvas, const knight::TourRun& run) {
    canvas.setBrushStyle(Canvas::BrushStyle::Clear);
    for (int col = 1; col <= run.tourCols; ++col)
        for (int row = 1; row <= run.tourRows; ++row)
            SquareLabel(canvas, run, knight::TourPos(col, row),
                        run.found ? WholeNumberText(run.moveNumberAt(col, row))
                                  : QStringLiteral("-X-"));
    canvas.setBrushStyle(Canvas::BrushStyle::Solid);
}
