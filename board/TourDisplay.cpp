// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/TourDisplay.h"

#include "board/BoardText.h"
#include "board/KnightBoard.h"
#include "util/NumberText.h"

#include <QCoreApplication>

namespace {

constexpr int StatsTop = 10; // the statistics line's texts start this far from the top

} // namespace

void prepareTourCanvas(Canvas& canvas) {
    canvas.setFontBold(true);
    canvas.setFontSize(11);
}

TourDisplay::TourDisplay(Canvas& canvas, const BoardOrigin& origin, int boardCols,
                         const QImage& texture, uint32_t runTick)
    : boardLeft(origin.boardLeft), boardTop(origin.boardTop), boardCols(boardCols),
      runTick(runTick), m_canvas(canvas), m_texture(texture) {}

void TourDisplay::paintSquare(Square sq) {
    paintKnightSquare(m_canvas, origin(), sq, boardCols, m_texture);
}

void TourDisplay::squareLabel(Square sq, const QString& text) {
    const BoardOrigin o = origin();
    drawCentredText(m_canvas, squareLeft(o, sq), squareTop(o, sq), text);
}

void TourDisplay::drawTourStats(const knight::TourRun& run, uint32_t now) {
    m_canvas.setBrushColor(Qt::white);
    m_statsShown = true;
    m_lastStatsTick = now;
    const uint32_t elapsed = now - runTick;
    m_canvas.drawText(10, StatsTop,
                      QCoreApplication::translate("TourDisplay", "Zeit: %1 s")
                          .arg(QString::fromStdString(numberText(elapsed / 1000.0, 1, 2))));
    m_canvas.drawText(210, StatsTop,
                      QCoreApplication::translate("TourDisplay", "Schritte: %1").arg(run.steps));
    m_canvas.drawText(410, StatsTop,
                      QCoreApplication::translate("TourDisplay", "Tiefe: %1").arg(run.depth));
}

bool TourDisplay::tourStatsOverlapBoard() {
    return boardTop < StatsTop + m_canvas.textHeight(QString());
}

void TourDisplay::drawTourResult(const knight::TourRun& run) {
    m_canvas.setBrushStyle(Canvas::BrushStyle::Clear);
    const QString noTour = QCoreApplication::translate("TourDisplay", "-X-");
    for (int col = 1; col <= run.tourCols; ++col)
        for (int row = 1; row <= run.tourRows; ++row)
            squareLabel(Square(col, row),
                        run.found ? wholeNumberText(run.moveNumberAt(col, row)) : noTour);
    m_canvas.setBrushStyle(Canvas::BrushStyle::Solid);
}

TourAnimation::TourAnimation(TourDisplay& display) : m_display(display) {}

void TourAnimation::note(knight::TourPos pos, int number) {
    const int i = knight::gridIndex(pos.col, pos.row);
    m_number[i] = static_cast<int16_t>(number);
    if (m_noted[i]) return;
    m_noted[i] = true;
    m_squares[m_count++] = pos;
}

void TourAnimation::noteEntry(const knight::TourRun& run, knight::TourPos pos) {
    const int d = run.depth;
    const bool numbered = !run.backtracked && d > 1;
    note(m_prevPos, numbered ? d - 1 : 0);
    m_prevPos = pos;
    note(pos, numbered ? d : 0);
}

void TourAnimation::noteStep(knight::TourPos pos, int number) {
    note(pos, number);
    m_prevPos = pos;
}

void TourAnimation::redraw(knight::TourPos pos) {
    const int i = knight::gridIndex(pos.col, pos.row);
    if (!m_noted[i]) note(pos, m_shown[i]);
}

void TourAnimation::draw() {
    if (m_count == 0) return;
    Canvas& canvas = m_display.canvas();
    for (int k = 0; k < m_count; ++k) {
        const knight::TourPos pos = m_squares[k];
        const int i = knight::gridIndex(pos.col, pos.row);
        m_display.paintSquare(pos);
        if (m_number[i] != 0) {
            canvas.setBrushStyle(Canvas::BrushStyle::Clear);
            m_display.squareLabel(pos, wholeNumberText(m_number[i]));
        }
        m_shown[i] = m_number[i];
        m_noted[i] = false;
    }
    canvas.setBrushStyle(Canvas::BrushStyle::Solid);
    m_count = 0;
}

void TourAnimation::drawShown(TourDisplay& display) const {
    display.canvas().setBrushStyle(Canvas::BrushStyle::Clear);
    for (int col = 1; col <= knight::MaxSide; ++col)
        for (int row = 1; row <= knight::MaxSide; ++row)
            if (const int number = m_shown[knight::gridIndex(col, row)]; number != 0)
                display.squareLabel(Square(col, row), wholeNumberText(number));
    display.canvas().setBrushStyle(Canvas::BrushStyle::Solid);
}
