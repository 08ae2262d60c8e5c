// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// Where count --sum finds its parts: the files and folders it is given, and each file's bytes,
// read without ever waiting for a writer that does not come.
namespace cli {

// The files given, a folder standing for the .json files in it (sorted by name): the hundreds of
// thousands of parts of the largest counts fit no command line. A folder's .json entry that is
// no regular file (a FIFO, a folder, a device) is no part: it is named on stderr and left out.
// Throws SumError when a folder cannot be read or holds no part.
std::vector<std::string> listPartFiles(const std::vector<std::string>& given);

// The bytes of the file (named byte for byte as given), at most MaxPartFileSize of them. A FIFO
// is read once it has a writer (as --sum <(...) gives one); one that has none within about a
// second is refused. Throws SumError naming the file and the reason.
std::string readPartBytes(const std::string& file);

} // namespace cli
