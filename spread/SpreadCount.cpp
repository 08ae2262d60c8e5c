// SPDX-License-Identifier: GPL-3.0-or-later
#include "spread/SpreadCount.h"

#include "counting/TourShard.h"
#include "spread/Exchange.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <vector>

namespace spread {
namespace {

using counting::tours::TourEnd;
using counting::tours::TourShard;
using counting::tours::Wide;

// What a round ends with on one process, agreed as the most over all.
enum Flag : size_t { Signal, Failed, TooLarge, OutOfMemory, Flags };
// What a round ends with on one process, summed over all.
enum Sum : size_t { NotDone, StatesDone, Bytes, Sums };

struct Round {
    std::array<uint64_t, Flags> flags{};
    std::array<uint64_t, Sums> sums{};

    bool ends() const {
        return flags[Signal] || flags[Failed] || flags[TooLarge] || flags[OutOfMemory];
    }
    void agree(MPI_Comm comm) {
        MPI_Allreduce(MPI_IN_PLACE, flags.data(), Flags, MPI_UINT64_T, MPI_MAX, comm);
        MPI_Allreduce(MPI_IN_PLACE, sums.data(), Sums, MPI_UINT64_T, MPI_SUM, comm);
    }
};

// A 128-bit sum over all processes, as far as it fits (UINT128_MAX beyond).
Wide sumOver(MPI_Comm comm, Wide part, int processes) {
    const std::array<uint64_t, 2> words{static_cast<uint64_t>(part),
                                        static_cast<uint64_t>(part >> 64)};
    std::vector<uint64_t> all(2 * static_cast<size_t>(processes));
    MPI_Allgather(words.data(), 2, MPI_UINT64_T, all.data(), 2, MPI_UINT64_T, comm);
    Wide sum = 0;
    for (size_t p = 0; p < all.size(); p += 2)
        if (__builtin_add_overflow(sum, Wide(all[p]) | Wide(all[p + 1]) << 64, &sum))
            return ~Wide(0);
    return sum;
}

class SpreadRun {
public:
    SpreadRun(const SpreadRequest& request, MPI_Comm comm, const std::function<int()>& signal,
              const counting::tours::TourWatch& watch)
        : m_request(request), m_comm(comm), m_signal(signal), m_watch(watch) {
        MPI_Comm_rank(comm, &m_rank);
        MPI_Comm_size(comm, &m_processes);
    }

    SpreadOutcome run();

private:
    bool start();
    bool takeSquare();
    bool endSquare();
    // Agrees on the round's flags; true when the count goes on.
    bool agree(Round& round);
    // The words that the states made for one owner may take in a round: together what a process
    // receives stays within the request's roundStates.
    size_t roomWords(size_t entryWords) const {
        return std::max<size_t>(m_request.roundStates / static_cast<size_t>(m_processes), 11) *
               entryWords;
    }
    uint64_t bytes() const {
        return m_shard->bytes() + (m_exchange ? m_exchange->bytes(m_out) : 0);
    }

    const SpreadRequest& m_request;
    MPI_Comm m_comm;
    const std::function<int()>& m_signal;
    const counting::tours::TourWatch& m_watch;
    int m_rank = 0;
    int m_processes = 1;
    std::unique_ptr<TourShard> m_shard;
    std::unique_ptr<Exchange> m_exchange;
    std::vector<std::vector<uint64_t>> m_out;
    uint64_t m_states = 1; // of all processes before the square
    uint64_t m_peakBytes = 0;
    SpreadOutcome m_outcome;
};

bool SpreadRun::agree(Round& round) {
    if (m_shard) {
        round.flags[TooLarge] |= m_shard->tooLarge();
        const uint64_t now = bytes();
        m_peakBytes = std::max({m_peakBytes, now, m_shard->peakBytes()});
        const uint64_t limit = m_request.tours.memoryLimit;
        round.flags[OutOfMemory] |= limit != 0 && now > limit;
        round.sums[Bytes] = now;
    }
    round.flags[Signal] =
        std::max<uint64_t>(round.flags[Signal], static_cast<uint64_t>(m_signal()));
    round.agree(m_comm);
    if (!round.ends()) return true;
    m_outcome.signal = static_cast<int>(round.flags[Signal]);
    m_outcome.failed = round.flags[Failed] != 0;
    TourEnd& end = m_outcome.outcome.end;
    end = round.flags[TooLarge]      ? TourEnd::TooLarge
          : round.flags[OutOfMemory] ? TourEnd::OutOfMemory
                                     : TourEnd::Stopped;
    if (m_outcome.failed) end = TourEnd::OutOfMemory;
    return false;
}

// The sets of needs, on every process; the first square's state with its owner.
bool SpreadRun::start() {
    Round round;
    try {
        m_shard = std::make_unique<TourShard>(m_request.tours, m_processes, m_rank,
                                              [&](const counting::tours::TourProgress& progress) {
                                                  if (m_rank == 0 && m_watch) m_watch(progress);
                                                  return m_signal() != 0;
                                              });
        // Room for the widest states: a code and a count of 128 bits.
        const size_t words = roomWords(static_cast<size_t>(m_shard->entryWords()) + 1) *
                             static_cast<size_t>(m_processes);
        m_exchange = std::make_unique<Exchange>(m_comm, words, words);
        m_out.assign(static_cast<size_t>(m_processes), {});
    } catch (const std::exception&) {
        round.flags[Failed] = 1;
    }
    return agree(round);
}

// The rounds of one square, until every process has taken on all its states.
bool SpreadRun::takeSquare() {
    while (true) {
        Round round;
        try {
            if (m_signal() == 0 && !m_shard->squareDone())
                m_shard->expand(roomWords(static_cast<size_t>(m_shard->entryWords())), m_out);
        } catch (const std::exception&) {
            round.flags[Failed] = 1;
        }
        const std::vector<uint64_t>& received = m_exchange->exchange(m_out);
        try {
            m_shard->merge(received.data(),
                           received.size() / static_cast<size_t>(m_shard->entryWords()));
        } catch (const std::exception&) {
            round.flags[Failed] = 1;
        }
        round.sums[NotDone] = !m_shard->squareDone();
        round.sums[StatesDone] = m_shard->statesDone();
        if (!agree(round)) return false;
        if (m_rank == 0 && m_watch) {
            counting::tours::TourProgress progress;
            progress.square = m_shard->square();
            progress.squares = m_shard->squares();
            progress.states = m_states;
            progress.statesDone = round.sums[StatesDone];
            progress.bytes = round.sums[Bytes];
            m_watch(progress);
        }
        if (round.sums[NotDone] == 0) return true;
    }
}

// The tables after the square become those of the next; the counts widen on all processes
// together when the next square might outgrow 64 bits.
bool SpreadRun::endSquare() {
    Round round;
    Wide counts = 0;
    try {
        counts = m_shard->nextSquare();
    } catch (const std::exception&) {
        round.flags[Failed] = 1;
    }
    const Wide all = sumOver(m_comm, counts, m_processes);
    uint64_t states = m_shard->states();
    MPI_Allreduce(MPI_IN_PLACE, &states, 1, MPI_UINT64_T, MPI_SUM, m_comm);
    m_states = states;
    m_outcome.outcome.peakStates = std::max(m_outcome.outcome.peakStates, states);
    if (m_shard->square() < m_shard->squares() && !m_shard->wide() && TourShard::mustWiden(all)) {
        try {
            m_shard->widen();
            m_outcome.outcome.wideCounts = true;
        } catch (const std::exception&) {
            round.flags[Failed] = 1;
        }
    }
    return agree(round);
}

SpreadOutcome SpreadRun::run() {
    m_outcome.outcome.peakStates = 1;
    if (start()) {
        bool going = true;
        while (going && m_shard->square() < m_shard->squares())
            going = takeSquare() && endSquare();
        if (going) {
            // The completions, on process 0.
            const Wide count = sumOver(m_comm, m_shard->completions(), m_processes);
            if (count == ~Wide(0)) m_outcome.outcome.end = TourEnd::TooLarge;
            m_outcome.outcome.count = count;
        }
    }
    uint64_t largest = m_peakBytes;
    uint64_t summed = m_peakBytes;
    MPI_Allreduce(MPI_IN_PLACE, &largest, 1, MPI_UINT64_T, MPI_MAX, m_comm);
    MPI_Allreduce(MPI_IN_PLACE, &summed, 1, MPI_UINT64_T, MPI_SUM, m_comm);
    m_outcome.largestBytes = largest;
    m_outcome.summedBytes = summed;
    m_outcome.outcome.peakBytes = summed;
    m_outcome.outcome.threads = m_request.tours.threads;
    if (m_outcome.outcome.end != TourEnd::Counted) m_outcome.outcome.count = 0;
    return m_outcome;
}

} // namespace

uint64_t bufferBytes(const SpreadRequest& request, int processes, int keyWords) {
    // A round's lists (up to what a process receives; twice that as they grow, and as much again
    // for the lists of the threads beyond the first), what they are gathered into for sending,
    // and what it receives.
    const double words = static_cast<double>(
        std::max<size_t>(request.roundStates, 11 * static_cast<size_t>(processes)) *
        static_cast<size_t>(keyWords + 2));
    return static_cast<uint64_t>(words * (request.tours.threads > 1 ? 6 : 4) * sizeof(uint64_t));
}

SpreadOutcome countSpread(const SpreadRequest& request, MPI_Comm comm,
                          const std::function<int()>& signal,
                          const counting::tours::TourWatch& watch) {
    return SpreadRun(request, comm, signal, watch).run();
}

} // namespace spread
