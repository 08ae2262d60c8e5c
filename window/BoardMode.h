// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Cells.h"
#include "util/Square.h"

#include <cstdint>

#include <QString>
#include <optional>
#include <vector>

class Canvas;
class QSettings;
class QWidget;

// A hint for the puzzle on the board: the square to take next, and what the status line says
// about it (no square: none was found).
struct PuzzleHint {
    std::optional<Square> square;
    QString text;
};

// The puzzle's squares and, for the path puzzle, its last move number: what undo and redo keep.
struct PuzzlePosition {
    Cells cells{};
    int32_t lastMove = 0;
    bool operator==(const PuzzlePosition&) const = default;
};

// The columns and rows of the board a mode shows.
struct BoardSize {
    int cols;
    int rows;
};

// The puzzle a window shows, the queens or the knight's tour. A mode owns its settings panel
// (built from its part of the layout table), its handlers and its puzzle's state (board size,
// squares); it reaches the window only through its ModeHost, and the window calls it only
// through this interface.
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

    // The window is first shown in this mode: the panel laid out and shown, the start board.
    virtual void arrange() = 0;
    // The settings column is height pixels high: the panel laid out to fit it.
    virtual void fitPanel(int height) = 0;
    // The board the board surface shows now.
    virtual BoardSize boardSize() const = 0;
    // The board from the state alone, in an area of width x height pixels.
    virtual void paintBoard(Canvas& canvas, int width, int height) const = 0;
    // A start click while the window is idle: the whole computation, to its end.
    virtual void runComputation() = 0;
    // A run starts (true) or has ended (false). Locks what must not change under the run.
    virtual void runStateChanged(bool running) = 0;
    // The start button's caption back to the idle one.
    virtual void showIdleCaption() = 0;
    // Whether this mode's puzzle box is ticked.
    virtual bool puzzleChecked() const = 0;
    // The puzzle has just been switched on, or starts afresh: its start state, the board
    // repainted.
    virtual void startPuzzle() = 0;
    // What the puzzle asks of the user when it starts.
    virtual QString puzzleInstruction() const = 0;
    // Ticks this mode's puzzle box (which starts the puzzle).
    virtual void checkPuzzle() = 0;
    // The window closes during a run with a puzzle on: the puzzle box is cleared.
    virtual void clearPuzzleCheck() = 0;
    // The puzzle's squares as they stand, and put back as undo and redo take them.
    virtual PuzzlePosition position() const = 0;
    virtual void setPosition(const PuzzlePosition& position) = 0;
    // A click on a board square while a puzzle is on (or Space on the cursor square).
    virtual void clickSquare(Square square) = 0;
    // What the window says when the puzzle on the board is solved; empty while it is not.
    virtual QString solvedMessage() const = 0;
    // What the status line says after a click on square that changed nothing; empty for none.
    virtual QString wrongMoveText(Square square) const = 0;
    // What the status line says when the puzzle cannot go on forwards; empty while it can.
    virtual QString deadEndText() const = 0;
    // A square that still leads to a solution from the puzzle on the board.
    virtual PuzzleHint hint() const = 0;
    // The square the cursor jumps to from after (the next the puzzle may take), if the puzzle
    // has such squares.
    virtual std::optional<Square> nextCandidate(Square after) const = 0;
    // The settings panel's controls in their Tab order, top to bottom as the panel shows them;
    // the board comes after them.
    virtual std::vector<QWidget*> tabStops() const = 0;
    // The options the user has set (board size, switches, start square), into settings' current
    // group, and back from it; an option not stored keeps the value it has.
    virtual void saveOptions(QSettings& settings) const = 0;
    virtual void restoreOptions(const QSettings& settings) = 0;
    // The file name the save dialog suggests for a picture of the board.
    virtual QString pictureFileName() const = 0;
    // The position on the board in words, for a screen reader, and what stands on one square.
    // overlay: a run's drawing or a listed placement stands over the state's board.
    virtual QString positionText(bool overlay) const = 0;
    virtual QString squareText(Square square, bool overlay) const = 0;
};
