// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/Counter.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/types.h>

// What count --checkpoint saves of an unfinished count, so that the same command continues it:
// which tasks of the part are counted and their tally, with what identifies the count (N, kind,
// part, counter version and number of tasks). The file is one JSON object with a checksum of the
// rest, replaced as a whole.
namespace cli {

struct CountCheckpoint {
    int counter = counting::CounterVersion;
    int n = 0;
    bool superQueens = false;
    int part = 1;
    int parts = 1;
    size_t tasks = 0;           // all tasks of the count, of every part (countTasks)
    std::vector<bool> counted;  // by index in countTasks, tasks.size() entries
    counting::CountTally tally; // of the counted tasks
    double seconds = 0;         // spent counting, all runs together

    // The tasks of the part (indices in countTasks, in their order), and how many are counted.
    std::vector<size_t> partTasks() const;
    size_t countedTasks() const;
};

// A checkpoint that cannot be read, written or used; the message is German and names the file.
class CheckpointError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A checkpoint holds its bit map of counted tasks (a few KiB at most); anything larger is no
// checkpoint and is not read further.
constexpr size_t MaxCheckpointSize = 256 * 1024;

// A new checkpoint of the count, with no task counted.
CountCheckpoint emptyCheckpoint(int n, bool superQueens, int part, int parts);

// The checkpoint in file, or nothing when there is no such file. Throws CheckpointError when the
// file is no regular file, cannot be read (refusedPath refuses its name, as -o does), is larger
// than MaxCheckpointSize or is no whole checkpoint: one of this counter version whose checksum
// (SHA-256 over the rest of its content) does not match is refused. A checkpoint of another version
// is returned unchecked, for checkSameCount to refuse it by its version.
std::optional<CountCheckpoint> readCheckpoint(const std::string& file);

// Reads up to size bytes of the open file fd into buffer, as ::read does (-1 with errno on
// failure, 0 at the end); a test gives one that a signal interrupts.
using ReadFunction = std::function<ssize_t(int fd, void* buffer, size_t size)>;

// readCheckpoint, reading the file's bytes through read: a read interrupted by a signal (EINTR)
// is made again.
std::optional<CountCheckpoint> readCheckpoint(const std::string& file, const ReadFunction& read);

// Throws CheckpointError, naming the first difference, unless saved is of the same count as
// wanted: the same N, kind and part, from the same counter version with the same tasks.
void checkSameCount(const CountCheckpoint& saved, const CountCheckpoint& wanted,
                    const std::string& file);

// Adds more to sum; false, with sum unchanged, when the total or the essentially different ones
// would not fit 64 bits.
bool addToTally(counting::CountTally& sum, const counting::CountTally& more);

// Replaces file by the checkpoint as a whole: until the new one is complete on disk, the old one
// stays. Throws CheckpointError with the reason.
void writeCheckpoint(const std::string& file, const CountCheckpoint& checkpoint);

} // namespace cli
