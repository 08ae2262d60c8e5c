// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/QueensRunHost.h"

#include "board/BoardView.h"
#include "board/QueensBoard.h"
#include "board/SearchMarks.h"
#include "queens/Attack.h"
#include "util/NumberText.h"
#include "util/Ticks.h"
#include "widgets/BoardSurface.h"
#include "window/BoardAccessible.h"
#include "window/ModeHost.h"
#include "window/QueensMode.h"
#include "window/SearchTexts.h"
#include "window/Tempo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <algorithm>

QueensRunHost::QueensRunHost(ModeHost& host, const ModeTools& tools, const QueensControls& ui,
                             const BoardOrigin& origin, int n, bool superQueens,
                             std::array<uint32_t, queens::MaxBoardSize>& tokens)
    : m_host(host), m_ui(ui), m_board(tools.board), m_canvas(m_board.canvas()),
      m_images(tools.images), m_tempo(tools.tempo), m_origin(origin), m_n(n),
      m_superQueens(superQueens), m_tokens(tokens) {}

uint32_t QueensRunHost::ticks() {
    return monotonicMs();
}

bool QueensRunHost::yieldStopped() {
    if (eventsDue()) {
        drawPending();
        if (m_traceDirty) showTrace();
        QCoreApplication::processEvents();
    }
    return m_host.state().stopAsked();
}

bool QueensRunHost::animationOn() {
    return m_ui.animationCheck->isChecked();
}

bool QueensRunHost::tableOn() {
    return m_ui.tableCheck->isChecked();
}

void QueensRunHost::drawPlacement(const uint32_t* placed, const uint32_t* shown, int from, int n) {
    if (m_tempo.paced() && !m_host.state().stopAsked()) [[unlikely]] {
        drawSteps(placed, shown, from, n);
        return;
    }
    for (int r = from; r < n; ++r) {
        const uint32_t changed = placed[r] != shown[r] ? ~0u : 0u;
        const uint32_t erased = shown[r] & changed, drawn = placed[r] & changed;
        m_plain[r] = (m_plain[r] | erased) & ~drawn;
        m_token[r] = (m_token[r] & ~erased) | drawn;
    }
    m_pendingFrom = std::min(m_pendingFrom, from);
    if (m_frameClock.due()) flush();
}

bool QueensRunHost::traced() {
    m_traced = m_tempo.paced() && animationOn();
    return m_traced;
}

void QueensRunHost::finish() {
    if (!m_traced) {
        flush();
        return;
    }
    m_finished = true;
    m_tried.reset();
    if (!animationOn()) {
        // The tokens stay as the animation left them; only the marks go.
        if (m_marksShown) {
            m_trace = m_tokens;
            showTrace();
        }
        return;
    }
    if (!m_host.state().stopAsked()) m_trace = m_lastFound;
    showTrace();
}

void QueensRunHost::flush() {
    if (!drawPending()) return;
    m_board.present();
}

void QueensRunHost::counted(int32_t solutionCount) {
    m_count = solutionCount;
    if (m_tempo.paced() && m_countClock.due()) showProgress();
}

void QueensRunHost::showProgress() {
    m_countClock.mark();
    const QString progress =
        SearchTexts::withProgress(m_reason, QueensMode::tr("Belegungen bisher: %1.").arg(m_count));
    if (progress == m_shownProgress) return;
    m_shownProgress = progress;
    m_host.showRunProgress(progress);
}

void QueensRunHost::progress(int32_t solutionCount, uint32_t elapsedMs) {
    const uint32_t hundredths = elapsedMs / 10;
    m_ui.timeLabel->setText(
        QueensMode::tr("%1 s").arg(QString::fromStdString(numberText(hundredths / 100.0, 1, 1))));
    m_ui.timeLabel->adjustSize();
    m_ui.placementCount->setText(QString::number(solutionCount));
    m_ui.placementCount->adjustSize();
}

void QueensRunHost::drawSteps(const uint32_t* placed, const uint32_t* shown, int from, int n) {
    flush();
    const RunState& run = m_host.state().run;
    const auto show = [&](Square sq, bool queen) {
        m_reason = queen ? SearchTexts::queenSet(sq, m_n) : SearchTexts::queenTaken(sq, m_n);
        m_board.present();
        announcePosition(&m_board);
        showProgress();
        m_tempo.afterStep(sq, queen, run);
    };
    for (int r = from; r < n; ++r) {
        if (placed[r] == shown[r]) continue;
        if (shown[r] != 0) {
            const Square taken = queens::squareOfRowBit(shown[r], r);
            paintQueensSquare(m_canvas, m_origin, taken, m_n);
            m_tokens[r] &= ~shown[r];
            show(taken, false);
        }
        const Square put = queens::squareOfRowBit(placed[r], r);
        drawQueenToken(m_canvas, m_origin, put, m_n, m_images.tokenSilver, m_images.tokenWhite);
        m_tokens[r] |= placed[r];
        show(put, true);
    }
}

bool QueensRunHost::traceStep(Square sq, bool placed) {
    const RunState& run = m_host.state().run;
    if (m_host.state().stopAsked()) return true;
    const int r = sq.row - 1;
    const uint32_t bit = 1u << (sq.col - 1);
    m_trace[r] = placed ? m_trace[r] | bit : m_trace[r] & ~bit;
    if (placed && sq.row == m_n) m_lastFound = m_trace;
    if (!animationOn()) return false;
    m_traceDirty = true;
    if (!m_tempo.paced()) {
        if (m_frameClock.due()) showTrace();
        return false;
    }
    m_reason = placed ? SearchTexts::queenSet(sq, m_n) : SearchTexts::queenTaken(sq, m_n);
    m_tried = placed ? std::optional<Square>(sq) : std::nullopt;
    showTrace();
    announcePosition(&m_board);
    showProgress();
    m_tempo.afterStep(sq, placed, run);
    return m_host.state().stopAsked();
}

bool QueensRunHost::squareAttacked(Square sq, Square by, queens::Threat threat) {
    if (m_host.state().stopAsked()) return true;
    if (!m_tempo.paced() || !animationOn()) return false;
    return explain(SearchTexts::attacked(sq, by, threat, m_n), sq);
}

bool QueensRunHost::rowExhausted(int row, bool hadFree) {
    if (m_host.state().stopAsked()) return true;
    if (!m_tempo.paced() || !animationOn()) return false;
    return explain(SearchTexts::rowExhausted(row, hadFree, m_n), std::nullopt);
}

bool QueensRunHost::explain(const QString& reason, std::optional<Square> tried) {
    m_reason = reason;
    m_tried = tried;
    showTrace();
    showProgress();
    m_tempo.afterExplanation(m_host.state().run);
    return m_host.state().stopAsked();
}

void QueensRunHost::showTrace() {
    m_frameClock.mark();
    m_traceDirty = false;
    const bool marks = m_tempo.paced() && !m_finished;
    if (marks || m_marksShown) {
        paintTrace(marks);
        m_board.present();
        return;
    }
    {
        const BoardSurface::PresentationHold hold(m_board);
        for (int r = 0; r < m_n; ++r) {
            for (uint32_t bits = m_tokens[r] & ~m_trace[r]; bits; bits &= bits - 1)
                paintQueensSquare(m_canvas, m_origin, queens::squareOfRowBit(bits, r), m_n);
            for (uint32_t bits = m_trace[r] & ~m_tokens[r]; bits; bits &= bits - 1)
                drawQueenToken(m_canvas, m_origin, queens::squareOfRowBit(bits, r), m_n,
                               m_images.tokenSilver, m_images.tokenWhite);
            m_tokens[r] = m_trace[r];
        }
    }
    m_board.present();
}

void QueensRunHost::paintTrace(bool marks) {
    const BoardSurface::PresentationHold hold(m_board);
    int filled = 0; // the rows from the top that hold a queen
    while (filled < m_n && m_trace[size_t(filled)] != 0)
        ++filled;
    for (int r = 0; r < m_n; ++r) {
        for (int c = 1; c <= m_n; ++c) {
            const Square sq(c, r + 1);
            const bool queen = (m_trace[size_t(r)] >> (c - 1) & 1) != 0;
            if (marks && r >= filled && queens::attackOn(m_trace.data(), sq, m_superQueens))
                paintAttackedSquare(m_canvas, m_origin, sq, m_n);
            else
                paintQueensSquare(m_canvas, m_origin, sq, m_n);
            if (queen)
                drawQueenToken(m_canvas, m_origin, sq, m_n, m_images.tokenSilver,
                               m_images.tokenWhite);
        }
        m_tokens[size_t(r)] = m_trace[size_t(r)];
    }
    if (marks && m_tried) drawTriedFrame(m_canvas, m_origin, *m_tried);
    m_marksShown = marks;
}

bool QueensRunHost::drawPending() {
    m_frameClock.mark();
    if (m_pendingFrom == NothingPending) return false;
    const BoardSurface::PresentationHold hold(m_board);
    for (int r = m_pendingFrom; r < m_n; ++r) {
        for (uint32_t bits = m_plain[r]; bits; bits &= bits - 1)
            paintQueensSquare(m_canvas, m_origin, queens::squareOfRowBit(bits, r), m_n);
        for (uint32_t bits = m_token[r]; bits; bits &= bits - 1)
            drawQueenToken(m_canvas, m_origin, queens::squareOfRowBit(bits, r), m_n,
                           m_images.tokenSilver, m_images.tokenWhite);
        m_tokens[r] = (m_tokens[r] & ~m_plain[r]) | m_token[r];
        m_plain[r] = m_token[r] = 0;
    }
    m_pendingFrom = NothingPending;
    return true;
}
