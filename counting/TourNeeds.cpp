// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/TourNeeds.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <thread>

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

// The set before step from the set after it, its words shared out in runs among the threads;
// this thread polls between its runs.
void TourNeeds::buildStep(size_t step, int threads, const std::function<bool()>& poll) {
    const std::vector<uint64_t>& after = m_sets[step - m_firstStep];
    std::vector<uint64_t>& before = m_sets[step - 1 - m_firstStep];
    before = emptySet(m_plan.steps[step].slotsBefore, m_endKinds);
    constexpr size_t runWords = 1024; // of the set after the step, taken at a time
    const size_t runs = (after.size() + runWords - 1) / runWords;
    const int helpers = static_cast<int>(std::min<size_t>(static_cast<size_t>(threads), runs)) - 1;
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    const auto work = [&](bool polling) {
        auto polled = std::chrono::steady_clock::now();
        for (size_t run = next++; run < runs && !stop; run = next++) {
            stepBack(step, after, run * runWords, std::min(after.size(), (run + 1) * runWords),
                     before, helpers > 0);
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

// The needs before the step's square that its choices of edges turn into needs after it that
// are met.
void TourNeeds::stepBack(size_t stepIndex, const std::vector<uint64_t>& after, size_t from,
                         size_t to, std::vector<uint64_t>& before, bool shared) const {
    const FrontierStep& step = m_plan.steps[stepIndex];
    const int slotsAfter = step.slotsAfter;
    const int slotsBefore = step.slotsBefore;
    int keptAt[32]; // a slot's place after the step, or -1 when it leaves
    uint64_t weight[32];
    for (int slot = 0, kept = 0; slot < slotsBefore; ++slot) {
        keptAt[slot] = (step.leaving >> slot & 1) != 0 ? -1 : kept++;
        weight[slot] = power3(slot) * m_endKinds;
    }
    uint32_t back = 0;
    for (int b = 0; b < step.backCount; ++b)
        back |= 1u << step.back[static_cast<size_t>(b)];
    const uint64_t endKinds = m_endKinds;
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
            int needAfter[32];
            for (int slot = 0; slot < slotsAfter; ++slot, index /= 3)
                needAfter[slot] = static_cast<int>(index % 3);
            // The square takes 2 - need edges and keeps its slot, or leaves with two edges, or
            // with one as an end of the tour.
            for (int leavesAsEnd = 0; leavesAsEnd <= (step.keepsSquare ? 0 : 1); ++leavesAsEnd) {
                const int edges =
                    step.keepsSquare ? 2 - needAfter[slotsAfter - 1] : 2 - leavesAsEnd;
                for (uint32_t chosen = back;; chosen = (chosen - 1) & back) {
                    if (bitsOf(chosen) == edges) {
                        uint64_t base = 0;
                        bool fits = true;
                        for (int slot = 0; slot < slotsBefore; ++slot) {
                            const int edge = static_cast<int>(chosen >> slot & 1);
                            if (keptAt[slot] < 0) {
                                base += weight[slot] * static_cast<uint64_t>(edge);
                                continue;
                            }
                            const int need = needAfter[keptAt[slot]] + edge;
                            if (need > 2) fits = false;
                            base += weight[slot] * static_cast<uint64_t>(need);
                        }
                        // Each leaver leaves with its edges or as an end, one edge short.
                        const uint32_t leavers = step.leaving;
                        for (uint32_t asEnds = leavers; fits; asEnds = (asEnds - 1) & leavers) {
                            const uint64_t ends = endsAfter + static_cast<uint64_t>(leavesAsEnd) +
                                                  static_cast<uint64_t>(bitsOf(asEnds));
                            if (ends < endKinds) {
                                uint64_t at = base + ends;
                                for (uint32_t rest = asEnds; rest != 0; rest &= rest - 1)
                                    at += weight[std::countr_zero(rest)];
                                add(at);
                            }
                            if (asEnds == 0) break;
                        }
                    }
                    if (chosen == 0) break;
                }
            }
        }
    }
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
