// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "knight/PathPuzzle.h"
#include "window/ModelPuzzle.h"

// The path puzzle as the window plays it: a click takes a candidate or takes the path back, and
// the cursor jumps from candidate to candidate.
class TourPuzzle final : public ModelPuzzle<knight::PathPuzzle> {
public:
    // "Heuristik": the candidates show their onward moves, on the board and to a screen reader.
    void showOnwardCounts(bool shown) { m_onwardShown = shown; }

    BoardSize boardSize() const override { return {m_model.cols(), m_model.rows()}; }
    bool move(Square square) override;
    std::optional<Square> nextCandidate(Square after) const override {
        return m_model.nextCandidate(after);
    }
    // Found by the heuristic search within a second.
    PuzzleHint hint() override;
    // The hint, and after a square found, how many tours complete the path, where they can be
    // counted within half a second.
    PuzzleHint askedHint() override;
    QString wrongMoveText(Square square) const override;
    QString positionText(bool shown) const override;
    QString squareText(Square square, bool shown) const override;

private:
    PuzzleHint searchedHint(bool counted);

    bool m_onwardShown = false;
};
