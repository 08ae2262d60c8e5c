// SPDX-License-Identifier: GPL-3.0-or-later
#include "counting/TourShard.h"

#include "counting/TourShardTables.h"

#include <exception>
#include <stdexcept>
#include <thread>

namespace counting::tours {

// Runs one share of a spread tour count: the constructor plans the board, builds the needs and the
// transition, then picks tables by code width, and the methods forward to that core or read the
// shared Common. For each square the caller alternates expand and merge until every share's states
// are taken on and merged, then calls nextSquare. The tables use onThreads to split that work and
// join it again.
void onThreads(int threads, const std::function<void(int)>& work) {
    if (threads <= 1) {
        work(0);
        return;
    }
    std::vector<std::exception_ptr> failures(static_cast<size_t>(threads));
    {
        std::vector<std::jthread> workers;
        for (int t = 1; t < threads; ++t)
            workers.emplace_back([&, t] {
                try {
                    work(t);
                } catch (...) {
                    // Each thread writes only its own slot, so no lock is needed; an exception
                    // leaving a thread's function would end the program.
                    failures[static_cast<size_t>(t)] = std::current_exception();
                }
            });
        try {
            work(0);
        } catch (...) {
            failures[0] = std::current_exception();
        }
    }
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

TourShard::TourShard(const TourRequest& request, int shares, int share, const TourWatch& watch)
    : m_common(std::make_unique<Common>()) {
    Common& common = *m_common;
    common.request = request;
    common.plan = planFor(request);
    if (common.plan.maxSlots > MaxSlots)
        throw std::invalid_argument("tour count: the frontier outgrows the states' code");
    common.shares = std::max(1, shares);
    common.share = share;
    common.threads = std::max(1, request.threads);
    // Taken before the needs are built, so the progress reports during the building already
    // include these bytes.
    common.gauge.take(TourNeeds::bytesFor(common.plan, request.kind));
    common.needs = std::make_unique<TourNeeds>(common.plan, request.kind, common.threads, [&] {
        TourProgress progress;
        progress.preparing = true;
        progress.squares = common.plan.steps.size();
        progress.bytes = common.gauge.inUse.load();
        return watch && watch(progress);
    });
    common.transition = std::make_unique<Transition>(common.plan, request.kind, common.needs.get());
    if (common.plan.maxSlots <= 16)
        m_core = std::make_unique<ShardTables<uint64_t, uint64_t>>(common);
    else
        m_core = std::make_unique<ShardTables<Wide, uint64_t>>(common);
}

// m_core is declared after m_common and so destroyed first: its tables still give their bytes back
// to the gauge in Common.
TourShard::~TourShard() = default;

bool TourShard::stopped() const {
    return m_common->needs->stopped();
}
size_t TourShard::squares() const {
    return m_common->plan.steps.size();
}
size_t TourShard::square() const {
    return m_core->square();
}
int TourShard::entryWords() const {
    return m_core->entryWords();
}
uint64_t TourShard::states() const {
    return m_core->states();
}
uint64_t TourShard::statesDone() const {
    return m_core->statesDone();
}
uint64_t TourShard::bytes() const {
    return m_common->gauge.inUse.load();
}
uint64_t TourShard::peakBytes() const {
    return m_common->gauge.peak.load();
}
void TourShard::expand(size_t room, std::vector<std::vector<uint64_t>>& out) {
    m_core->expand(room, out);
}
void TourShard::merge(const uint64_t* words, size_t entries) {
    m_core->merge(words, entries);
}
Wide TourShard::nextSquare() {
    return m_core->nextSquare();
}
bool TourShard::wide() const {
    return m_core->wide();
}
void TourShard::widen() {
    // The new core empties the old one's tables as it copies them and starts its square afresh, so
    // this belongs after nextSquare and before any expand.
    m_core = m_core->widened();
}
bool TourShard::mustWiden(Wide countsNow) {
    // A state's count after the next square is at most the sum of all counts now times the 11
    // choices of one state.
    return countsNow > Wide(~uint64_t(0)) / 11;
}
Wide TourShard::completions() const {
    return m_core->completions();
}
bool TourShard::tooLarge() const {
    return m_core->tooLarge();
}

} // namespace counting::tours
