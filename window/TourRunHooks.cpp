// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TourRunHooks.h"

#include "board/SearchMarks.h"
#include "util/Ticks.h"
#include "widgets/BoardSurface.h"
#include "window/BoardAccessible.h"
#include "window/ModeHost.h"
#include "window/SearchTexts.h"
#include "window/Tempo.h"
#include "window/TourMode.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <span>

TourRunHooks::TourRunHooks(ModeHost& host, const ModeTools& tools, const TourControls& ui,
                           TourDisplay& display)
    : m_host(host), m_board(tools.board), m_ui(ui), m_display(display), m_animation(display),
      m_abort(TourMode::tr("Abbruch")), m_animationOn(!ui.noAnimationCheck->isChecked()),
      m_tempo(tools.tempo) {
    // "ohne Animation" can only change while events are processed; follow it there instead of
    // asking the box at every square.
    m_connection = QObject::connect(ui.noAnimationCheck, &QCheckBox::toggled,
                                    [this](bool checked) { m_animationOn = !checked; });
}

TourRunHooks::~TourRunHooks() {
    QObject::disconnect(m_connection);
}

uint32_t TourRunHooks::ticks() {
    return monotonicMs();
}

void TourRunHooks::enterSquare() {
    // Once is enough: only a stop request sets the caption back, and after it the search enters
    // no square any more.
    if (m_captionShown) return;
    m_ui.startButton->setText(m_abort);
    m_captionShown = true;
}

void TourRunHooks::animateEntry(const knight::TourRun& run, knight::TourPos pos) {
    if (m_tempo.paced() && !m_host.state().stopAsked()) [[unlikely]] {
        enterSteps(run, pos);
        return;
    }
    // The tempo has become the fastest: the last step's marks go with the next frame.
    if (!m_marks.empty()) [[unlikely]]
        clearMarks();
    m_animation.noteEntry(run, pos);
    if (m_frameClock.due()) showFrame();
}

void TourRunHooks::processMessages() {
    if (!eventsDue()) return;
    drawPending();
    m_frameClock.mark(); // the platform shows it now
    QCoreApplication::processEvents();
}

bool TourRunHooks::stopRequested() {
    return m_host.state().stopAsked();
}

void TourRunHooks::drawStats(const knight::TourRun& run) {
    // Squares drawn after the line would cover it where it reaches onto the board; elsewhere the
    // order does not matter, and the line comes too often to draw the squares for it.
    if (m_animation.pending() && m_display.tourStatsOverlapBoard()) drawPending();
    m_display.drawTourStats(run, monotonicMs());
}

void TourRunHooks::showFrame() {
    m_frameClock.mark();
    if (drawPending()) m_board.present();
}

void TourRunHooks::enterSteps(const knight::TourRun& run, knight::TourPos pos) {
    showFrame();
    const size_t depth = run.depth; // pos is on the path as square depth
    if (m_shownPath.size() + 1 < depth) {
        // The tempo changed during the run: the path so far as the run holds it.
        m_shownPath.assign(depth - 1, pos);
        for (int c = 1; c <= run.tourCols; ++c)
            for (int r = 1; r <= run.tourRows; ++r)
                if (const int k = run.moveNumberAt(c, r); k > 0 && size_t(k) < depth)
                    m_shownPath[size_t(k - 1)] = knight::TourPos(c, r);
    }
    const RunState& runState = m_host.state().run;
    const int rows = run.tourRows;
    clearMarks();
    while (m_shownPath.size() + 1 > depth) {
        const knight::TourPos back = m_shownPath.back();
        m_shownPath.pop_back();
        m_animation.noteStep(back, 0);
        showStep(back, false, runState, SearchTexts::takenBack(back, rows));
    }
    m_shownPath.push_back(pos);
    m_animation.noteStep(pos, static_cast<int>(depth));
    // Where the knight may go on, in the heuristic's order: fewest onward moves first.
    const knight::OrderedMoves next = knight::orderMoves(run, pos);
    std::vector<SearchTexts::Candidate> candidates;
    for (int k = 0; k < next.count; ++k) {
        const knight::TourPos sq = next.squares[size_t(k)];
        candidates.push_back({sq, run.degree(sq)});
        m_marks.push_back({sq, run.degree(sq)});
    }
    showStep(pos, true, runState,
             SearchTexts::entered(static_cast<int>(depth), pos, candidates, rows));
}

void TourRunHooks::showStep(knight::TourPos pos, bool entered, const RunState& run,
                            const QString& reason) {
    showFrame();
    drawMarks();
    announcePosition(&m_board);
    m_host.showRunProgress(reason);
    m_tempo.afterStep(pos, entered, run);
}

bool TourRunHooks::traced() {
    return m_tempo.paced() && m_animationOn;
}

void TourRunHooks::branchCut(const knight::TourRun& run, knight::TourPos /*pos*/,
                             const knight::BranchCut& cut) {
    if (!m_tempo.paced() || !m_animationOn || m_host.state().stopAsked()) return;
    clearMarks();
    const int rows = run.tourRows;
    const std::span<const knight::TourPos> named(cut.squares.data(), size_t(cut.count));
    const QString reason = cut.kind == knight::BranchCut::Unreachable
                               ? SearchTexts::unreachable(named.front(), rows)
                               : SearchTexts::tooManyEnds(named.first<3>(), rows);
    for (const knight::TourPos sq : named)
        m_marks.push_back({sq, -1});
    showFrame();
    drawMarks();
    m_host.showRunProgress(reason);
    m_tempo.afterExplanation(m_host.state().run);
}

void TourRunHooks::drawMarks() {
    if (m_marks.empty()) return;
    {
        const BoardSurface::PresentationHold hold(m_board);
        Canvas& canvas = m_display.canvas();
        for (const Mark& mark : m_marks) {
            if (mark.onward < 0)
                drawTriedFrame(canvas, m_display.origin(), mark.square);
            else
                drawCandidateMark(canvas, m_display.origin(), mark.square, mark.onward);
        }
    }
    m_board.present();
}

void TourRunHooks::clearMarks() {
    for (const Mark& mark : m_marks)
        m_animation.redraw(mark.square);
    m_marks.clear();
}

bool TourRunHooks::drawPending() {
    if (!m_animation.pending()) return false;
    const BoardSurface::PresentationHold hold(m_board);
    m_animation.draw();
    return true;
}
