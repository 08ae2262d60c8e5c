// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// The files of count --sum: reading one part's result as count --json wrote it, strictly, and
// adding the parts of one count.
namespace cli {

// A problem with the files of --sum: reported with status 2, without the hint to --help.
class SumError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A part file holds one line of about a hundred bytes; anything much larger is no part file,
// and is refused while reading, so that /dev/zero or a wrong large file cannot fill the memory.
constexpr size_t MaxPartFileSize = 64 * 1024;

// More seconds than any count of a part takes (over 300 years): a larger value is made up, and
// would spoil the sum.
constexpr double MaxPartSeconds = 1e10;

// One part's result as count --json wrote it.
struct PartResult {
    std::string file;
    int n = 0;
    bool superQueens = false;
    int64_t total = 0;
    int64_t unique = 0;
    int64_t uniqueEighths = 0; // the part's share of the essentially different ones ends in eighths
    double seconds = 0;
    int threads = 0;
    int part = 0;
    int parts = 0;
    // Whether the file carries the checksum; parts written before it came have none.
    bool checksummed = false;
};

// Reads the file (readPartBytes) and accepts only what count --json writes: one JSON object with
// each of n, super, total, unique, seconds, threads and part exactly once, and uniqueEighths (1 to
// 7) and sha256 at most once, whole non-negative counts in plain digits (unique <= total where
// the count is by rows), finite seconds (at most MaxPartSeconds), 1 <= K <= M in part, and a
// checksum (checksumOf) that matches the rest. Throws SumError naming the file and what is wrong.
PartResult readPartFile(const std::string& file);

// The warning that names the parts without a checksum (the first few of them), added unchecked;
// empty when every part has one.
std::string uncheckedPartsWarning(const std::vector<PartResult>& results);

// The parts of one whole count added up.
struct PartSum {
    int n = 0;
    bool superQueens = false;
    int64_t total = 0;
    int64_t unique = 0;
    double seconds = 0; // the sum of the parts' seconds
    int parts = 0;
};

// Adds the parts (at least one); throws SumError unless they have the same N, kind and number
// of parts, hold every part exactly once, their sums fit 64 bits, their eighths of essentially
// different placements add up to whole ones and those are at most all placements.
PartSum sumParts(const std::vector<PartResult>& results);

} // namespace cli
