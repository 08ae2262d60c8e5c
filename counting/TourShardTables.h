// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/TourEstimate.h"
#include "counting/TourNeeds.h"
#include "counting/TourShard.h"
#include "counting/TourStepper.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// The tables of one share of a spread count (counting/TourShard.h), for each width of the codes
// and the counts: the share's states before the square, taken on a run at a time, and the tables
// after it that the states made by every share are added to.
namespace counting::tours {

struct TourShard::Common {
    TourRequest request;
    FrontierPlan plan;
    int shares = 1;
    int share = 0;
    int threads = 1;
    MemoryGauge gauge;
    std::unique_ptr<TourNeeds> needs;
    std::unique_ptr<Transition> transition;
};

class TourShard::Core {
public:
    virtual ~Core() = default;
    virtual size_t square() const = 0;
    virtual int entryWords() const = 0;
    virtual uint64_t states() const = 0;
    virtual uint64_t statesDone() const = 0;
    virtual void expand(size_t room, std::vector<std::vector<uint64_t>>& out) = 0;
    virtual void merge(const uint64_t* words, size_t entries) = 0;
    virtual Wide nextSquare() = 0;
    virtual bool wide() const = 0;
    virtual std::unique_ptr<Core> widened() = 0;
    virtual Wide completions() const = 0;
    virtual bool tooLarge() const = 0;
};

// Runs work(t) for t = 0 … threads - 1, the first on the calling thread; what fails on one is
// thrown here once all have ended.
void onThreads(int threads, const std::function<void(int)>& work);

// The most states that one state makes at a square.
constexpr size_t MostMade = 11;

template <class Key, class Count> class ShardTables final : public TourShard::Core {
public:
    using Table = StateTable<Key, Count>;
    using Entry = typename Table::Entry;
    static constexpr int Words = Entry::KeyWords + Entry::CountWords;

    // The first square's tables: the empty frontier, reached in one way, in its owner's share.
    explicit ShardTables(TourShard::Common& common) : m_common(common) {
        // The tables of one count's share of the states.
        const TourRequest& request = common.request;
        m_tableBits =
            tableBitsFor(estimatedStates(request.cols, request.rows, request.kind) / common.shares,
                         common.threads);
        m_current = emptyGeneration();
        const uint64_t hash = hashState(Key(0));
        if (ownerOf(hash) == common.share) {
            Entry start;
            start.setKey(0);
            start.setCount(1);
            m_current[tableOf(hash)]->add(&start, &hash, 1);
        }
        beginSquare(0);
    }

    // The tables of narrower counts, between squares, with their counts widened.
    template <class Narrow>
    ShardTables(ShardTables<Key, Narrow>& narrow) : m_common(narrow.common()) {
        m_tableBits = narrow.tableBits();
        m_current = emptyGeneration();
        for (size_t i = 0; i < m_current.size(); ++i)
            m_current[i]->widen(*narrow.tables()[i]);
        m_completions = narrow.completions();
        beginSquare(narrow.square());
    }

    TourShard::Common& common() const { return m_common; }
    int tableBits() const { return m_tableBits; }
    Generation<Key, Count>& tables() { return m_current; }

    size_t square() const override { return m_square; }
    int entryWords() const override { return Words; }
    uint64_t states() const override { return m_starts.back(); }
    uint64_t statesDone() const override {
        uint64_t done = 0;
        for (const Run& run : m_runs)
            done += run.cursor - run.from;
        return done;
    }
    bool wide() const override { return sizeof(Count) == sizeof(Wide); }
    Wide completions() const override { return m_completions; }
    bool tooLarge() const override { return m_tooLarge; }

    std::unique_ptr<TourShard::Core> widened() override {
        if constexpr (sizeof(Count) == sizeof(Wide))
            throw std::logic_error("tour shard: the counts are wide already");
        else
            return std::make_unique<ShardTables<Key, Wide>>(*this);
    }

    void expand(size_t room, std::vector<std::vector<uint64_t>>& out) override;
    void merge(const uint64_t* words, size_t entries) override;
    Wide nextSquare() override;

private:
    struct Run {
        size_t from = 0;
        size_t to = 0;
        size_t cursor = 0; // the states before it are taken on
    };
    struct Batch {
        Entry entries[64];
        uint64_t hashes[64];
        size_t count = 0;
    };

    Generation<Key, Count> emptyGeneration() {
        Generation<Key, Count> generation;
        for (int i = 0; i < (1 << m_tableBits); ++i) {
            generation.push_back(std::make_unique<Table>());
            generation.back()->setGauge(&m_common.gauge);
        }
        return generation;
    }
    // Bits 32 to 51 of the hash: its high bits choose the table, its low ones the place.
    int ownerOf(uint64_t hash) const {
        return static_cast<int>(((hash >> 32 & 0xFFFFF) * static_cast<uint64_t>(m_common.shares)) >>
                                20);
    }
    size_t tableOf(uint64_t hash) const {
        return m_tableBits == 0 ? 0 : static_cast<size_t>(hash >> (64 - m_tableBits));
    }
    // Each thread takes on a run of the square's states of its own, a part at every expand().
    void beginSquare(size_t square) {
        m_square = square;
        m_next = emptyGeneration();
        m_starts.assign(1, 0);
        for (const auto& table : m_current)
            m_starts.push_back(m_starts.back() + table->size());
        const size_t states = m_starts.back();
        const size_t threads = static_cast<size_t>(m_common.threads);
        m_runs.assign(threads, {});
        for (size_t t = 0; t < threads; ++t) {
            m_runs[t].from = m_runs[t].cursor = states * t / threads;
            m_runs[t].to = states * (t + 1) / threads;
        }
        m_released.assign(m_current.size(), false);
    }
    void expandRun(Run& run, size_t room, std::vector<std::vector<uint64_t>>& out,
                   Wide& completions, bool& tooLarge) const;
    void releaseTaken();
    void add(Batch& batch, size_t table) {
        if (!m_next[table]->add(batch.entries, batch.hashes, batch.count)) m_tooLarge = true;
        batch.count = 0;
    }

    TourShard::Common& m_common;
    int m_tableBits = 0;
    size_t m_square = 0;
    Generation<Key, Count> m_current;
    Generation<Key, Count> m_next;
    std::vector<uint64_t> m_starts;            // of each table's states among all of the square's
    std::vector<Run> m_runs;                   // by thread
    std::vector<bool> m_released;              // the tables given back
    std::vector<std::vector<Batch>> m_batches; // by thread, one per table
    Wide m_completions = 0;
    std::atomic<bool> m_tooLarge{false};
};

// From the run's cursor on until its end, or until a list of the states made for one owner has
// no room left for the most that one more state makes (room words).
template <class Key, class Count>
void ShardTables<Key, Count>::expandRun(Run& run, size_t room,
                                        std::vector<std::vector<uint64_t>>& out, Wide& completions,
                                        bool& tooLarge) const {
    if (run.cursor >= run.to) return;
    size_t table = static_cast<size_t>(
        std::upper_bound(m_starts.begin(), m_starts.end(), run.cursor) - m_starts.begin() - 1);
    const bool last = m_square + 1 == m_common.plan.steps.size();
    const size_t full = room > MostMade * Words ? room - MostMade * Words : 0;
    Successors<Key> successors;
    Entry made;
    bool roomLeft = true;
    size_t i = run.cursor;
    for (; i < run.to && roomLeft; ++i) {
        while (m_starts[table + 1] <= i)
            ++table;
        const Entry& entry = m_current[table]->entries()[i - m_starts[table]];
        const Count count = entry.count();
        m_common.transition->apply(m_square, entry.key(), successors);
        if (last && successors.completions > 0) {
            const Wide ways = static_cast<Wide>(count) * successors.completions;
            if (ways / successors.completions != count || !addChecked(completions, ways))
                tooLarge = true;
        }
        made.setCount(count);
        for (int k = 0; k < successors.count; ++k) {
            const Key key = successors.keys[static_cast<size_t>(k)];
            made.setKey(key);
            std::vector<uint64_t>& list = out[static_cast<size_t>(ownerOf(hashState(key)))];
            list.insert(list.end(), made.words, made.words + Words);
            roomLeft &= list.size() <= full;
        }
    }
    run.cursor = i;
}

template <class Key, class Count>
void ShardTables<Key, Count>::expand(size_t room, std::vector<std::vector<uint64_t>>& out) {
    const int threads = m_common.threads;
    // Each thread's lists have their share of the room; the calling thread's are out itself.
    const size_t threadRoom = std::max(room / static_cast<size_t>(threads), MostMade * Words);
    std::vector<std::vector<std::vector<uint64_t>>> outs(
        static_cast<size_t>(threads - 1), std::vector<std::vector<uint64_t>>(out.size()));
    std::vector<Wide> completions(static_cast<size_t>(threads), 0);
    std::vector<char> tooLarge(static_cast<size_t>(threads), 0);
    onThreads(threads, [&](int t) {
        bool large = false;
        expandRun(m_runs[static_cast<size_t>(t)], threadRoom,
                  t == 0 ? out : outs[static_cast<size_t>(t - 1)],
                  completions[static_cast<size_t>(t)], large);
        tooLarge[static_cast<size_t>(t)] = large;
    });
    for (int t = 0; t < threads; ++t) {
        if (tooLarge[static_cast<size_t>(t)] ||
            !addChecked(m_completions, completions[static_cast<size_t>(t)]))
            m_tooLarge = true;
        if (t == 0) continue;
        for (size_t owner = 0; owner < out.size(); ++owner) {
            const std::vector<uint64_t>& made = outs[static_cast<size_t>(t - 1)][owner];
            out[owner].insert(out[owner].end(), made.begin(), made.end());
        }
    }
    releaseTaken();
}

// The tables whose states are all taken on are given back: at the peak, a square holds its new
// states and the part of the old ones still to be taken.
template <class Key, class Count> void ShardTables<Key, Count>::releaseTaken() {
    for (size_t i = 0; i < m_current.size(); ++i) {
        if (m_released[i]) continue;
        bool taken = true;
        for (const Run& run : m_runs)
            taken &= run.from >= m_starts[i + 1] || run.to <= m_starts[i] ||
                     run.cursor >= std::min<size_t>(run.to, m_starts[i + 1]);
        if (!taken) continue;
        m_current[i]->release();
        m_released[i] = true;
    }
}

template <class Key, class Count>
void ShardTables<Key, Count>::merge(const uint64_t* words, size_t entries) {
    const int threads = m_common.threads;
    if (m_batches.size() != static_cast<size_t>(threads))
        m_batches.assign(static_cast<size_t>(threads), std::vector<Batch>(m_next.size()));
    // Each thread adds to its own tables, every threads-th one: no locks.
    onThreads(threads, [&](int t) {
        std::vector<Batch>& batches = m_batches[static_cast<size_t>(t)];
        Entry entry;
        for (size_t i = 0; i < entries; ++i) {
            std::memcpy(entry.words, words + i * Words, sizeof entry.words);
            const uint64_t hash = hashState(entry.key());
            const size_t table = tableOf(hash);
            if (threads > 1 && table % static_cast<size_t>(threads) != static_cast<size_t>(t))
                continue;
            Batch& batch = batches[table];
            batch.entries[batch.count] = entry;
            batch.hashes[batch.count++] = hash;
            if (batch.count == 64) add(batch, table);
        }
        for (size_t table = 0; table < batches.size(); ++table)
            if (batches[table].count > 0) add(batches[table], table);
    });
}

template <class Key, class Count> Wide ShardTables<Key, Count>::nextSquare() {
    const int threads = m_common.threads;
    std::vector<Wide> sums(static_cast<size_t>(threads), 0);
    onThreads(threads, [&](int t) {
        Wide& sum = sums[static_cast<size_t>(t)];
        for (size_t index = static_cast<size_t>(t); index < m_next.size();
             index += static_cast<size_t>(threads)) {
            Table& table = *m_next[index];
            table.pack();
            for (size_t i = 0; i < table.size(); ++i)
                if (!addChecked(sum, static_cast<Wide>(table.entries()[i].count()))) sum = ~Wide(0);
        }
    });
    Wide sum = 0;
    for (const Wide part : sums)
        if (!addChecked(sum, part)) sum = ~Wide(0);
    for (auto& table : m_current)
        table->release();
    m_current.swap(m_next);
    beginSquare(m_square + 1);
    return sum;
}

} // namespace counting::tours
