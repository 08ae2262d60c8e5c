// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/TourTransition.h"

#include <algorithm>
#include <array>
#include <bit>

namespace counting::tours {
namespace {

// Every slot that holds from then holds to: the other end of a path. All 32 codes are renamed,
// without a branch (the compiler makes two vector operations of it): the codes beyond the
// frontier are Free, and from is never Free.
void rename(uint8_t* codes, uint8_t from, uint8_t to) {
    for (int slot = 0; slot < 32; ++slot)
        codes[slot] = codes[slot] == from ? to : codes[slot];
}

int slotOf(const uint8_t* codes, int slots, uint8_t code) {
    for (int slot = 0; slot < slots; ++slot)
        if (codes[slot] == code) return slot;
    return -1;
}

// The choices of edges to at most four earlier neighbours: none, one or two of them.
struct Choices {
    int count = 0;
    std::array<uint8_t, 11> masks{};
    std::array<uint8_t, 11> edges{};
};

constexpr std::array<Choices, 5> choicesByNeighbours() {
    std::array<Choices, 5> all{};
    for (size_t neighbours = 0; neighbours <= 4; ++neighbours)
        for (unsigned mask = 0; mask < (1u << neighbours); ++mask) {
            Choices& choices = all[neighbours];
            if (std::popcount(mask) > 2) continue;
            choices.masks[static_cast<size_t>(choices.count)] = static_cast<uint8_t>(mask);
            choices.edges[static_cast<size_t>(choices.count++)] =
                static_cast<uint8_t>(std::popcount(mask));
        }
    return all;
}

constexpr std::array<Choices, 5> ChoicesOf = choicesByNeighbours();

// The bits of a mask of a few slots, without a call: a baseline x86-64 has no popcount
// instruction.
int bitsOf(uint32_t mask) {
    int bits = 0;
    for (; mask != 0; mask &= mask - 1)
        ++bits;
    return bits;
}

// The Free and Full slots of a state and whether one is Loose: with three vector compares where
// the state has at most 16 slots.
struct SlotKinds {
    uint32_t free = 0;
    uint32_t full = 0;
    bool loose = false;
};

template <class Key> SlotKinds slotKinds(const Frontier& state, int slots) {
    SlotKinds kinds;
#if defined(__SSE2__)
    if constexpr (sizeof(Key) == 8) {
        const __m128i codes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state.codes.data()));
        const auto of = [&](uint8_t code) {
            return static_cast<uint32_t>(_mm_movemask_epi8(
                       _mm_cmpeq_epi8(codes, _mm_set1_epi8(static_cast<char>(code))))) &
                   ((1u << slots) - 1);
        };
        kinds.free = of(Free);
        kinds.full = of(Full);
        kinds.loose = of(Loose) != 0;
        return kinds;
    }
#endif
    for (int slot = 0; slot < slots; ++slot) {
        const uint8_t code = state.codes[static_cast<size_t>(slot)];
        kinds.free |= static_cast<uint32_t>(code == Free) << slot;
        kinds.full |= static_cast<uint32_t>(code == Full) << slot;
        kinds.loose |= code == Loose;
    }
    return kinds;
}

} // namespace

Transition::Transition(const FrontierPlan& plan, TourKind kind, const TourNeeds* needs)
    : m_plan(plan), m_kind(kind), m_needs(needs), m_views(plan.steps.size()) {
    for (size_t index = 0; index < plan.steps.size(); ++index) {
        const FrontierStep& step = plan.steps[index];
        StepView& view = m_views[index];
        for (int slot = 0; slot < std::min<int>(step.slotsAfter, MaxSlots); ++slot) {
            const int from = step.keptFrom[static_cast<size_t>(slot)];
            const uint64_t weight = needs != nullptr ? needs->weight(slot) : 0;
            const bool waiting = (step.lastChance >> slot & 1) != 0;
            if (from == step.slotsBefore) {
                view.squareWeight = weight;
                view.squareLastChance = waiting;
            } else {
                view.weightOf[static_cast<size_t>(from)] = weight;
                view.keptWeight += weight;
                view.lastChance |= static_cast<uint32_t>(waiting) << from;
            }
        }
        const Choices& choices = ChoicesOf[step.backCount];
        for (size_t c = 0; c < static_cast<size_t>(choices.count); ++c)
            for (size_t b = 0; b < step.backCount; ++b)
                if ((choices.masks[c] >> b & 1) != 0) view.slotsOf[c] |= 1u << step.back[b];
    }
}

// The needs after the step follow from the edges alone: a slot given an edge needs one less, the
// square two less its edges; joining and renaming paths changes no need. So do the ends that
// leave: the squares that leave one edge short, each a new end of the tour outside.
bool Transition::edgesFit(size_t stepIndex, int choiceIndex, uint32_t free, uint32_t full,
                          uint64_t needsIndex, int out) const {
    const FrontierStep& step = m_plan.steps[stepIndex];
    const StepView& view = m_views[stepIndex];
    const uint32_t chosen = view.slotsOf[static_cast<size_t>(choiceIndex)];
    const int squareNeed = 2 - ChoicesOf[step.backCount].edges[static_cast<size_t>(choiceIndex)];
    const uint32_t stillFree = free & ~chosen;
    const uint32_t oneShort = (free & chosen) | ~(free | full | chosen);
    if ((step.leaving & stillFree) != 0 || (!step.keepsSquare && squareNeed == 2)) return false;
    const int endsLeaving =
        bitsOf(step.leaving & oneShort) + (!step.keepsSquare && squareNeed == 1 ? 1 : 0);
    const int waitingFree =
        bitsOf(view.lastChance & stillFree) + (view.squareLastChance && squareNeed == 2 ? 1 : 0);
    int ends = 0;
    if (m_kind == TourKind::Cycles) {
        if (endsLeaving > 0 || waitingFree > 0) return false;
    } else {
        const int outAfter = out + endsLeaving;
        if (outAfter > 2 || waitingFree + outAfter + (step.startPending ? 1 : 0) > 2) return false;
        ends = 2 - outAfter;
    }
    if (m_needs == nullptr) return true;
    uint64_t index = needsIndex + (step.keepsSquare ? view.squareWeight * squareNeed : 0);
    for (uint32_t given = chosen; given != 0; given &= given - 1)
        index -= view.weightOf[static_cast<size_t>(std::countr_zero(given))];
    return m_needs->meets(stepIndex, index, ends);
}

// The new square's code goes into slot slotsBefore.
bool Transition::choose(const FrontierStep& step, Frontier& state, unsigned choice,
                        bool& completed) const {
    uint8_t* codes = state.codes.data();
    const int slots = step.slotsBefore;
    int chosen[2];
    int count = 0;
    for (int b = 0; b < step.backCount; ++b) {
        if ((choice >> b & 1) == 0) continue;
        const int slot = step.back[static_cast<size_t>(b)];
        if (codes[slot] == Full) return false;
        // The start square of a tour has one edge only.
        if ((step.startSlot >> slot & 1) != 0 && codes[slot] != Free) return false;
        chosen[count++] = slot;
    }
    if (step.isStart && count > 1) return false;
    uint8_t square = Free;
    if (count == 1) {
        uint8_t& end = codes[chosen[0]];
        if (end == Free) { // a new path of two squares
            end = NewLabel;
            square = NewLabel;
        } else { // the square is the path's new end
            square = end;
            end = Full;
        }
    } else if (count == 2) {
        square = Full;
        uint8_t& first = codes[chosen[0]];
        uint8_t& second = codes[chosen[1]];
        const uint8_t a = first;
        const uint8_t b = second;
        if (a == Free && b == Free) {
            first = second = NewLabel;
        } else if (a == Free) {
            first = b;
            second = Full;
        } else if (b == Free) {
            second = a;
            first = Full;
        } else {
            first = second = Full;
            if (a == b) { // both ends of one path: it closes
                if (m_kind != TourKind::Cycles && !state.bothEndsOut) return false;
                completed = true;
            } else if (a == Loose) {
                rename(codes, b, Loose);
            } else if (b == Loose) {
                rename(codes, a, Loose);
            } else {
                rename(codes, b, a);
            }
        }
    }
    codes[slots] = square;
    return true;
}

// A square without neighbours to come leaves the frontier: with two edges, or with one as an
// end of an open tour. Boards of one square are counted apart.
bool Transition::leave(const FrontierStep& step, Frontier& state, int slot, bool last,
                       bool& completed) const {
    uint8_t* codes = state.codes.data();
    const int slots = step.slotsBefore + 1;
    const uint8_t code = codes[slot];
    if (code == Full) return true;
    if (code == Free || m_kind == TourKind::Cycles || completed) return false;
    codes[slot] = Full;
    if (code == Loose) { // the tour's second end: it is complete
        completed = true;
        return last;
    }
    if (state.bothEndsOut) return false; // a third end
    const int loose = slotOf(codes, slots, Loose);
    if (loose >= 0) { // both ends out: the two paths that lead to them are one
        state.bothEndsOut = true;
        codes[loose] = OtherNewLabel;
        rename(codes, code, OtherNewLabel);
    } else {
        rename(codes, code, Loose);
    }
    return true;
}

// Flattened: the steps of one choice are each too small to be worth a call.
template <class Key>
[[gnu::flatten]] void Transition::apply(size_t stepIndex, Key key, Successors<Key>& out) const {
    const FrontierStep& step = m_plan.steps[stepIndex];
    const bool last = stepIndex + 1 == m_plan.steps.size();
    const Frontier before = decodeState(key, step.slotsBefore);
    out.count = 0;
    out.completions = 0;
    // Neighbours that can take no edge: those with two, and a start square with one.
    unsigned blocked = 0;
    for (int b = 0; b < step.backCount; ++b) {
        const int slot = step.back[static_cast<size_t>(b)];
        const uint8_t code = before.codes[static_cast<size_t>(slot)];
        if (code == Full || ((step.startSlot >> slot & 1) != 0 && code != Free)) blocked |= 1u << b;
    }
    const Choices& choices = ChoicesOf[step.backCount];
    // The state summed up for edgesFit: its Free and Full slots, whether one is Loose, and its
    // needs as the step's weights number them, one per slot kept, one more where it is Free and
    // one less where it is Full.
    const StepView& view = m_views[stepIndex];
    const SlotKinds kinds = slotKinds<Key>(before, step.slotsBefore);
    const uint32_t free = kinds.free;
    const uint32_t full = kinds.full;
    uint64_t needsIndex = view.keptWeight;
    for (uint32_t slots = free; slots != 0; slots &= slots - 1)
        needsIndex += view.weightOf[static_cast<size_t>(std::countr_zero(slots))];
    for (uint32_t slots = full; slots != 0; slots &= slots - 1)
        needsIndex -= view.weightOf[static_cast<size_t>(std::countr_zero(slots))];
    const int outside = before.bothEndsOut ? 2 : kinds.loose ? 1 : 0;
    for (int c = 0; c < choices.count; ++c) {
        const unsigned choice = choices.masks[static_cast<size_t>(c)];
        if ((choice & blocked) != 0) continue;
        if (!last && !edgesFit(stepIndex, c, free, full, needsIndex, outside)) continue;
        Frontier state = before;
        bool completed = false;
        if (!choose(step, state, choice, completed)) continue;
        if (completed && !last) continue;
        bool kept = true;
        for (uint32_t leaving = step.leaving; kept && leaving != 0; leaving &= leaving - 1)
            kept = leave(step, state, std::countr_zero(leaving), last, completed);
        if (kept && !step.keepsSquare) kept = leave(step, state, step.slotsBefore, last, completed);
        if (!kept) continue;
        if (last) {
            if (completed) ++out.completions;
            continue;
        }
        uint8_t after[32];
        const int slots = step.slotsAfter;
        for (int slot = 0; slot < slots; ++slot)
            after[slot] = state.codes[step.keptFrom[static_cast<size_t>(slot)]];
        Key code = encodeState<Key>(after, slots, state.bothEndsOut);
        if (step.mirrored) {
            uint8_t image[32];
            for (int slot = 0; slot < slots; ++slot)
                image[step.mirror[static_cast<size_t>(slot)]] = after[slot];
            code = std::min(code, encodeState<Key>(image, slots, state.bothEndsOut));
        }
        out.keys[static_cast<size_t>(out.count++)] = code;
    }
}

template void Transition::apply<uint64_t>(size_t, uint64_t, Successors<uint64_t>&) const;
template void Transition::apply<Wide>(size_t, Wide, Successors<Wide>&) const;

} // namespace counting::tours
