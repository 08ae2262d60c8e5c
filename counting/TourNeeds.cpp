// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/TourNeeds.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace counting::tours {
namespace {

uint64_t power3(int exponent) {
    uint64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 3;
    return power;
}

// The bits of a mask of a few slots, without a call: a baseline x86-64 has no popcount
// instruction, and the library's takes a tenth of the building.
int bitsOf(uint32_t mask) {
    int bits = 0;
    for (; mask != 0; mask &= mask - 1)
        ++bits;
    return bits;
}

std::vector<uint64_t> emptySet(int slots, uint64_t endKinds) {
    return std::vector<uint64_t>((power3(slots) * endKinds + 63) / 64, 0);
}

} // namespace

size_t TourNeeds::firstStepOf(const FrontierPlan& plan, uint64_t endKinds) {
    // The first three lines hold few states: no set is worth its memory there.
    size_t first = std::min(plan.steps.size(), static_cast<size_t>(3 * plan.lineLength));
    for (size_t step = plan.steps.size(); step-- > first;)
        if ((power3(plan.steps[step].slotsAfter) * endKinds + 63) / 64 * 8 > MostStepBytes)
            return step + 1;
    return first;
}

TourNeeds::TourNeeds(const FrontierPlan& plan, TourKind kind, int threads,
                     const std::function<bool()>& poll)
    : m_plan(plan), m_endKinds(kind == TourKind::Cycles ? 1 : 3),
      m_firstStep(firstStepOf(plan, m_endKinds)) {
    for (size_t slot = 0; slot < m_weights.size(); ++slot)
        m_weights[slot] = power3(static_cast<int>(slot)) * m_endKinds;
    const size_t steps = plan.steps.size();
    if (m_firstStep >= steps) return;
    m_sets.resize(steps - m_firstStep);
    // After the last square nothing is needed, and no end is still to come.
    m_sets.back() = emptySet(0, m_endKinds);
    m_sets.back()[0] = 1;
    for (size_t step = steps - 1; step > m_firstStep && !m_stopped; --step)
        buildStep(step, threads, poll);
    if (m_stopped) m_sets.clear();
}

namespace {

// A step as its set is built backwards: the weight of each slot before it in the index of the
// needs before, where each slot after it comes from, the choices of edges by their number and
// the leavers' ways to leave as ends.
struct BackStep {
    uint64_t keptWeight[32]{}; // by slot after: the weight of the slot before it was
    int squareSlot = -1;       // the slot after that the square takes, or -1
    uint32_t keptSlot[32]{};   // by slot after: the bit of the slot before it was
    struct Choice {
        uint32_t slots = 0;
        uint64_t weight = 0; // of the slots given an edge: each needed it before
    };
    Choice choices[3][6]{}; // by edges: every choice of that many of the square's neighbours
    int choiceCount[3]{};
    struct Leaving {
        int ends = 0;
        uint64_t weight = 0; // of the leavers that leave one edge short, as ends
    };
    Leaving asEnds[16]{}; // every subset of the leavers, each a neighbour of the square
    int asEndsCount = 0;
    // The needs after read five slots at a time (3^5 patterns): what each pattern of the slots
    // [5k, 5k + 5) gives the needs before of the slots kept, the slots before that need two
    // after, and the square's need.
    struct Digits {
        uint64_t base;
        uint32_t full;
        int squareNeed;
    };
    static constexpr int ChunkSlots = 5;
    static constexpr int ChunkPatterns = 243;
    std::unique_ptr<Digits[]> chunks; // ChunkPatterns per chunk, the last one's patterns only
    int chunkCount = 0;
};

// Each chunk's table digit by digit: the patterns of its first i + 1 slots are those of its first
// i with the need of slot i added.
void readChunks(BackStep& back, int slotsAfter) {
    back.chunkCount = (slotsAfter + BackStep::ChunkSlots - 1) / BackStep::ChunkSlots;
    const int lastSlots = slotsAfter - (back.chunkCount - 1) * BackStep::ChunkSlots;
    back.chunks = std::make_unique_for_overwrite<BackStep::Digits[]>(static_cast<size_t>(
        std::max(0, back.chunkCount - 1) * BackStep::ChunkPatterns + power3(lastSlots)));
    for (int chunk = 0; chunk < back.chunkCount; ++chunk) {
        BackStep::Digits* digits = back.chunks.get() + chunk * BackStep::ChunkPatterns;
        digits[0] = {0, 0, 0};
        int patterns = 1;
        for (int k = 0; k < BackStep::ChunkSlots; ++k, patterns *= 3) {
            const int slot = chunk * BackStep::ChunkSlots + k;
            if (slot >= slotsAfter) break;
            for (int pattern = 0; pattern < patterns; ++pattern)
                for (int need = 1; need <= 2; ++need) {
                    BackStep::Digits& with = digits[pattern + need * patterns];
                    with = digits[pattern];
                    if (slot == back.squareSlot) {
                        with.squareNeed = need;
                        continue;
                    }
                    with.base += back.keptWeight[slot] * static_cast<uint64_t>(need);
                    with.full |= need == 2 ? back.keptSlot[slot] : 0;
                }
        }
    }
}

BackStep backStep(const FrontierStep& step, const uint64_t* weight) {
    BackStep back;
    for (int slot = 0, kept = 0; slot < step.slotsBefore; ++slot) {
        if ((step.leaving >> slot & 1) != 0) continue;
        back.keptWeight[kept] = weight[slot];
        back.keptSlot[kept++] = 1u << slot;
    }
    if (step.keepsSquare) back.squareSlot = step.slotsAfter - 1;
    for (uint32_t mask = 0; mask < (1u << step.backCount); ++mask) {
        const int edges = bitsOf(mask);
        if (edges > 2) continue;
        BackStep::Choice& choice = back.choices[edges][back.choiceCount[edges]++];
        for (int b = 0; b < step.backCount; ++b)
            if ((mask >> b & 1) != 0) {
                choice.slots |= 1u << step.back[static_cast<size_t>(b)];
                choice.weight += weight[step.back[static_cast<size_t>(b)]];
            }
    }
    const uint32_t leavers = step.leaving;
    for (uint32_t subset = leavers;; subset = (subset - 1) & leavers) {
        if (back.asEndsCount < 16) {
            BackStep::Leaving& leaving = back.asEnds[back.asEndsCount++];
            leaving.ends = bitsOf(subset);
            for (uint32_t rest = subset; rest != 0; rest &= rest - 1)
                leaving.weight += weight[std::countr_zero(rest)];
        }
        if (subset == 0) break;
    }
    readChunks(back, step.slotsAfter);
    return back;
}

// The needs before the step's square that its choices of edges turn into needs after it that
// are met, for the words [from, to) of the set after it; shared, when other threads add to before
// too. A slot's need before is its need after and the edge it gets; a leaver's is its edge, and
// one more where it leaves as an end.
void stepBack(const FrontierStep& step, const BackStep& back, uint64_t endKinds,
              const std::vector<uint64_t>& after, size_t from, size_t to,
              std::vector<uint64_t>& before, bool shared) {
    const auto add = [&](uint64_t at) {
        const uint64_t bit = uint64_t(1) << (at & 63);
        if (!shared) {
            before[at >> 6] |= bit;
        } else {
            std::atomic_ref<uint64_t> into(before[at >> 6]);
            if ((into.load(std::memory_order_relaxed) & bit) == 0)
                into.fetch_or(bit, std::memory_order_relaxed);
        }
    };
    for (size_t word = from; word < to; ++word) {
        for (uint64_t bits = after[word]; bits != 0; bits &= bits - 1) {
            uint64_t index = word * 64 + static_cast<uint64_t>(std::countr_zero(bits));
            const uint64_t endsAfter = index % endKinds;
            index /= endKinds;
            // The needs before of the slots kept, without the square's edges.
            uint64_t base = 0;
            uint32_t full = 0; // slots before that need two after: they can take no edge
            int squareNeed = 0;
            const BackStep::Digits* chunk = back.chunks.get();
            for (int c = 0; c < back.chunkCount; ++c, chunk += BackStep::ChunkPatterns) {
                const BackStep::Digits& digits = chunk[index % BackStep::ChunkPatterns];
                index /= BackStep::ChunkPatterns;
                base += digits.base;
                full |= digits.full;
                squareNeed += digits.squareNeed;
            }
            // The square takes 2 - need edges and keeps its slot, or leaves with two edges, or
            // with one as an end of the tour.
            for (int leavesAsEnd = 0; leavesAsEnd <= (step.keepsSquare ? 0 : 1); ++leavesAsEnd) {
                const int edges = step.keepsSquare ? 2 - squareNeed : 2 - leavesAsEnd;
                for (int c = 0; c < back.choiceCount[edges]; ++c) {
                    const BackStep::Choice& choice = back.choices[edges][c];
                    if ((choice.slots & full) != 0) continue;
                    for (int l = 0; l < back.asEndsCount; ++l) {
                        const uint64_t ends = endsAfter + static_cast<uint64_t>(leavesAsEnd) +
                                              static_cast<uint64_t>(back.asEnds[l].ends);
                        if (ends < endKinds)
                            add(base + choice.weight + back.asEnds[l].weight + ends);
                    }
                }
            }
        }
    }
}

} // namespace

// The set before step from the set after it, its words shared out in runs among the threads;
// this thread polls between its runs.
void TourNeeds::buildStep(size_t step, int threads, const std::function<bool()>& poll) {
    const std::vector<uint64_t>& after = m_sets[step - m_firstStep];
    std::vector<uint64_t>& before = m_sets[step - 1 - m_firstStep];
    before = emptySet(m_plan.steps[step].slotsBefore, m_endKinds);
    constexpr size_t runWords = 1024; // of the set after the step, taken at a time
    const size_t runs = (after.size() + runWords - 1) / runWords;
    const int helpers = static_cast<int>(std::min<size_t>(static_cast<size_t>(threads), runs)) - 1;
    uint64_t weight[32];
    for (int slot = 0; slot < m_plan.steps[step].slotsBefore; ++slot)
        weight[slot] = power3(slot) * m_endKinds;
    const BackStep back = backStep(m_plan.steps[step], weight);
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    const auto work = [&](bool polling) {
        auto polled = std::chrono::steady_clock::now();
        for (size_t run = next++; run < runs && !stop; run = next++) {
            stepBack(m_plan.steps[step], back, m_endKinds, after, run * runWords,
                     std::min(after.size(), (run + 1) * runWords), before, helpers > 0);
            if (!polling || !poll) continue;
            const auto now = std::chrono::steady_clock::now();
            if (now - polled < std::chrono::milliseconds(100)) continue;
            polled = now;
            if (poll()) stop = true;
        }
    };
    {
        std::vector<std::jthread> others;
        for (int i = 0; i < helpers; ++i)
            others.emplace_back(work, false);
        work(true);
    }
    if (stop) m_stopped = true;
}

uint64_t TourNeeds::bytes() const {
    uint64_t bytes = 0;
    for (const std::vector<uint64_t>& set : m_sets)
        bytes += set.size() * sizeof(uint64_t);
    return bytes;
}

uint64_t TourNeeds::bytesFor(const FrontierPlan& plan, TourKind kind) {
    const uint64_t endKinds = kind == TourKind::Cycles ? 1 : 3;
    uint64_t bytes = 0;
    for (size_t step = firstStepOf(plan, endKinds); step < plan.steps.size(); ++step)
        bytes += (power3(plan.steps[step].slotsAfter) * endKinds + 63) / 64 * 8;
    return bytes;
}

} // namespace counting::tours
