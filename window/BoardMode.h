// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "window/RunState.h"

#include <vector>

class Canvas;
class ModeLesson;
class Puzzle;
class QSettings;
class QWidget;

// The puzzle a window shows, the queens or the knight's tour. A mode owns its settings panel
// (built from its Designer file), its handlers, its runs and its puzzle (with the board's
// size); it reaches the window only through its ModeHost, and the window calls it only through
// this interface and the Puzzle and ModeLesson it exposes.
//
// A run lives inside a click handler: runComputation() returns when the run has ended. At its
// yield points the run processes events, so any handler of the window may run nested inside it.
// What may happen then, and what keeps a run sound:
// - The run copies what it needs at its start (the board size, the start square, the switches
//   it reads once) and never reads a size control again; a size change during a run stops it
//   (queens) or is impossible (tour: its size fields are disabled), but never changes the
//   board the run searches or draws on.
// - A click on a start button during a run asks it to stop (ModeHost::endRun); the run
//   sees it at its next yield point and unwinds. No second run starts while one is still
//   unwinding: the window ignores the start click until ModeHost::setRunning(false).
// - The puzzle boxes are disabled during a run, so no puzzle starts under it; closing the
//   window during a run stops it and ends the tour puzzle.
// - Everything drawn by a run is on the board surface whenever events are processed, so a
//   nested handler sees and draws on the picture a person would see.
// - Ctrl+S and Ctrl+C do nothing while a run lasts.
class BoardMode {
public:
    virtual ~BoardMode() = default;

    // The panel, laid out and shown with the start board from the mode's construction on.
    // The settings column is height pixels high: the panel laid out to fit it.
    virtual void fitPanel(int height) = 0;
    // The settings panel's controls in their Tab order, top to bottom as the panel shows them;
    // the board comes after them.
    virtual std::vector<QWidget*> tabStops() const = 0;
    // The options the user has set (board size, switches, start square), into settings' current
    // group, and back from it; an option not stored keeps the value it has.
    virtual void saveOptions(QSettings& settings) const = 0;
    virtual void restoreOptions(const QSettings& settings) = 0;

    // The run.
    // A start click while the window is idle: the whole computation, to its end.
    virtual void runComputation() = 0;
    // The run has started (Running), was asked to stop (Stopping) or has ended (Idle, also
    // when the window is first shown): what must not change under a run is locked until it is
    // Idle, and the start button shows its idle caption unless a run is going on.
    virtual void runStateChanged(RunState run) = 0;

    // The puzzle.
    // Ticks (which starts the puzzle) or clears this mode's puzzle box.
    virtual void setPuzzleChecked(bool checked) = 0;
    // The board from the state alone, in an area of width x height pixels: with the puzzle
    // while one is on.
    virtual void paintBoard(Canvas& canvas, int width, int height) const = 0;
    // The puzzle the mode plays on its board.
    virtual Puzzle& puzzle() = 0;

    // The menu "Ansicht", the worksheets and the mode's own plays.
    virtual ModeLesson& lesson() = 0;
};
