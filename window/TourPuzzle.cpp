// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TourPuzzle.h"

#include "util/Ticks.h"

namespace {

// The hint's search reads the clock and nothing else.
class TicksOnly final : public knight::TourHooks {
public:
    uint32_t ticks() override { return monotonicMs(); }
};

constexpr uint32_t HintBudgetMs = 1000;
constexpr uint32_t CountBudgetMs = 500;
// With more free squares no count finished within its budget on any board measured (the empty
// 6 x 6 board takes 1.7 s from one corner alone): the hint does not wait for one in vain.
constexpr int MostFreeSquaresCounted = 34;

} // namespace

bool TourPuzzle::move(Square square) {
    using Click = knight::PathPuzzle::Click;
    const Click click = m_model.click(square);
    return click == Click::Taken || click == Click::TakenBack;
}

PuzzleHint TourPuzzle::hint() {
    return searchedHint(false);
}

PuzzleHint TourPuzzle::askedHint() {
    return searchedHint(true);
}

PuzzleHint TourPuzzle::searchedHint(bool counted) {
    // A solved puzzle needs no hint: the status line says it is solved.
    if (const PuzzleStatus now = status(); now.solved) return {std::nullopt, now.text};
    TicksOnly clock;
    const knight::PathHint found = m_model.hint(HintBudgetMs, clock);
    std::optional<uint64_t> tours;
    if (counted && found.outcome == knight::PathHint::Found &&
        m_model.freeSquares() <= MostFreeSquaresCounted) {
        const knight::CompletionCount count = m_model.completions(CountBudgetMs, clock);
        if (count.finished) tours = count.tours;
    }
    return {found.outcome == knight::PathHint::Found ? std::optional(found.square) : std::nullopt,
            PuzzleTexts::hint(m_model, found, tours), found.outcome == knight::PathHint::OutOfTime};
}

QString TourPuzzle::wrongMoveText(Square square) const {
    return PuzzleTexts::wrongMove(m_model, square);
}

QString TourPuzzle::positionText(bool shown) const {
    return shown ? PuzzleTexts::position(m_model) : PuzzleTexts::emptyKnightBoard();
}

QString TourPuzzle::squareText(Square square, bool shown) const {
    return shown ? PuzzleTexts::square(m_model, square, m_onwardShown) : PuzzleTexts::emptySquare();
}
