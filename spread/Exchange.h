// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <mpi.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// One round of the states' exchange between the processes of a count: each list goes to the
// process it is for, in one MPI_Alltoallv over all of them.
namespace spread {

class Exchange {
public:
    // Room for the most words a round sends and receives, taken at once: a round that had to
    // grow its buffers between the collectives could not fail without leaving the others waiting.
    Exchange(MPI_Comm comm, size_t sentWords, size_t receivedWords);

    // Sends out[p] to process p (every process calls this together) and empties the lists.
    // Returns the words that all sent to this one, in the order of the processes.
    const std::vector<uint64_t>& exchange(std::vector<std::vector<uint64_t>>& out);

    // What the buffers hold, the lists' included.
    uint64_t bytes(const std::vector<std::vector<uint64_t>>& out) const;

private:
    MPI_Comm m_comm;
    std::vector<int> m_sendCounts;
    std::vector<int> m_sendPlaces;
    std::vector<int> m_receiveCounts;
    std::vector<int> m_receivePlaces;
    std::vector<uint64_t> m_sent;
    std::vector<uint64_t> m_received;
};

} // namespace spread
