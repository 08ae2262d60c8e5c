// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/TourStates.h"
#include "counting/TourTransition.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The steps of a tour count on worker threads. For each square, the workers take the tables of
// the states before it one at a time, and add each state that a state makes to its table of the
// states after it, gathered in small batches per table, so that a lock is taken once per batch
// and the batch's places are fetched ahead together. Then they pack the new tables, and the next
// square begins; the calling thread watches meanwhile. One worker is the calling thread itself,
// which watches between its tables: a thread started for each count would cost more than the
// count of a small board.
namespace counting::tours {

// What the workers of a count share with the thread that watches it.
struct RunShared {
    std::atomic<bool> stop{false};
    std::atomic<size_t> square{0};
    std::atomic<uint64_t> states{1};
    std::atomic<uint64_t> statesDone{0};
    MemoryGauge gauge;
    uint64_t memoryLimit = 0;
    std::atomic<bool> tooLarge{false};
    std::atomic<bool> outOfMemory{false};
    std::mutex mutex;
    std::exception_ptr failure; // under mutex
    Wide completions = 0;       // under mutex
    uint64_t peakStates = 1;
    std::vector<uint64_t> statesPerLine;

    void fail(std::exception_ptr error) {
        stop = true;
        const std::lock_guard lock(mutex);
        if (!failure) failure = error;
    }
};

// Enough tables for the threads to share the work, and about 2048 states each at the peak, so
// that the tables of the square before are given back while the next ones fill; no more: each
// table costs its allocations and its batch at every square, which small boards would notice.
inline int tableBitsFor(double states, int threads) {
    const int forThreads = threads > 1 ? std::bit_width(static_cast<unsigned>(4 * threads - 1)) : 0;
    const int forStates = std::bit_width(static_cast<uint64_t>(states / 2048));
    return std::min(11, std::max(forThreads, forStates));
}

template <class Key, class Count>
using Generation = std::vector<std::unique_ptr<StateTable<Key, Count>>>;

template <class Key, class Count> class Stepper {
public:
    using Table = StateTable<Key, Count>;
    using Entry = typename Table::Entry;
    enum class Ending { Done, Halted, Widen };

    Stepper(const FrontierPlan& plan, const Transition& transition, RunShared& shared, int threads)
        : m_plan(plan), m_transition(transition), m_shared(shared), m_threads(threads) {}

    // Takes the squares from `square` on, current holding the states before it. Returns at the
    // end of the board, when halted (stopped, failed, too large, out of memory), or when the
    // counts of the next square might not fit Count; square and current then tell where it is.
    Ending run(size_t& square, Generation<Key, Count>& current, const std::function<void()>& watch);

private:
    static constexpr size_t BatchSize = 64;
    struct Batch {
        Entry entries[BatchSize];
        uint64_t hashes[BatchSize];
        size_t count = 0;
    };

    void work() noexcept;
    void takeSquare(std::vector<Batch>& batches, Wide& completions);
    void flush(size_t table, Batch& batch);
    void pack(Wide& sum);
    void endPhase() noexcept;
    void startSquare() noexcept;
    void pollWatch();

    const FrontierPlan& m_plan;
    const Transition& m_transition;
    RunShared& m_shared;
    const int m_threads;
    size_t m_square = 0;
    Generation<Key, Count>* m_current = nullptr;
    Generation<Key, Count> m_next;
    int m_tableBits = 0;
    std::atomic<size_t> m_nextTable{0};
    bool m_packing = false; // the phase that ends next
    Ending m_ending = Ending::Done;
    bool m_ended = false;
    std::mutex m_sumMutex;
    Wide m_sum = 0; // of the counts after the square
    // The barrier's step between phases, which may not throw.
    struct PhaseEnd {
        Stepper* stepper;
        void operator()() noexcept { stepper->endPhase(); }
    };
    std::unique_ptr<std::barrier<PhaseEnd>> m_barrier;
    // The watch, called by the one worker when it is the calling thread.
    const std::function<void()>* m_watch = nullptr;
    std::chrono::steady_clock::time_point m_watched;
};

template <class Key, class Count>
typename Stepper<Key, Count>::Ending Stepper<Key, Count>::run(size_t& square,
                                                              Generation<Key, Count>& current,
                                                              const std::function<void()>& watch) {
    m_square = square;
    m_current = &current;
    m_tableBits = std::countr_zero(current.size());
    m_next.clear();
    for (size_t i = 0; i < current.size(); ++i) {
        m_next.push_back(std::make_unique<Table>());
        m_next.back()->setGauge(&m_shared.gauge);
    }
    m_ended = false;
    m_barrier = std::make_unique<std::barrier<PhaseEnd>>(m_threads, PhaseEnd{this});
    startSquare();
    if (m_threads == 1) {
        m_watch = &watch;
        m_watched = std::chrono::steady_clock::now();
        work();
        square = m_square;
        return m_ending;
    }
    std::mutex doneMutex;
    std::condition_variable doneSignal;
    int running = m_threads;
    {
        std::vector<std::jthread> workers;
        for (int i = 0; i < m_threads; ++i) {
            try {
                workers.emplace_back([&] {
                    work();
                    const std::lock_guard lock(doneMutex);
                    --running;
                    doneSignal.notify_all();
                });
            } catch (...) { // no room for a thread: the ones started stop
                m_shared.fail(std::current_exception());
                const std::lock_guard lock(doneMutex);
                running -= m_threads - i;
                for (int missing = i; missing < m_threads; ++missing)
                    m_barrier->arrive_and_drop();
                break;
            }
        }
        std::unique_lock lock(doneMutex);
        while (running > 0) {
            doneSignal.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; });
            if (running == 0) break;
            lock.unlock();
            watch();
            lock.lock();
        }
    }
    square = m_square;
    return m_ending;
}

template <class Key, class Count> void Stepper<Key, Count>::work() noexcept {
    std::vector<Batch> batches;
    Wide completions = 0;
    try {
        batches.resize(m_next.size());
    } catch (...) {
        m_shared.fail(std::current_exception());
    }
    while (true) {
        try {
            if (!m_shared.stop) takeSquare(batches, completions);
        } catch (...) {
            m_shared.fail(std::current_exception());
        }
        m_barrier->arrive_and_wait();
        Wide sum = 0;
        try {
            if (!m_shared.stop) pack(sum);
        } catch (...) {
            m_shared.fail(std::current_exception());
        }
        {
            const std::lock_guard lock(m_sumMutex);
            if (!addChecked(m_sum, sum)) m_sum = ~Wide(0);
        }
        m_barrier->arrive_and_wait();
        if (m_ended) break;
    }
    const std::lock_guard lock(m_shared.mutex);
    if (!addChecked(m_shared.completions, completions)) m_shared.tooLarge = true;
}

// One square for the tables that this worker takes.
template <class Key, class Count>
void Stepper<Key, Count>::takeSquare(std::vector<Batch>& batches, Wide& completions) {
    const Generation<Key, Count>& current = *m_current;
    const int shift = 64 - m_tableBits;
    Successors<Key> successors;
    for (size_t index = m_nextTable++; index < current.size(); index = m_nextTable++) {
        Table& table = *current[index];
        const Entry* entries = table.entries();
        const size_t size = table.size();
        for (size_t i = 0; i < size; ++i) {
            if ((i & 4095) == 4095 && m_shared.stop.load(std::memory_order_relaxed)) return;
            const Count count = entries[i].count();
            m_transition.apply(m_square, entries[i].key(), successors);
            if (successors.completions > 0) {
                const Wide ways = static_cast<Wide>(count) * successors.completions;
                if (ways / successors.completions != count || !addChecked(completions, ways))
                    m_shared.tooLarge = m_shared.stop = true;
            }
            for (int k = 0; k < successors.count; ++k) {
                const Key key = successors.keys[static_cast<size_t>(k)];
                const uint64_t hash = hashState(key);
                const size_t target = m_tableBits == 0 ? 0 : static_cast<size_t>(hash >> shift);
                Batch& batch = batches[target];
                batch.entries[batch.count].setKey(key);
                batch.entries[batch.count].setCount(count);
                batch.hashes[batch.count++] = hash;
                if (batch.count == BatchSize) flush(target, batch);
            }
        }
        m_shared.statesDone.fetch_add(size, std::memory_order_relaxed);
        table.release();
        if (m_watch != nullptr) pollWatch();
        if (m_shared.memoryLimit != 0 &&
            m_shared.gauge.inUse.load(std::memory_order_relaxed) > m_shared.memoryLimit)
            m_shared.outOfMemory = m_shared.stop = true;
        if (m_shared.stop.load(std::memory_order_relaxed)) return;
    }
    for (size_t target = 0; target < batches.size(); ++target)
        if (batches[target].count > 0) flush(target, batches[target]);
}

template <class Key, class Count> void Stepper<Key, Count>::flush(size_t table, Batch& batch) {
    Table& into = *m_next[table];
    bool fits = false;
    {
        const std::lock_guard lock(into.mutex());
        fits = into.add(batch.entries, batch.hashes, batch.count);
    }
    batch.count = 0;
    if (!fits) m_shared.tooLarge = m_shared.stop = true;
}

template <class Key, class Count> void Stepper<Key, Count>::pack(Wide& sum) {
    for (size_t index = m_nextTable++; index < m_next.size(); index = m_nextTable++) {
        Table& table = *m_next[index];
        table.pack();
        for (size_t i = 0; i < table.size(); ++i)
            if (!addChecked(sum, static_cast<Wide>(table.entries()[i].count()))) sum = ~Wide(0);
    }
}

// Run by the last worker to arrive at the end of each phase, while the others wait.
template <class Key, class Count> void Stepper<Key, Count>::endPhase() noexcept {
    m_nextTable = 0;
    if (!m_packing) { // the square is taken: the new tables are packed next
        m_packing = true;
        return;
    }
    m_packing = false;
    if (m_shared.stop) {
        m_ending = Ending::Halted;
        m_ended = true;
        return;
    }
    m_current->swap(m_next); // the tables taken are empty: they take the square after
    uint64_t states = 0;
    for (const auto& table : *m_current)
        states += table->size();
    // The next square most likely changes the states as this one did. Where they take little
    // memory, its tables make room for them at once; larger ones grow as they fill, while the
    // tables of the square before are given back, which keeps the peak lower.
    const double growth = static_cast<double>(states) / static_cast<double>(m_shared.states);
    const double expected = growth * static_cast<double>(states);
    const bool small = expected * sizeof(Entry) <= double(16 << 20);
    for (const auto& table : m_next)
        table->expect(small ? static_cast<size_t>(expected / static_cast<double>(m_next.size()))
                            : 0);
    m_shared.peakStates = std::max(m_shared.peakStates, states);
    uint64_t& line = m_shared.statesPerLine[m_square / static_cast<size_t>(m_plan.lineLength)];
    line = std::max(line, states);
    ++m_square;
    m_shared.states = states;
    // A state's count after the next square is at most the sum of all counts now times the 11
    // choices of one state.
    const Wide bound = sizeof(Count) < sizeof(Wide) ? Wide(~Count(0)) / 11 : ~Wide(0);
    if (m_square == m_plan.steps.size()) {
        m_ending = Ending::Done;
        m_ended = true;
    } else if (m_sum > bound) {
        m_ending = Ending::Widen;
        m_ended = true;
    }
    m_sum = 0;
    if (!m_ended) startSquare();
}

// The watch about ten times a second; it stops the count through m_shared.stop.
template <class Key, class Count> void Stepper<Key, Count>::pollWatch() {
    const auto now = std::chrono::steady_clock::now();
    if (now - m_watched < std::chrono::milliseconds(100)) return;
    m_watched = now;
    (*m_watch)();
}

template <class Key, class Count> void Stepper<Key, Count>::startSquare() noexcept {
    m_shared.square = m_square;
    m_shared.statesDone = 0;
}

} // namespace counting::tours
