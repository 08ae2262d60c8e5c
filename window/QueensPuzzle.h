// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "queens/PlacingPuzzle.h"
#include "window/ModelPuzzle.h"

// The placing puzzle as the window plays it: every click on a square places a queen there or
// takes it away.
class QueensPuzzle final : public ModelPuzzle<queens::PlacingPuzzle> {
public:
    BoardSize boardSize() const override { return {m_model.size(), m_model.size()}; }
    bool move(Square square) override { return m_model.toggle(square); }
    // Every square may take a queen: the cursor has nothing to jump to.
    std::optional<Square> nextCandidate(Square) const override { return std::nullopt; }
    PuzzleHint hint() override;
    // Every click places or takes a queen.
    QString wrongMoveText(Square) const override { return {}; }
    QString positionText(bool shown) const override;
    QString squareText(Square square, bool shown) const override;
};
