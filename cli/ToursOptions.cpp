// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ToursOptions.h"

#include "cli/MemorySize.h"
#include "cli/Texts.h"

#include <QtGlobal>

#include <algorithm>

namespace cli {
namespace {

using counting::tours::TourKind;

constexpr int MaxSide = 1000;
constexpr int MaxThreads = 1024;

int sideArgument(Arguments& arguments, const std::vector<Arguments::Value>& sizes, size_t index,
                 const char* missing, const std::string& what) {
    int side = 0;
    if (sizes.size() <= index)
        arguments.fail(arguments.end(), ArgumentError(translate("cli", missing)));
    else
        arguments.check(sizes[index].index,
                        [&] { side = wholeNumberArgumentIn(sizes[index].text, what, 1, MaxSide); });
    return side;
}

// At most one of --closed, --directed and --from; the one typed second is named.
void parseKind(Arguments& arguments, ToursOptions& options) {
    std::vector<size_t> kinds;
    for (const char* kind : {"closed", "directed", "from"})
        if (arguments.isSet(kind)) kinds.push_back(arguments.firstIndex(kind));
    std::sort(kinds.begin(), kinds.end());
    if (kinds.size() > 1)
        arguments.fail(kinds[1], ArgumentError(translate(
                                     "cli", "'--closed', '--directed' und '--from' schließen "
                                            "einander aus")));
    options.directed = arguments.isSet("directed");
    if (arguments.isSet("closed")) options.kind = TourKind::Cycles;
    const std::vector<Arguments::Value> from = arguments.values("from");
    if (from.size() < 2) return;
    // The last --from C R counts.
    options.kind = TourKind::FromSquare;
    const Arguments::Value& col = from[from.size() - 2];
    const Arguments::Value& row = from.back();
    arguments.check(col.index, [&] {
        options.fromCol = wholeNumberArgument(col.text, translate("cli", "Startspalte"));
    });
    arguments.check(row.index, [&] {
        options.fromRow = wholeNumberArgument(row.text, translate("cli", "Startzeile"));
    });
}

} // namespace

ToursOptions parseToursOptions(Arguments& arguments) {
    ToursOptions options;
    options.json = arguments.isSet("json");
    parseKind(arguments, options);
    for (const Arguments::Value& threads : arguments.values("threads"))
        arguments.check(threads.index, [&] {
            options.threads = wholeNumberArgumentIn(threads.text, translate("cli", "Threadanzahl"),
                                                    1, MaxThreads);
        });
    for (const Arguments::Value& memory : arguments.values("memory"))
        arguments.check(memory.index, [&] { options.memory = memorySizeArgument(memory.text); });
    const std::vector<Arguments::Value> sizes = arguments.positionals();
    options.cols =
        sideArgument(arguments, sizes, 0, QT_TRANSLATE_NOOP("cli", "Spaltenzahl SPALTEN fehlt"),
                     translate("cli", "Spaltenzahl"));
    options.rows =
        sideArgument(arguments, sizes, 1, QT_TRANSLATE_NOOP("cli", "Zeilenzahl ZEILEN fehlt"),
                     translate("cli", "Zeilenzahl"));
    if (sizes.size() >= 3)
        arguments.fail(sizes[2].index,
                       ArgumentError(fill(translate("cli", "überzähliges Argument %1"),
                                          {quoted(sizes[2].text)})));
    arguments.throwFirstError();
    if (options.kind == TourKind::FromSquare &&
        (options.fromCol < 1 || options.fromCol > options.cols || options.fromRow < 1 ||
         options.fromRow > options.rows)) {
        arguments.fail(
            arguments.firstIndex("from"),
            ArgumentError(fill(translate("cli", "das Startfeld %1 %2 liegt nicht auf dem "
                                                "Brett mit %3 Spalten und %4 Zeilen"),
                               {std::to_string(options.fromCol), std::to_string(options.fromRow),
                                std::to_string(options.cols), std::to_string(options.rows)})));
        arguments.throwFirstError();
    }
    return options;
}

// The board and what is counted, as messages name the count: "tours 8 8 --closed".
std::string toursCountName(const ToursOptions& options) {
    std::string name = "tours " + std::to_string(options.cols) + " " + std::to_string(options.rows);
    if (options.kind == TourKind::Cycles) name += " --closed";
    if (options.directed) name += " --directed";
    if (options.kind == TourKind::FromSquare)
        name +=
            " --from " + std::to_string(options.fromCol) + " " + std::to_string(options.fromRow);
    return name;
}

counting::tours::TourRequest toursRequest(const ToursOptions& options, int threads,
                                          uint64_t memoryLimit) {
    counting::tours::TourRequest request;
    request.cols = options.cols;
    request.rows = options.rows;
    request.kind = options.kind;
    request.directed = options.directed;
    request.startCol = options.fromCol;
    request.startRow = options.fromRow;
    request.threads = threads;
    request.memoryLimit = memoryLimit;
    return request;
}

Arguments toursArguments(const std::vector<std::string>& args) {
    return Arguments(args, {{"closed"},
                            {"directed"},
                            {"json"},
                            {"from", 2, QT_TRANSLATE_NOOP("cli", "Spalte und Zeile")},
                            {"threads", 1},
                            {"memory", 1}});
}

} // namespace cli
