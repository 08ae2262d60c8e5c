// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/TourCode.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

// The states of one step of the tour counter and their counts, in tables of their own: a state's
// hash chooses its table, so threads that add states lock only the table they add to, and a
// finished step's tables are packed to their entries, taken one by one by the next step and
// given back as they are done.
namespace counting::tours {

// The bytes that the tables hold now, and the most they have held.
struct MemoryGauge {
    std::atomic<uint64_t> inUse{0};
    std::atomic<uint64_t> peak{0};

    void take(uint64_t bytes) {
        const uint64_t now = inUse.fetch_add(bytes, std::memory_order_relaxed) + bytes;
        uint64_t seen = peak.load(std::memory_order_relaxed);
        while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
        }
    }
    void give(uint64_t bytes) { inUse.fetch_sub(bytes, std::memory_order_relaxed); }
};

// One table: open addressing with linear probing. It grows when four fifths are taken: a large
// one by a quarter, to five eighths, so that it is about seven tenths full on the whole (doubling
// leaves it half empty after each growth, and the large tables of the states after a square are
// what a count's memory is made of); a small one, of less than 16384 entries, to twice its
// entries, sparing the many small growths. Packed, its entries stand at the front without gaps.
template <class Key, class Count> class StateTable {
public:
    using Entry = StateEntry<Key, Count>;
    static constexpr size_t LeastCapacity = 64;

    StateTable() = default;
    StateTable(const StateTable&) = delete;
    StateTable& operator=(const StateTable&) = delete;
    ~StateTable() { release(); }

    void setGauge(MemoryGauge* gauge) { m_gauge = gauge; }
    // The entries the table will most likely take: its first growth makes room for them at seven
    // tenths, sparing the growths on the way (each moves every entry).
    void expect(size_t entries) { m_expected = entries; }
    size_t size() const { return m_size; }
    const Entry* entries() const { return m_entries; }
    std::mutex& mutex() { return m_mutex; }

    // Adds each count to its state's entry, which it makes where there is none; the entries'
    // places are fetched ahead, as each is most likely a miss of every cache. False when a count
    // would exceed its type (the entry then holds less).
    bool add(const Entry* batch, const uint64_t* hashes, size_t count) {
        if (5 * (m_size + count) > 4 * m_capacity) grow(m_size + count);
        for (size_t i = 0; i < count; ++i)
            __builtin_prefetch(m_entries + place(hashes[i]), 1);
        bool fits = true;
        for (size_t i = 0; i < count; ++i)
            fits &= insert(batch[i].key(), hashes[i], batch[i].count());
        return fits;
    }

    // The entries moved to the front and the room behind them given back.
    void pack() {
        size_t packed = 0;
        for (size_t i = 0; i < m_capacity; ++i)
            if (!m_entries[i].empty()) m_entries[packed++] = m_entries[i];
        resize(packed);
    }

    // A table of one entry per state of another (packed), with wider counts.
    template <class Narrow> void widen(StateTable<Key, Narrow>& from) {
        resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) {
            m_entries[i].setKey(from.entries()[i].key());
            m_entries[i].setCount(static_cast<Count>(from.entries()[i].count()));
        }
        from.release();
    }

    void release() {
        std::free(m_entries);
        if (m_gauge) m_gauge->give(m_capacity * sizeof(Entry));
        m_entries = nullptr;
        m_capacity = 0;
        m_size = 0;
    }

private:
    // The place a hash's low half points at, in a table of any size.
    size_t place(uint64_t hash) const {
        return static_cast<size_t>(((hash & 0xffffffffu) * m_capacity) >> 32);
    }

    bool insert(Key key, uint64_t hash, Count count) {
        for (size_t i = place(hash);; i = i + 1 == m_capacity ? 0 : i + 1) {
            Entry& entry = m_entries[i];
            if (entry.empty()) {
                entry.setKey(key);
                entry.setCount(count);
                ++m_size;
                return true;
            }
            if (entry.key() == key) {
                Count sum = entry.count();
                const bool fits = addChecked(sum, count);
                entry.setCount(sum);
                return fits;
            }
        }
    }

    void grow(size_t wanted) {
        size_t capacity =
            std::max(LeastCapacity, wanted < 16384 ? 2 * wanted + 8 : wanted / 5 * 8 + 8);
        if (m_capacity == 0) capacity = std::max(capacity, m_expected / 7 * 10 + 8);
        Entry* old = m_entries;
        const size_t oldCapacity = m_capacity;
        m_entries = allocate(capacity);
        m_capacity = capacity;
        m_size = 0;
        for (size_t i = 0; i < capacity; ++i)
            m_entries[i].words[0] = ~uint64_t(0);
        for (size_t i = 0; i < oldCapacity; ++i)
            if (!old[i].empty()) insert(old[i].key(), hashState(old[i].key()), old[i].count());
        std::free(old);
        if (m_gauge) m_gauge->give(oldCapacity * sizeof(Entry));
    }

    // A packed table of exactly `entries` entries (its first ones kept).
    void resize(size_t entries) {
        void* moved = std::realloc(m_entries, std::max<size_t>(1, entries) * sizeof(Entry));
        if (moved == nullptr) throw std::bad_alloc();
        if (m_gauge) {
            m_gauge->give(m_capacity * sizeof(Entry));
            m_gauge->take(entries * sizeof(Entry));
        }
        m_entries = static_cast<Entry*>(moved);
        m_capacity = entries;
        m_size = entries;
    }

    Entry* allocate(size_t capacity) {
        void* memory = std::malloc(capacity * sizeof(Entry));
        if (memory == nullptr) throw std::bad_alloc();
        if (m_gauge) m_gauge->take(capacity * sizeof(Entry));
        return static_cast<Entry*>(memory);
    }

    Entry* m_entries = nullptr;
    size_t m_capacity = 0;
    size_t m_size = 0;
    size_t m_expected = 0;
    MemoryGauge* m_gauge = nullptr;
    std::mutex m_mutex;
};

} // namespace counting::tours
