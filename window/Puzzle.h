// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Square.h"

#include <QString>
#include <optional>

// The columns and rows of the board a mode shows.
struct BoardSize {
    int cols;
    int rows;
};

// A hint for the puzzle on the board: the square to take next, and what the status line says
// about it (no square: none was found, or the puzzle is solved).
struct PuzzleHint {
    std::optional<Square> square;
    QString text;
    bool outOfTime = false; // none found within the search's time, which does not mean none
};

// What the status line says of the puzzle as it stands, and whether it is solved (the text then
// also goes into a message box once the move that solved it is made).
struct PuzzleStatus {
    QString text; // empty: nothing to say
    bool solved = false;
};

// The puzzle a mode plays on its board, as the window uses it for every puzzle alike: the moves
// of clicks and keys, undo and redo, the hint, the cursor's jumps and what the window says of
// the position. Its model (queens/, knight/) keeps the board, the position and its history;
// the texts come from PuzzleTexts. The mode owns it and keeps its board's size.
class Puzzle {
public:
    // The board the puzzle is played on, which the board surface shows.
    virtual BoardSize boardSize() const = 0;
    // The start position on that board: nothing to undo or redo, no hint.
    virtual void restart() = 0;
    // A click on square (or Space on the cursor square): the move, kept for undo (a new move
    // clears what redo would make); false when it changed nothing.
    virtual bool move(Square square) = 0;
    // The last move taken back, and made again; false when there is none.
    virtual bool undo() = 0;
    virtual bool redo() = 0;
    virtual bool canUndo() const = 0;
    virtual bool canRedo() const = 0;
    // The square the cursor jumps to from after (the next the puzzle may take), if the puzzle
    // has such squares.
    virtual std::optional<Square> nextCandidate(Square after) const = 0;
    // A square that still leads to a solution from the position as it stands, kept as its hint.
    virtual PuzzleHint hint() = 0;
    // The hint the user asks for (Hinweis): hint(), with whatever more the puzzle can tell of the
    // position in its text. "Lösen" asks hint() alone, at every move it makes.
    virtual PuzzleHint askedHint() { return hint(); }
    // The hint's square while the position is the one it was given for.
    virtual std::optional<Square> hintSquare() const = 0;

    // What the puzzle asks of the user when it starts.
    virtual QString instruction() const = 0;
    virtual PuzzleStatus status() const = 0;
    // What the status line says after a click on square that changed nothing; empty for none.
    virtual QString wrongMoveText(Square square) const = 0;
    // The position in words for a screen reader, and what stands on one square; with shown
    // false, of the board without the puzzle (it is off).
    virtual QString positionText(bool shown) const = 0;
    virtual QString squareText(Square square, bool shown) const = 0;
    // The file name the save dialog suggests for a picture of the board.
    virtual QString pictureFileName() const = 0;

protected:
    ~Puzzle() = default;
};
