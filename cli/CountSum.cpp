// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountSum.h"

#include "cli/Output.h"
#include "cli/PartFile.h"
#include "cli/PartInput.h"
#include "cli/Texts.h"

#include <string>
#include <vector>

namespace cli {

int runSum(const CountOptions& options) {
    std::vector<PartResult> results;
    for (const std::string& file : listPartFiles(options.files))
        results.push_back(readPartFile(file));
    const PartSum sum = sumParts(results);
    // Parts of a version before the checksum are still added: a cluster's parts stay usable.
    const std::string unchecked = uncheckedPartsWarning(results);
    if (!unchecked.empty()) printError(unchecked);

    std::string out;
    if (options.json) {
        out = jsonLine({{"n", sum.n},
                        {"super", sum.superQueens},
                        {"total", qint64(sum.total)},
                        {"unique", qint64(sum.unique)},
                        {"seconds", jsonSeconds(sum.seconds)},
                        {"parts", sum.parts}});
    } else {
        out = fill(translate("cli", "Belegungen: %1\nWesentlich verschiedene: %2\nTeile: "
                                    "%3\nSekunden (Summe der Teile): %4\n"),
                   {std::to_string(sum.total), std::to_string(sum.unique),
                    std::to_string(sum.parts), secondsText(sum.seconds)});
    }
    return writeOutput(out);
}

} // namespace cli
