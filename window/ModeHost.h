// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Square.h"
#include "window/RunState.h"

#include <QString>
#include <functional>

class Canvas;
class BoardSurface;
class QWidget;
class Tempo;
struct BoardImages;

// What the window and its modes share: where a run stands and whether a puzzle is on.
struct PuzzleState {
    RunState run = RunState::Idle;
    bool playing = false; // a puzzle is on: a click on the board places or moves
    // No run, or a run asked to stop: a run unwinds at its next yield point.
    bool stopAsked() const { return run != RunState::Running; }
};

// What a mode draws over the state's board after a repaint (a run's tokens, a placement, a
// tour's result), as a drawing that can be made again: whenever the board surface is made anew
// (another window size or screen) and for the board's pictures, the board is painted from the
// state and this drawn over it, onto a fresh canvas of the board area. While it stands there
// and no puzzle is on, a screen reader hears its texts: the position in words, and what stands
// on one square.
struct BoardOverlay {
    std::function<void(Canvas&)> draw;
    std::function<QString()> positionText;
    std::function<QString(Square)> squareText;
    explicit operator bool() const { return bool(draw); }
};

// What the window lends its mode for the mode's whole life.
struct ModeTools {
    QWidget& window;           // the panel is built into it
    BoardSurface& board;       // the surface the board is drawn on
    const BoardImages& images; // the board's pictures
    Tempo& tempo;              // how fast a run's animation goes
};

// What a mode may ask of the window it lives in. The modes reach the window only through this
// and their ModeTools.
class ModeHost {
public:
    virtual PuzzleState& state() = 0;
    // The board area painted afresh from the state (by the mode shown) and shown at once. It
    // ends the overlay.
    virtual void repaintBoard() = 0;
    virtual void setBoardOverlay(BoardOverlay overlay) = 0;

    // A start button was clicked: stops a run, or starts one when the window is idle.
    virtual void startOrStop() = 0;
    // A run is stopped or has ended: a run still going asked to stop, the start button's
    // caption idle.
    virtual void endRun() = 0;
    // From the start of a run until its end steps are done (use RunningScope): the run starts,
    // and the window is idle again.
    virtual void setRunning(bool running) = 0;
    // The mode's puzzle box was ticked (the mode's puzzle starts afresh) or cleared.
    virtual void puzzleToggled(bool on) = 0;
    // The status line's text: what a run or a move has come to (empty: nothing to say).
    virtual void showStatus(const QString& text) = 0;
    // During a run: what it has found so far, shown in the status line while the run goes at a
    // slower tempo than the fastest (at the fastest the form's labels show its progress).
    virtual void showRunProgress(const QString& text) = 0;

protected:
    ~ModeHost() = default;
};

// Marks a run from its start to its end, however it ends.
class RunningScope {
public:
    explicit RunningScope(ModeHost& host) : m_host(host) { m_host.setRunning(true); }
    ~RunningScope() { m_host.setRunning(false); }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

private:
    ModeHost& m_host;
};
