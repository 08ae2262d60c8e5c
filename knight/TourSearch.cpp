// SPDX-License-Identifier: GPL-3.0-or-later
#include "knight/TourSearch.h"

namespace knight {

OrderedMoves orderMoves(const TourRun& run, TourPos pos) {
    OrderedMoves moves;
    std::array<uint8_t, 8> degrees{};
    for (int j = 1; j <= 8; ++j) {
        const KnightMove move = knightStep(run, pos, j);
        if (!move.valid) continue;
        const uint8_t degree = run.degree(move.next);
        // Before the first entry whose degree is at least this one: ties go to the later step.
        int at = moves.count;
        while (at > 0 && degrees[at - 1] >= degree) {
            degrees[at] = degrees[at - 1];
            moves.squares[at] = moves.squares[at - 1];
            --at;
        }
        degrees[at] = degree;
        moves.squares[at] = move.next;
        ++moves.count;
    }
    return moves;
}

KnightMove orderedStep(const TourRun& run, TourPos pos, int k) {
    const OrderedMoves moves = orderMoves(run, pos);
    if (k > moves.count) return {false, pos};
    return {true, moves.squares[k - 1]};
}

bool gapBlocked(const TourRun& run) {
    const int32_t noExit = run.freeWithDegree[0];
    const int32_t oneExit = run.freeWithDegree[1];
    return (noExit > 0 && run.depth != run.target - 1) || oneExit >= 3;
}

BranchCut gapReason(const TourRun& run) {
    const bool noExit = run.freeWithDegree[0] > 0 && run.depth != run.target - 1;
    BranchCut cut;
    cut.kind = noExit ? BranchCut::Unreachable : BranchCut::TooManyEnds;
    const uint8_t exits = noExit ? 0 : 1;
    for (int row = 1; row <= run.tourRows; ++row)
        for (int col = 1; col <= run.tourCols && cut.count < 3; ++col) {
            const TourPos sq(col, row);
            if (!run.visited(sq) && run.degree(sq) == exits) cut.squares[cut.count++] = sq;
        }
    return cut;
}

KnightMove prunedStep(const TourRun& run, TourPos pos, int i) {
    if (gapBlocked(run)) return {false, pos};
    return knightStep(run, pos, i);
}

namespace {

// Returns whether pos was entered, i.e. whether the budget let the call pass.
bool heuristicEnter(TourRun& run, TourPos pos, uint16_t d, TourHooks& hooks) {
    if (static_cast<uint32_t>(hooks.ticks() - run.searchTick) >= run.timeBudget) return false;
    visitSquare(run, pos);
    if (d >= run.target) {
        run.found = true;
        return true;
    }
    // Each subtree is taken back completely before the next move, so the degrees and with
    // them the order stay the same for every k: one list serves all eight.
    const OrderedMoves moves = orderMoves(run, pos);
    for (int k = 0; k < moves.count && !run.found; ++k) {
        const TourPos next = moves.squares[k];
        if (heuristicEnter(run, next, d + 1, hooks) && !run.found) unvisitSquare(run, next);
    }
    return true;
}

} // namespace

void heuristicSearch(TourRun& run, TourPos pos, uint16_t d, TourHooks& hooks) {
    heuristicEnter(run, pos, d, hooks);
}

namespace {

// Traced also tells why the gap test ends a branch; untraced, it is the search as it always was.
template <bool Traced> void gapEnter(TourRun& run, TourPos pos, uint16_t d, TourHooks& hooks) {
    hooks.enterSquare();
    visitSquare(run, pos);
    if (hooks.animationOn()) hooks.animateEntry(run, pos);
    run.backtracked = false;
    if (d < run.target) {
        // The gap test does not depend on the move and the board is the same for each of
        // them, so one evaluation decides for all eight.
        if (!gapBlocked(run)) {
            for (int i = 1; i <= 8 && !run.found; ++i) {
                const KnightMove move = knightStep(run, pos, i);
                if (!move.valid) continue;
                gapEnter<Traced>(run, move.next, d + 1, hooks);
                hooks.processMessages();
                if (hooks.stopRequested()) return; // the path stays as it is at the stop
                if (!run.found) {
                    unvisitSquare(run, move.next);
                    run.backtracked = true;
                    ++run.steps;
                }
            }
        } else if constexpr (Traced) {
            hooks.branchCut(run, pos, gapReason(run));
        }
    } else {
        run.found = true;
    }
    if (run.steps % StatsInterval == 0) {
        hooks.processMessages();
        hooks.drawStats(run);
    }
}

} // namespace

void gapSearch(TourRun& run, TourPos pos, uint16_t d, TourHooks& hooks) {
    if (hooks.traced())
        gapEnter<true>(run, pos, d, hooks);
    else
        gapEnter<false>(run, pos, d, hooks);
}

int clampStart(int value, int side) {
    return value < 1 || value > side ? 1 : value;
}

void prepareRun(TourRun& run, int cols, int rows, TourPos start, uint32_t now) {
    run.backtracked = false;
    run.moveNumber.cells.fill(0);
    run.tourCols = cols;
    run.tourRows = rows;
    run.target = cols * rows;
    run.steps = 0;
    initTourBoard(run);
    run.startPos = TourPos(clampStart(start.col, cols), clampStart(start.row, rows));
    run.found = false;
    run.searchTick = now;
    run.entered = 0;
}

void searchTour(TourRun& run, bool gapSearch, TourHooks& hooks) {
    if (gapSearch)
        knight::gapSearch(run, run.startPos, 1, hooks);
    else
        heuristicSearch(run, run.startPos, 1, hooks);
}

} // namespace knight
