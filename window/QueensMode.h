// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "window/BoardMode.h"

class TForm10;

// The queens mode: the search as the window runs it (animation, progress, table), the replay of
// a listed placement, the placing puzzle and the board size T1.
class QueensMode final : public BoardMode {
public:
    explicit QueensMode(TForm10& form) : m_form(form) {}

    void arrange() override;
    BoardSize boardSize() const override;
    void paintBoard(Canvas& canvas, int width, int height) const override;
    void runComputation() override;
    void startPuzzle(QObject* sender) override;
    void clickSquare(Square square) override;
    void sizeChanged(QObject* sender) override;

    // A click on a listed placement: the board with that placement on it.
    void showSelected();

private:
    TForm10& m_form;
};
