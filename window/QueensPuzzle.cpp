// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/QueensPuzzle.h"

PuzzleHint QueensPuzzle::hint() {
    // A solved puzzle needs no hint: the status line says it is solved.
    if (const PuzzleStatus now = status(); now.solved) return {std::nullopt, now.text};
    const std::optional<Square> square = m_model.hint();
    return {square, PuzzleTexts::hint(m_model, square)};
}

QString QueensPuzzle::positionText(bool shown) const {
    // The empty board says what the puzzle's empty board says.
    return shown ? PuzzleTexts::position(m_model) : PuzzleTexts::queensText({}, m_model.size());
}

QString QueensPuzzle::squareText(Square square, bool shown) const {
    return shown ? PuzzleTexts::square(m_model, square) : PuzzleTexts::emptySquare();
}
