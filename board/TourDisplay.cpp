#include "board/TourDisplay.h"

#include "board/BoardText.h"
#include "board/Geometry.h"
#include "board/KnightBoard.h"
#include "util/NumberText.h"

namespace {

constexpr int StatsTop = 10; // the statistics line's texts start this far from the top

BoardOrigin OriginOf(const knight::TourRun& run) {
    return {run.boardLeft, run.boardTop};
}

// A text centred on the square (col, row), both counted from 1.
void SquareLabel(Canvas& canvas, const knight::TourRun& run, knight::TourPos pos,
                 const QString& text) {
    const BoardOrigin o = OriginOf(run);
    DrawCentredText(canvas, SquareLeft(o, pos), SquareTop(o, pos), text);
}

} // namespace

void PrepareTourCanvas(Canvas& canvas) {
    canvas.setFontBold(true);
    canvas.setFontSize(11);
}

TourAnimation::TourAnimation(Canvas& canvas, int boardCols, const QImage& texture)
    : m_canvas(canvas), m_boardCols(boardCols), m_texture(texture) {}

void TourAnimation::note(knight::TourPos pos, int number) {
    const int i = knight::GridIndex(pos.col, pos.row);
    m_number[i] = static_cast<int16_t>(number);
    if (m_noted[i]) return;
    m_noted[i] = true;
    m_squares[m_count++] = pos;
}

void TourAnimation::noteEntry(knight::TourRun& run, knight::TourPos pos) {
    const int d = run.depth;
    const bool numbered = !run.backtracked && d > 1;
    note(run.prevPos, numbered ? d - 1 : 0);
    run.prevPos = pos;
    note(pos, numbered ? d : 0);
}

void TourAnimation::draw(const knight::TourRun& run) {
    if (m_count == 0) return;
    const BoardOrigin o = OriginOf(run);
    for (int k = 0; k < m_count; ++k) {
        const knight::TourPos pos = m_squares[k];
        const int i = knight::GridIndex(pos.col, pos.row);
        PaintKnightSquare(m_canvas, o, pos, m_boardCols, m_texture);
        if (m_number[i] != 0) {
            m_canvas.setBrushStyle(Canvas::BrushStyle::Clear);
            SquareLabel(m_canvas, run, pos, WholeNumberText(m_number[i]));
        }
        m_noted[i] = false;
    }
    m_canvas.setBrushStyle(Canvas::BrushStyle::Solid);
    m_count = 0;
}

void DrawTourStats(Canvas& canvas, const knight::TourRun& run, uint32_t now) {
    canvas.setBrushColor(Qt::white);
    const uint32_t elapsed = now - run.runTick;
    canvas.TextOut(10, StatsTop,
                   QStringLiteral("Zeit: ") +
                       QString::fromStdString(NumberText(elapsed / 1000.0, 1, 2)) +
                       QStringLiteral(" s"));
    canvas.TextOut(210, StatsTop, QStringLiteral("Schritte: ") + QString::number(run.steps));
    canvas.TextOut(410, StatsTop, QStringLiteral("Tiefe: ") + QString::number(run.depth));
}

bool TourStatsOverlapBoard(Canvas& canvas, const knight::TourRun& run) {
    return run.boardTop < StatsTop + canvas.TextHeight(QString());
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
