// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/Arguments.h"

#include <cstdint>
#include <string>
#include <vector>

// The board sizes that the commands read from their positional values: N of a square board, or
// SPALTEN ZEILEN, with the same messages in every command.
namespace cli {

// One size on the command line: its name in messages ("Brettgröße"), the message when it is
// missing ("Brettgröße N fehlt") and the sizes the command takes.
struct SizeArgument {
    std::string what;
    std::string missing;
    int32_t min = 0;
    int32_t max = 0;
};

// N, the side of a square board, from min to max.
std::vector<SizeArgument> squareBoardSize(int32_t min, int32_t max);
// SPALTEN ZEILEN, each from min to max.
std::vector<SizeArgument> rectangleBoardSize(int32_t min, int32_t max);

// The sizes in values, one for each of wanted in order; 0 for one that is missing or bad. Keeps
// in arguments, as Arguments::fail does: a value that is no whole number within its size's range,
// the first value beyond the sizes ("überzähliges Argument") and, with missingFails, the first
// size missing, at arguments.end().
std::vector<int32_t> readBoardSizes(Arguments& arguments,
                                    const std::vector<Arguments::Value>& values,
                                    const std::vector<SizeArgument>& wanted,
                                    bool missingFails = true);

// The message for a size missing, for a command that weighs it against its other options.
ArgumentError missingSize(const SizeArgument& size);

} // namespace cli
