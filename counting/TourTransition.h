// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/TourCode.h"
#include "counting/TourNeeds.h"
#include "counting/TourPlan.h"

#include <array>
#include <cstddef>
#include <vector>

// One step of the tour counter for one state: the square of the step takes each allowed choice
// of edges to its neighbours taken before it (none, one or two of them), the squares that have
// no neighbour left leave the frontier, and what is left is coded again. A choice is dropped as
// soon as the tour can no longer be completed from it: a square that leaves with fewer than two
// edges (an open tour's end: one), a cycle closed before the last square, a third end of an open
// tour, and, looking ahead, a square with one neighbour left and no edge yet (an open tour's end
// too) when the tour has no end left for it.
namespace counting::tours {

template <class Key> struct Successors {
    int count = 0;
    std::array<Key, 11> keys{}; // at most 1 + 4 + 6 choices
    int completions = 0;        // at the last square: the choices that complete a tour
};

class Transition {
public:
    // needs, if given, drops the states whose needs the squares to come cannot meet.
    Transition(const FrontierPlan& plan, TourKind kind, const TourNeeds* needs = nullptr);

    // The states that step makes of the state coded key (one of the states before it). At the
    // last square no state is left, only completions.
    template <class Key> void apply(size_t step, Key key, Successors<Key>& out) const;

private:
    // A step seen from the slots before it, for judging a choice by the edges it gives alone,
    // before its paths are joined and coded: most choices are dropped there.
    struct StepView {
        std::array<uint64_t, 32> weightOf{}; // of a slot's need after the step; 0: it leaves
        uint64_t squareWeight = 0;           // of the square's need, where it keeps a slot
        uint64_t keptWeight = 0;             // of all slots kept: each needing one edge
        std::array<uint32_t, 11> slotsOf{};  // by choice: the slots given an edge
        uint32_t lastChance = 0;             // slots whose squares have one neighbour left after
        bool squareLastChance = false;
    };
    // What the edges of the choice leave of the state summed up in free, full and needsIndex
    // (the frontier's needs before the step as the step's weights number them): false where a
    // square leaves without its edges, a tour would get a third end or the needs cannot be met.
    bool edgesFit(size_t stepIndex, int choiceIndex, uint32_t free, uint32_t full,
                  uint64_t needsIndex, int out) const;
    // What one choice of edges makes of a state, or false when the choice cannot lead to a tour.
    bool choose(const FrontierStep& step, Frontier& state, unsigned choice, bool& completed) const;
    bool leave(const FrontierStep& step, Frontier& state, int slot, bool last,
               bool& completed) const;

    const FrontierPlan& m_plan;
    const TourKind m_kind;
    const TourNeeds* m_needs;
    std::vector<StepView> m_views; // by step
};

} // namespace counting::tours
