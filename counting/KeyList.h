// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace counting::halves {

// A growing list of keys that is written through a pointer, without the checks of push_back.
class KeyList {
public:
    uint64_t* data() { return m_data.get(); }
    const uint64_t* data() const { return m_data.get(); }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const uint64_t* begin() const { return m_data.get(); }
    const uint64_t* end() const { return m_data.get() + m_size; }
    void clear() { m_size = 0; }
    // Room for `more` keys after the present ones.
    uint64_t* reserveMore(size_t more) {
        if (m_size + more > m_capacity) {
            const size_t capacity = std::max(m_size + more, 2 * m_capacity + 1024);
            auto grown = std::make_unique_for_overwrite<uint64_t[]>(capacity);
            std::copy(m_data.get(), m_data.get() + m_size, grown.get());
            m_data = std::move(grown);
            m_capacity = capacity;
        }
        return m_data.get() + m_size;
    }
    void setSize(size_t size) { m_size = size; }
    void swap(KeyList& other) noexcept {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
    }

private:
    std::unique_ptr<uint64_t[]> m_data;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

} // namespace counting::halves
