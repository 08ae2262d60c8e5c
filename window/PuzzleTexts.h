// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "util/Square.h"
#include "window/Puzzle.h"

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace queens {
class PlacingPuzzle;
}
namespace knight {
class PathPuzzle;
struct PathHint;
} // namespace knight

// Every text the window says of its puzzles, made from what their models answer: what a puzzle
// asks when it starts, the status line after a move or a hint, and what a screen reader hears
// of the board. The runs' overlays use the board's words too.
class PuzzleTexts {
    Q_DECLARE_TR_FUNCTIONS(PuzzleTexts)
public:
    // Both boards: a square with nothing on it, and one a path took as move number.
    static QString emptySquare();
    static QString moveSquare(int move);

    // The placing puzzle.
    static QString instruction(const queens::PlacingPuzzle& puzzle);
    static PuzzleStatus status(const queens::PlacingPuzzle& puzzle);
    static QString hint(const queens::PlacingPuzzle& puzzle, std::optional<Square> square);
    // The queens shown on the n x n board, in reading order; with the puzzle, also which of
    // them are attacked.
    static QString queensText(const std::vector<Square>& queens, int n);
    static QString position(const queens::PlacingPuzzle& puzzle);
    static QString queenSquare(bool attacked);
    static QString square(const queens::PlacingPuzzle& puzzle, Square square);
    static QString pictureFileName(const queens::PlacingPuzzle& puzzle);

    // The path puzzle.
    static QString instruction(const knight::PathPuzzle& puzzle);
    static PuzzleStatus status(const knight::PathPuzzle& puzzle);
    static QString wrongMove(const knight::PathPuzzle& puzzle, Square square);
    // tours: how many tours complete the path, where they were counted.
    static QString hint(const knight::PathPuzzle& puzzle, const knight::PathHint& found,
                        std::optional<uint64_t> tours = std::nullopt);
    // How many tours complete the path, or with wholeBoard, how many the empty board has.
    static QString toursText(bool wholeBoard, int tours);
    // Whether a whole tour is closed or open, in a sentence of its own.
    static QString tourKind(bool closed);
    // A path of squares by move number on a board of that many rows, as "1 A8, 2 C7".
    static QString pathText(const std::vector<Square>& path, int rows);
    static QString position(const knight::PathPuzzle& puzzle);
    // onwardShown: "Heuristik" is ticked, so the candidates show their onward moves.
    static QString square(const knight::PathPuzzle& puzzle, Square square, bool onwardShown);
    static QString emptyKnightBoard();
    static QString pictureFileName(const knight::PathPuzzle& puzzle);
};
