// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountOptions.h"

#include "cli/BoardSizes.h"
#include "cli/MemorySize.h"
#include "cli/Texts.h"
#include "counting/Counter.h"

#include <QThread>

#include <algorithm>

namespace cli {
namespace {

constexpr int MaxThreads = 1024;

// "K/M" with 1 <= K <= M.
void parsePart(const std::string& text, CountOptions& options) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos)
        throw ArgumentError(
            fill(translate("cli", "Teil %1 hat nicht die Form K/M"), {quoted(text)}));
    const int32_t part = wholeNumberArgument(text.substr(0, slash), translate("cli", "Teil K"));
    const int32_t parts =
        wholeNumberArgument(text.substr(slash + 1), translate("cli", "Teilanzahl M"));
    if (parts < 1)
        throw ArgumentError(
            fill(translate("cli", "Teil %1: M muss mindestens 1 sein"), {quoted(text)}));
    if (part < 1 || part > parts)
        throw ArgumentError(fill(translate("cli", "Teil %1: K muss zwischen 1 und %2 liegen"),
                                 {quoted(text), std::to_string(parts)}));
    options.part = part;
    options.parts = parts;
}

// The values of the options that take one.
void readOptionValues(Arguments& arguments, CountOptions& options) {
    for (const Arguments::Value& threads : arguments.values("threads"))
        arguments.check(threads.index, [&] {
            options.threads = wholeNumberArgumentIn(threads.text, translate("cli", "Threadanzahl"),
                                                    1, MaxThreads);
        });
    for (const Arguments::Value& part : arguments.values("part"))
        arguments.check(part.index, [&] { parsePart(part.text, options); });
    for (const Arguments::Value& memory : arguments.values("memory"))
        arguments.check(memory.index, [&] { options.memory = memorySizeArgument(memory.text); });
    for (const Arguments::Value& checkpoint : arguments.values("checkpoint"))
        arguments.check(checkpoint.index, [&] {
            if (checkpoint.text.empty())
                throw ArgumentError(translate("cli", "'--checkpoint' braucht einen Dateinamen"));
            options.checkpoint = checkpoint.text;
        });
}

// Values after --sum are its files, into options; before it, or without it, the board size,
// returned.
std::vector<Arguments::Value> sizesAndFiles(const Arguments& arguments, CountOptions& options) {
    const size_t sumIndex = arguments.firstIndex("sum");
    std::vector<Arguments::Value> sizes;
    for (const Arguments::Value& value : arguments.positionals()) {
        if (value.index > sumIndex)
            options.files.push_back(value.text);
        else
            sizes.push_back(value);
    }
    return sizes;
}

// What --sum and --plan take, and the board size that a count needs.
void checkCombinations(Arguments& arguments, const CountOptions& options, bool sizeGiven,
                       const SizeArgument& size) {
    // An option that only a count takes, not --sum.
    const bool countOption = arguments.isSet("super") || arguments.isSet("threads") ||
                             arguments.isSet("part") || arguments.isSet("checkpoint") ||
                             arguments.isSet("memory") || arguments.isSet("plan");
    if (options.sum && (sizeGiven || countOption))
        arguments.fail(arguments.end(),
                       ArgumentError(translate("cli", "'--sum' nimmt nur Dateien und '--json', "
                                                      "kein N und keine Option des Zählens")));
    else if (options.sum && options.files.empty())
        arguments.fail(arguments.end(),
                       ArgumentError(translate("cli", "'--sum' braucht mindestens eine Datei")));
    else if (!options.sum && !sizeGiven)
        arguments.fail(arguments.end(), missingSize(size));
    else if (options.plan && (arguments.isSet("part") || arguments.isSet("checkpoint")))
        arguments.fail(arguments.firstIndex("plan"),
                       ArgumentError(translate("cli", "'--plan' zählt nichts und nimmt weder "
                                                      "'--part' noch '--checkpoint'")));
}

// More parts than tasks would leave parts with nothing to count: a job array wasted.
void checkPartsAgainstTasks(Arguments& arguments, const CountOptions& options) {
    if (options.sum || options.parts <= 1) return;
    const size_t tasks = counting::countTasks(options.n, options.superQueens).size();
    if (static_cast<size_t>(options.parts) > tasks)
        arguments.fail(
            arguments.firstIndex("part"),
            ArgumentError(fill(
                translate("cli", "Teil %1: count %2 hat nur %3 Aufgaben, M darf höchstens %3 sein"),
                {quoted(std::to_string(options.part) + "/" + std::to_string(options.parts)),
                 std::to_string(options.n) + (options.superQueens ? " --super" : ""),
                 std::to_string(tasks)})));
    arguments.throwFirstError();
}

} // namespace

CountOptions parseCountOptions(Arguments& arguments) {
    CountOptions options;
    options.superQueens = arguments.isSet("super");
    options.json = arguments.isSet("json");
    options.sum = arguments.isSet("sum");
    options.plan = arguments.isSet("plan");
    readOptionValues(arguments, options);
    const std::vector<Arguments::Value> sizes = sizesAndFiles(arguments, options);
    const std::vector<SizeArgument> size =
        squareBoardSize(counting::MinCountSize, counting::MaxCountSize);
    options.n = readBoardSizes(arguments, sizes, size, false).front();
    checkCombinations(arguments, options, !sizes.empty(), size.front());
    arguments.throwFirstError();
    checkPartsAgainstTasks(arguments, options);
    return options;
}

// By default one thread per core this process may run on: a cluster job or `taskset` gets the
// cores it was given, not every core of the machine.
int countThreads(const CountOptions& options) {
    return options.threads > 0 ? options.threads : std::max(1, QThread::idealThreadCount());
}

} // namespace cli
