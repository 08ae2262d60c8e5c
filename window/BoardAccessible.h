// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Square.h"

#include <QRect>
#include <QString>
#include <optional>

class QWidget;

// What a screen reader learns of the board from the window that shows it.
class BoardReading {
public:
    virtual int readCols() const = 0;
    virtual int readRows() const = 0;
    // The position in words: the queens and which are attacked, or the path, its last move and
    // the squares it may take next.
    virtual QString positionText() const = 0;
    // What stands on one square of the board shown, without the square's name.
    virtual QString squareText(Square square) const = 0;
    // Where the square stands on the board widget, in its coordinates.
    virtual QRect squareArea(Square square) const = 0;
    // The keyboard's cursor square while it is shown on the board.
    virtual std::optional<Square> cursorSquare() const = 0;

protected:
    ~BoardReading() = default;
};

// The board surface reads as a table of squares, named "Schachbrett 8 × 8", described by the
// position, with the cursor square as its focused cell. Until unregistered, reading answers
// for board.
void registerBoardReading(QWidget* board, const BoardReading* reading);
void unregisterBoardReading(QWidget* board);

#include <functional>

class QAccessibleEvent;

// Where the board's events go: to Qt's accessibility (a screen reader), unless a test takes
// them. Returns the sink before.
using AccessibleEventSink = std::function<void(QAccessibleEvent*)>;
AccessibleEventSink setAccessibleEventSink(AccessibleEventSink sink);

// A screen reader is told the position changed (a move, a new board, a run's end).
void announcePosition(QWidget* board);
// A screen reader is told the cursor moved onto its square (while it is shown).
void announceCursor(QWidget* board);
