// SPDX-License-Identifier: GPL-3.0-or-later
#include "spread/Exchange.h"

namespace spread {

Exchange::Exchange(MPI_Comm comm, size_t sentWords, size_t receivedWords) : m_comm(comm) {
    m_sent.reserve(sentWords);
    m_received.reserve(receivedWords);
    int processes = 1;
    MPI_Comm_size(comm, &processes);
    const size_t count = static_cast<size_t>(processes);
    m_sendCounts.resize(count);
    m_sendPlaces.resize(count);
    m_receiveCounts.resize(count);
    m_receivePlaces.resize(count);
}

const std::vector<uint64_t>& Exchange::exchange(std::vector<std::vector<uint64_t>>& out) {
    // The rounds bound the lists (counting/TourShard.h: a few million words), far below INT_MAX.
    m_sent.clear();
    for (size_t p = 0; p < out.size(); ++p) {
        m_sendPlaces[p] = static_cast<int>(m_sent.size());
        m_sendCounts[p] = static_cast<int>(out[p].size());
        m_sent.insert(m_sent.end(), out[p].begin(), out[p].end());
        out[p].clear();
    }
    MPI_Alltoall(m_sendCounts.data(), 1, MPI_INT, m_receiveCounts.data(), 1, MPI_INT, m_comm);
    size_t received = 0;
    for (size_t p = 0; p < m_receiveCounts.size(); ++p) {
        m_receivePlaces[p] = static_cast<int>(received);
        received += static_cast<size_t>(m_receiveCounts[p]);
    }
    m_received.resize(received);
    MPI_Alltoallv(m_sent.data(), m_sendCounts.data(), m_sendPlaces.data(), MPI_UINT64_T,
                  m_received.data(), m_receiveCounts.data(), m_receivePlaces.data(), MPI_UINT64_T,
                  m_comm);
    return m_received;
}

uint64_t Exchange::bytes(const std::vector<std::vector<uint64_t>>& out) const {
    uint64_t words = m_sent.capacity() + m_received.capacity();
    for (const std::vector<uint64_t>& list : out)
        words += list.capacity();
    return words * sizeof(uint64_t);
}

} // namespace spread
