// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/TourCount.h"

#include "counting/TourEstimate.h"
#include "counting/TourStepper.h"

#include <algorithm>
#include <stdexcept>

namespace counting::tours {
namespace {

template <class Key, class Count>
Generation<Key, Count> firstGeneration(int tableBits, MemoryGauge& gauge) {
    Generation<Key, Count> generation;
    for (int i = 0; i < (1 << tableBits); ++i) {
        generation.push_back(std::make_unique<StateTable<Key, Count>>());
        generation.back()->setGauge(&gauge);
    }
    // Before the first square the frontier is empty, reached in one way.
    StateEntry<Key, Count> start;
    start.setKey(0);
    start.setCount(1);
    const uint64_t hash = hashState(Key(0));
    const size_t table = tableBits == 0 ? 0 : static_cast<size_t>(hash >> (64 - tableBits));
    generation[table]->add(&start, &hash, 1);
    generation[table]->pack();
    return generation;
}

template <class Key>
TourOutcome countWith(const FrontierPlan& plan, const TourRequest& request, double states,
                      const TourWatch& watch) {
    RunShared shared;
    shared.memoryLimit = request.memoryLimit;
    shared.statesPerLine.assign(static_cast<size_t>(plan.lineCount), 0);
    const uint64_t needsBytes = TourNeeds::bytesFor(plan, request.kind);
    shared.gauge.take(needsBytes);
    TourOutcome outcome;
    if (request.memoryLimit != 0 && needsBytes > request.memoryLimit) {
        outcome.end = TourEnd::OutOfMemory;
        outcome.peakBytes = needsBytes;
        return outcome;
    }
    const TourNeeds needs(plan, request.kind, request.threads, [&] {
        TourProgress progress;
        progress.preparing = true;
        progress.squares = plan.steps.size();
        progress.bytes = shared.gauge.inUse.load();
        return watch && watch(progress);
    });
    if (needs.stopped()) {
        outcome.end = TourEnd::Stopped;
        return outcome;
    }
    const Transition transition(plan, request.kind, &needs);
    const auto watchRun = [&] {
        TourProgress progress;
        progress.square = shared.square.load();
        progress.squares = plan.steps.size();
        progress.states = shared.states.load();
        progress.statesDone = shared.statesDone.load();
        progress.bytes = shared.gauge.inUse.load();
        if (watch && watch(progress)) shared.stop = true;
    };
    const int tableBits = tableBitsFor(states, request.threads);
    size_t square = 0;
    using Narrow = typename Stepper<Key, uint64_t>::Ending;
    Generation<Key, uint64_t> narrow = firstGeneration<Key, uint64_t>(tableBits, shared.gauge);
    const Narrow ending = Stepper<Key, uint64_t>(plan, transition, shared, request.threads)
                              .run(square, narrow, watchRun);
    const bool widened = ending == Narrow::Widen;
    if (widened) { // the counts outgrow 64 bits: they go on in 128
        Generation<Key, Wide> wide;
        for (auto& table : narrow) {
            wide.push_back(std::make_unique<StateTable<Key, Wide>>());
            wide.back()->setGauge(&shared.gauge);
            wide.back()->widen(*table);
        }
        narrow.clear();
        Stepper<Key, Wide>(plan, transition, shared, request.threads).run(square, wide, watchRun);
    }
    if (shared.failure) std::rethrow_exception(shared.failure);
    outcome.count = shared.completions;
    outcome.peakStates = shared.peakStates;
    outcome.peakBytes = shared.gauge.peak;
    outcome.statesPerLine = shared.statesPerLine;
    outcome.wideCounts = widened;
    if (shared.tooLarge)
        outcome.end = TourEnd::TooLarge;
    else if (shared.outOfMemory)
        outcome.end = TourEnd::OutOfMemory;
    else if (shared.stop)
        outcome.end = TourEnd::Stopped;
    return outcome;
}

// Where the start square lies when the lines are taken: mirrored so that it is taken early.
LineSquare startPlace(const TourRequest& request) {
    const LineSquare plain =
        lineSquare(request.cols, request.rows, request.startCol, request.startRow, false, false);
    const int lines = std::max(request.cols, request.rows);
    return lineSquare(request.cols, request.rows, request.startCol, request.startRow,
                      2 * plain.line + 1 > lines, false);
}

} // namespace

FrontierPlan planFor(const TourRequest& request) {
    const LineSquare start =
        request.kind == TourKind::FromSquare ? startPlace(request) : LineSquare{};
    return makePlan(request.cols, request.rows, request.kind, start);
}

std::optional<Wide> countWithoutStates(const TourRequest& request) {
    const int squares = request.cols * request.rows;
    // The one square is a path, and no cycle.
    if (squares == 1) return request.kind == TourKind::Cycles ? 0 : 1;
    // A knight's move changes the colour of its square: a cycle has as many squares of each.
    if (request.kind == TourKind::Cycles && squares % 2 == 1) return 0;
    return std::nullopt;
}

TourOutcome countTours(const TourRequest& request, const TourWatch& watch) {
    TourOutcome outcome;
    if (const std::optional<Wide> count = countWithoutStates(request)) {
        outcome.count = *count;
        return outcome;
    }
    const FrontierPlan plan = planFor(request);
    if (plan.maxSlots > MaxSlots)
        throw std::invalid_argument("tour count: the frontier outgrows the states' code");
    // About one thread for each 20000 states at the peak.
    TourRequest used = request;
    const double states = estimatedStates(request.cols, request.rows, request.kind);
    used.threads =
        static_cast<int>(std::clamp(states / 20000, 1.0, double(std::max(1, request.threads))));
    outcome = plan.maxSlots <= 16 ? countWith<uint64_t>(plan, used, states, watch)
                                  : countWith<Wide>(plan, used, states, watch);
    outcome.threads = used.threads;
    if (outcome.end == TourEnd::Counted && request.kind == TourKind::Paths && request.directed &&
        !addChecked(outcome.count, outcome.count))
        outcome.end = TourEnd::TooLarge;
    if (outcome.end != TourEnd::Counted) outcome.count = 0;
    return outcome;
}

std::string decimalText(Wide count) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(count % 10)));
        count /= 10;
    } while (count != 0);
    return digits;
}

} // namespace counting::tours
