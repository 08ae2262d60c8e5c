// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/Checkpoint.h"

#include <QLockFile>

#include <string>

// The lock of a checkpoint while a count runs on it, so that a second count on the same file
// cannot put its own, smaller tally over the first one's: a QLockFile beside the file the name
// leads to ("zaehlung.json.lock", the same for every link to it), removed when the count ends.
// A lock whose count is gone (no such process on this computer any more) is taken over, as
// QLockFile does; it never goes stale by its age alone, since a count may run for days.
namespace cli {

// The lock cannot be made where the checkpoint is (a missing folder, no permission): the
// checkpoint could not be written either.
class CheckpointNotWritable : public CheckpointError {
public:
    using CheckpointError::CheckpointError;
};

class CheckpointLock {
public:
    // Takes the lock of the checkpoint file. Throws CheckpointError when another count holds it,
    // naming that count's process and computer and the lock, and CheckpointNotWritable when the
    // lock cannot be made.
    explicit CheckpointLock(const std::string& file);

private:
    QLockFile m_lock;
};

} // namespace cli
