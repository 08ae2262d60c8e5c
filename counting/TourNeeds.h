// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/TourPlan.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// What the squares still to come can give the frontier, counted backwards from the last square:
// for each step, the set of the frontier's needs (how many edges each square still needs: 0, 1
// or 2) and of the tour's ends still to come (0, 1 or 2; none for a cycle) that the squares
// after it can meet, each taking two edges or, as an end, one. It leaves out how the paths
// join, so a state whose needs it cannot meet cannot become a tour, while one whose needs it
// meets still may not: the counter drops the former at once instead of carrying them to the
// last squares, where most states of a long board would otherwise die.
namespace counting::tours {

class TourNeeds {
public:
    // The most bytes of one step's set: a frontier of 17 squares (of 18, a set takes 145 MB).
    static constexpr uint64_t MostStepBytes = uint64_t(48) << 20;

    // The sets from the last step back to the first step of the board's fourth line, or to
    // the step before one whose set would take more than MostStepBytes, built by `threads`
    // threads. Called on the calling thread about ten times a second, poll returning true
    // stops the building, and the sets are then left out.
    TourNeeds(const FrontierPlan& plan, TourKind kind, int threads,
              const std::function<bool()>& poll = {});

    // Whether the squares after step can meet the needs of the frontier after it, given as
    // needsIndex (the sum of each slot's weight times its need) and the tour's ends still to
    // come.
    bool meets(size_t step, uint64_t needsIndex, int ends) const {
        if (step < m_firstStep || m_stopped) return true;
        const uint64_t index = needsIndex + static_cast<uint64_t>(ends);
        const std::vector<uint64_t>& set = m_sets[step - m_firstStep];
        return (set[index >> 6] >> (index & 63) & 1) != 0;
    }

    // A slot's weight in the index of needs: its need counts to base 3, above the ends.
    uint64_t weight(int slot) const { return m_weights[static_cast<size_t>(slot)]; }

    bool stopped() const { return m_stopped; }
    uint64_t bytes() const;

    // The bytes the sets of a plan take.
    static uint64_t bytesFor(const FrontierPlan& plan, TourKind kind);

private:
    static size_t firstStepOf(const FrontierPlan& plan, uint64_t endKinds);
    void buildStep(size_t step, int threads, const std::function<bool()>& poll);

    const FrontierPlan& m_plan;
    const uint64_t m_endKinds;
    const size_t m_firstStep;
    std::array<uint64_t, MaxSlots> m_weights{}; // of a slot's need in a set's index
    bool m_stopped = false;
    std::vector<std::vector<uint64_t>> m_sets; // bit sets by step, from m_firstStep on
};

} // namespace counting::tours
