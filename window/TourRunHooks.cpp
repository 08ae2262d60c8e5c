// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TourRunHooks.h"

#include "util/Ticks.h"
#include "widgets/BoardSurface.h"
#include "window/BoardAccessible.h"
#include "window/ModeHost.h"
#include "window/Tempo.h"
#include "window/TourMode.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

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
    while (m_shownPath.size() + 1 > depth) {
        const knight::TourPos back = m_shownPath.back();
        m_shownPath.pop_back();
        m_animation.noteStep(back, 0);
        showStep(back, false, runState);
    }
    m_shownPath.push_back(pos);
    m_animation.noteStep(pos, static_cast<int>(depth));
    showStep(pos, true, runState);
}

void TourRunHooks::showStep(knight::TourPos pos, bool entered, const RunState& run) {
    showFrame();
    announcePosition(&m_board);
    m_tempo.afterStep(pos, entered, run);
}

bool TourRunHooks::drawPending() {
    if (!m_animation.pending()) return false;
    const BoardSurface::PresentationHold hold(m_board);
    m_animation.draw();
    return true;
}
