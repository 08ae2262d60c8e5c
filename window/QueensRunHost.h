// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "board/Geometry.h"
#include "queens/QueensSearch.h"
#include "util/Throttle.h"
#include "window/SettingsPanels.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class BoardSurface;
class Canvas;
class ModeHost;
class Tempo;
struct BoardImages;
struct ModeTools;

// Connects a queens run to the window: its yield points, its animation and its progress labels.
//
// The animation redraws a million squares a second on the larger boards, far more than a
// screen shows. So the host notes, per square, what would be drawn on it last (the plain square
// or the token) and puts only that on the board surface about once per screen frame (and shows
// it), before every event processing (where other handlers may draw or look, and where the
// platform shows what is drawn) and at the end of the run. Whenever anything can see the board
// surface it shows exactly what drawing every square at once would show.
class QueensRunHost final : public queens::QueensHost {
public:
    // tokens: per row, where the tokens stand on the surface, kept up to date.
    QueensRunHost(ModeHost& host, const ModeTools& tools, const QueensControls& ui,
                  const BoardOrigin& origin, int n, bool superQueens,
                  std::array<uint32_t, queens::MaxBoardSize>& tokens);

    uint32_t ticks() override;
    bool yieldStopped() override;
    bool animationOn() override;
    bool tableOn() override;
    // The old square of every changed row repainted plain, then its new token drawn, as bits.
    void drawPlacement(const uint32_t* placed, const uint32_t* shown, int from, int n) override;
    // At a slower tempo with "Animation" on, every queen the search tries is a step.
    bool traced() override;
    bool queenPlaced(Square sq) override { return traceStep(sq, true); }
    bool queenRemoved(Square sq) override { return traceStep(sq, false); }
    // At a slower tempo the squares the search passes over and the rows it leaves are steps
    // too, each with its reason in the status line.
    bool squareAttacked(Square sq, Square by, queens::Threat threat) override;
    bool rowExhausted(int row, bool hadFree) override;
    // The count as it rises, for the status line of a run at a slower tempo: shown with every
    // step the run shows, and about once per frame where it shows none (without "Animation").
    bool countsEachPlacement() override { return true; }
    void counted(int32_t solutionCount) override;
    void progress(int32_t solutionCount, uint32_t elapsedMs) override;

    // The run's end: what is pending shown. A traced run that was not stopped has taken every
    // queen away again; it leaves the last placement found on the board, as the fastest does.
    void finish();
    // Puts what is pending on the board surface and shows it.
    void flush();

private:
    static constexpr int NothingPending = queens::MaxBoardSize;

    // The step's reason and the placements found so far into the status line, where they
    // have changed.
    void showProgress();
    // A traced step that places or takes away no queen: shown with its reason and paced.
    bool explain(const QString& reason, std::optional<Square> tried);

    // At a slower tempo: every queen taken away and every queen placed a step of its own, in
    // the order drawing every square at once would take, each shown and followed by its pause.
    // Kept out of drawPlacement(), which runs millions of times a second at the fastest tempo.
    [[gnu::cold, gnu::noinline]] void drawSteps(const uint32_t* placed, const uint32_t* shown,
                                                int from, int n);
    // One queen placed or taken away by a traced run. Paced: drawn, shown, announced and
    // followed by its pause; at the fastest tempo (chosen during the run) drawn about once per
    // screen frame; without "Animation" only noted, and drawn when it is switched on again.
    bool traceStep(Square sq, bool placed);
    // Brings the board surface to the traced run's queens and shows it: at a slower tempo with
    // the squares the queens attack in the rows still to fill tinted and the square tried
    // framed.
    void showTrace();
    // Every square of the board anew, with or without those marks.
    void paintTrace(bool marks);
    // Puts what is pending on the board surface; false when nothing was.
    bool drawPending();

    ModeHost& m_host;
    const QueensControls& m_ui;
    BoardSurface& m_board;
    Canvas& m_canvas;
    const BoardImages& m_images;
    Tempo& m_tempo;
    BoardOrigin m_origin;
    int m_n;
    bool m_superQueens;
    std::array<uint32_t, queens::MaxBoardSize>& m_tokens;
    // Per row (0-based), the columns whose last drawing would be the plain square or the token.
    std::array<uint32_t, queens::MaxBoardSize> m_plain{};
    std::array<uint32_t, queens::MaxBoardSize> m_token{};
    // The first row with something pending (NothingPending: none); the rows above it have
    // nothing pending.
    int m_pendingFrom = NothingPending;
    Throttle m_frameClock{16, FrameMs}; // the clock read every 16 placements
    // A traced run: the queens the search has placed now, per row, and those of the last
    // placement found; whether the board surface lags behind m_trace.
    bool m_traced = false;
    bool m_traceDirty = false;
    std::array<uint32_t, queens::MaxBoardSize> m_trace{};
    std::array<uint32_t, queens::MaxBoardSize> m_lastFound{};
    // Whether the board surface shows the tint and the frame; the square tried by the step
    // shown (none once the run has ended); the reason of that step.
    bool m_marksShown = false;
    bool m_finished = false;
    std::optional<Square> m_tried;
    QString m_reason;
    // The placements counted so far, and the progress the status line shows.
    int32_t m_count = 0;
    QString m_shownProgress;
    Throttle m_countClock{1, FrameMs};
};
