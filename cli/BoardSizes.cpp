// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/BoardSizes.h"

#include "cli/Texts.h"

namespace cli {

std::vector<SizeArgument> squareBoardSize(int32_t min, int32_t max) {
    return {{translate("cli", "Brettgröße"), translate("cli", "Brettgröße N fehlt"), min, max}};
}

std::vector<SizeArgument> rectangleBoardSize(int32_t min, int32_t max) {
    return {
        {translate("cli", "Spaltenzahl"), translate("cli", "Spaltenzahl SPALTEN fehlt"), min, max},
        {translate("cli", "Zeilenzahl"), translate("cli", "Zeilenzahl ZEILEN fehlt"), min, max}};
}

std::vector<int32_t> readBoardSizes(Arguments& arguments,
                                    const std::vector<Arguments::Value>& values,
                                    const std::vector<SizeArgument>& wanted, bool missingFails) {
    std::vector<int32_t> sizes(wanted.size(), 0);
    if (missingFails && values.size() < wanted.size())
        arguments.fail(arguments.end(), missingSize(wanted[values.size()]));
    for (size_t i = 0; i < values.size() && i < wanted.size(); ++i)
        arguments.check(values[i].index, [&] {
            sizes[i] =
                wholeNumberArgumentIn(values[i].text, wanted[i].what, wanted[i].min, wanted[i].max);
        });
    if (values.size() > wanted.size()) {
        const Arguments::Value& extra = values[wanted.size()];
        arguments.fail(extra.index, ArgumentError(fill(translate("cli", "überzähliges Argument %1"),
                                                       {quoted(extra.text)})));
    }
    return sizes;
}

ArgumentError missingSize(const SizeArgument& size) {
    return ArgumentError(size.missing);
}

} // namespace cli
