// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/MemoryCheck.h"
#include "cli/MemorySize.h"
#include "cli/Output.h"
#include "cli/RunWatch.h"
#include "cli/Texts.h"
#include "cli/TourMemory.h"
#include "counting/TourCount.h"
#include "counting/TourEstimate.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using counting::tours::TourKind;

constexpr const char* Usage = QT_TRANSLATE_NOOP(
    "cli",
    "Aufruf: acht-damen-cli tours SPALTEN ZEILEN [--closed | --directed | --from C R]\n"
    "                             [--threads T] [--memory GRÖSSE] [--json]\n"
    "  Zählt die Rösselsprünge des Bretts genau: die Wege des Springers, die jedes Feld\n"
    "  genau einmal betreten. Ohne Option jeden offenen Weg einmal, gleich von welchem Ende\n"
    "  er ausgeht (auch einen, dessen Enden einen Springerzug auseinanderliegen); dazu die\n"
    "  Sekunden. Gezählt wird Feld für Feld, mit allen Zuständen der Felder, die noch Züge\n"
    "  erwarten, auf allen Prozessorkernen.\n"
    "  SPALTEN, ZEILEN  Brettgröße, je 1 bis 1000 (mehr als 12 Felder auf beiden Seiten\n"
    "               braucht mehr Speicher, als ein Rechner hat)\n"
    "  --directed   jeden offenen Weg in beiden Richtungen zählen\n"
    "  --closed     die geschlossenen Rösselsprünge: jeden Kreis einmal, gleich wo er beginnt\n"
    "               und in welche Richtung er läuft\n"
    "  --from C R   die Wege, die auf dem Feld C R beginnen, in ihrer Richtung: Spalte von\n"
    "               links, Zeile von oben, wie in den Feldern des Fensters\n"
    "  --threads T  so viele Threads zählen (1 bis 1024; Vorgabe: einer je Prozessorkern)\n"
    "  --memory GRÖSSE  höchstens so viel Arbeitsspeicher nehmen, etwa 8G, 512M oder 16GiB\n"
    "               (K, M, G, T: 1000er-Stufen; Ki, Mi, Gi, Ti: 1024er-Stufen). Vorgabe: was\n"
    "               der Rechner, ulimit -v und die Kontrollgruppe lassen. Passt die Zählung\n"
    "               nach der Schätzung ihrer Zustände nicht hinein, endet sie vor dem Beginn\n"
    "               mit Status 2; wächst sie darüber hinaus, endet sie ohne Ergebnis\n"
    "  --json       ein JSON-Objekt ausgeben: cols, rows, kind (paths, directed, closed oder\n"
    "               from), from ([C, R], nur mit --from), count (eine Zahl, über 2^53 eine\n"
    "               Zeichenkette aus Ziffern), seconds, threads, states (die meisten Zustände\n"
    "               zugleich) und memory (die meisten Bytes zugleich)\n");

constexpr int MaxSide = 1000;
constexpr int MaxThreads = 1024;

struct ToursOptions {
    int cols = 0;
    int rows = 0;
    TourKind kind = TourKind::Paths;
    bool directed = false;
    int fromCol = 0;
    int fromRow = 0;
    int threads = 0; // 0: one per core
    uint64_t memory = 0;
    bool json = false;
};

int sideArgument(cli::Arguments& arguments, const std::vector<cli::Arguments::Value>& sizes,
                 size_t index, const char* missing, const std::string& what) {
    int side = 0;
    if (sizes.size() <= index)
        arguments.fail(arguments.end(), cli::ArgumentError(cli::translate("cli", missing)));
    else
        arguments.check(sizes[index].index, [&] {
            side = cli::wholeNumberArgumentIn(sizes[index].text, what, 1, MaxSide);
        });
    return side;
}

// At most one of --closed, --directed and --from; the one typed second is named.
void parseKind(cli::Arguments& arguments, ToursOptions& options) {
    std::vector<size_t> kinds;
    for (const char* kind : {"closed", "directed", "from"})
        if (arguments.isSet(kind)) kinds.push_back(arguments.firstIndex(kind));
    std::sort(kinds.begin(), kinds.end());
    if (kinds.size() > 1)
        arguments.fail(kinds[1], cli::ArgumentError(cli::translate(
                                     "cli", "'--closed', '--directed' und '--from' schließen "
                                            "einander aus")));
    options.directed = arguments.isSet("directed");
    if (arguments.isSet("closed")) options.kind = TourKind::Cycles;
    const std::vector<cli::Arguments::Value> from = arguments.values("from");
    if (from.size() < 2) return;
    // The last --from C R counts.
    options.kind = TourKind::FromSquare;
    const cli::Arguments::Value& col = from[from.size() - 2];
    const cli::Arguments::Value& row = from.back();
    arguments.check(col.index, [&] {
        options.fromCol = cli::wholeNumberArgument(col.text, cli::translate("cli", "Startspalte"));
    });
    arguments.check(row.index, [&] {
        options.fromRow = cli::wholeNumberArgument(row.text, cli::translate("cli", "Startzeile"));
    });
}

ToursOptions parseOptions(cli::Arguments& arguments) {
    ToursOptions options;
    options.json = arguments.isSet("json");
    parseKind(arguments, options);
    for (const cli::Arguments::Value& threads : arguments.values("threads"))
        arguments.check(threads.index, [&] {
            options.threads = cli::wholeNumberArgumentIn(
                threads.text, cli::translate("cli", "Threadanzahl"), 1, MaxThreads);
        });
    for (const cli::Arguments::Value& memory : arguments.values("memory"))
        arguments.check(memory.index,
                        [&] { options.memory = cli::memorySizeArgument(memory.text); });
    const std::vector<cli::Arguments::Value> sizes = arguments.positionals();
    options.cols =
        sideArgument(arguments, sizes, 0, QT_TRANSLATE_NOOP("cli", "Spaltenzahl SPALTEN fehlt"),
                     cli::translate("cli", "Spaltenzahl"));
    options.rows =
        sideArgument(arguments, sizes, 1, QT_TRANSLATE_NOOP("cli", "Zeilenzahl ZEILEN fehlt"),
                     cli::translate("cli", "Zeilenzahl"));
    if (sizes.size() >= 3)
        arguments.fail(sizes[2].index, cli::ArgumentError(cli::fill(
                                           cli::translate("cli", "überzähliges Argument %1"),
                                           {cli::quoted(sizes[2].text)})));
    arguments.throwFirstError();
    if (options.kind == TourKind::FromSquare &&
        (options.fromCol < 1 || options.fromCol > options.cols || options.fromRow < 1 ||
         options.fromRow > options.rows)) {
        arguments.fail(arguments.firstIndex("from"),
                       cli::ArgumentError(cli::fill(
                           cli::translate("cli", "das Startfeld %1 %2 liegt nicht auf dem "
                                                 "Brett mit %3 Spalten und %4 Zeilen"),
                           {std::to_string(options.fromCol), std::to_string(options.fromRow),
                            std::to_string(options.cols), std::to_string(options.rows)})));
        arguments.throwFirstError();
    }
    return options;
}

// The board and what is counted, as messages name the count: "tours 8 8 --closed".
std::string countName(const ToursOptions& options) {
    std::string name = "tours " + std::to_string(options.cols) + " " + std::to_string(options.rows);
    if (options.kind == TourKind::Cycles) name += " --closed";
    if (options.directed) name += " --directed";
    if (options.kind == TourKind::FromSquare)
        name +=
            " --from " + std::to_string(options.fromCol) + " " + std::to_string(options.fromRow);
    return name;
}

counting::tours::TourRequest requestOf(const ToursOptions& options, int threads,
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

// The progress line on a terminal: the square being taken and the share of its states done,
// the states, the memory and the time gone.
void showProgress(cli::ProgressLine& line, const std::string& count,
                  const counting::tours::TourProgress& progress, double seconds) {
    if (!line.due()) return;
    const std::string gone = cli::durationText(seconds);
    const std::string memory = cli::sizeText(progress.bytes);
    if (progress.preparing) {
        line.update(cli::fill(cli::translate("cli", "%1: Vorbereitung, %2, %3 vergangen"),
                              {count, memory, gone}));
        return;
    }
    char percent[16];
    const double share = progress.states == 0 ? 0.0
                                              : static_cast<double>(progress.statesDone) /
                                                    static_cast<double>(progress.states);
    std::snprintf(percent, sizeof percent, "%.0f", std::min(share, 1.0) * 100.0);
    line.update(
        cli::fill(cli::translate("cli", "%1: Feld %2 von %3 (%4 %), %5 Zustände, %6, %7 vergangen"),
                  {count, std::to_string(progress.square + 1), std::to_string(progress.squares),
                   percent, std::to_string(progress.states), memory, gone}));
}

// The count as JSON gives it: a number where a double holds it exactly, else its digits.
QJsonValue countJson(counting::tours::Wide count) {
    if (count <= (counting::tours::Wide(1) << 53)) return qint64(count);
    return QString::fromStdString(counting::tours::decimalText(count));
}

std::string resultText(const ToursOptions& options, const counting::tours::TourOutcome& outcome,
                       double seconds, int threads) {
    const std::string count = counting::tours::decimalText(outcome.count);
    if (options.json) {
        static constexpr const char* Kinds[] = {"paths", "closed", "from"};
        QJsonObject json{{"cols", options.cols},
                         {"rows", options.rows},
                         {"kind", options.directed ? "directed" : Kinds[int(options.kind)]},
                         {"count", countJson(outcome.count)},
                         {"seconds", cli::jsonSeconds(seconds)},
                         {"threads", threads},
                         {"states", qint64(outcome.peakStates)},
                         {"memory", qint64(outcome.peakBytes)}};
        if (options.kind == TourKind::FromSquare)
            json.insert("from", QJsonArray{options.fromCol, options.fromRow});
        return cli::jsonLine(json);
    }
    std::string out;
    if (options.kind == TourKind::Cycles)
        out = cli::fill(cli::translate("cli", "Geschlossene Rösselsprünge: %1\n"), {count});
    else if (options.kind == TourKind::FromSquare)
        out = cli::fill(cli::translate("cli", "Rösselsprünge ab Spalte %1, Zeile %2: %3\n"),
                        {std::to_string(options.fromCol), std::to_string(options.fromRow), count});
    else if (options.directed)
        out = cli::fill(cli::translate("cli", "Offene Rösselsprünge in beiden Richtungen: %1\n"),
                        {count});
    else
        out = cli::fill(cli::translate("cli", "Offene Rösselsprünge: %1\n"), {count});
    return out + cli::fill(cli::translate("cli", "Sekunden: %1\n"), {cli::secondsText(seconds)});
}

// Why a count ended without a result, said on stderr; its exit status.
int reportEnd(const ToursOptions& options, const counting::tours::TourOutcome& outcome,
              uint64_t budget) {
    switch (outcome.end) {
    case counting::tours::TourEnd::Stopped:
        return cli::reportInterrupted();
    case counting::tours::TourEnd::TooLarge:
        cli::printError(cli::fill(cli::translate("cli", "Die Zahl der Rösselsprünge von %1 passt "
                                                        "nicht in 128 Bit; es gibt kein Ergebnis"),
                                  {countName(options)}));
        return cli::ExitBadArguments;
    case counting::tours::TourEnd::OutOfMemory:
        cli::printError(cli::fill(cli::translate("cli", "%1 brauchte mehr als die %2 "
                                                        "Arbeitsspeicher, die es nehmen darf, und "
                                                        "endet ohne Ergebnis"),
                                  {countName(options), cli::sizeText(budget)}));
        return cli::ExitBadArguments;
    case counting::tours::TourEnd::Counted:
        break;
    }
    return cli::ExitOk;
}

int runTours(const ToursOptions& options) {
    const int threads =
        options.threads > 0 ? options.threads : std::max(1, QThread::idealThreadCount());
    const counting::tours::TourRequest estimate = requestOf(options, threads, 0);
    // A count that does not fit in the memory this process may use is refused before it starts.
    if (!cli::toursFitInMemory(countName(options), options.memory, threads,
                               counting::tours::estimatedBytes(estimate)))
        return cli::ExitBadArguments;
    const uint64_t budget = cli::toursMemoryBudget(options.memory, threads);
    const std::string count = countName(options);
    counting::tours::TourOutcome outcome;
    double seconds = 0;
    {
        const cli::InterruptWatch interruptWatch;
        cli::ProgressLine line;
        const cli::Stopwatch stopwatch;
        try {
            outcome = counting::tours::countTours(
                requestOf(options, threads, budget),
                [&](const counting::tours::TourProgress& progress) {
                    showProgress(line, count, progress, stopwatch.seconds());
                    return cli::InterruptWatch::interrupted();
                });
        } catch (const std::exception&) { // std::bad_alloc, or std::system_error for a thread
            line.clear();
            cli::printError(cli::fill(cli::translate("cli",
                                                     "%1 bekam nicht genug Speicher (mit %n "
                                                     "Threads) und endet ohne Ergebnis",
                                                     nullptr, threads),
                                      {count}));
            return cli::ExitBadArguments;
        }
        seconds = stopwatch.seconds();
        line.clear();
        if (cli::InterruptWatch::interrupted()) outcome.end = counting::tours::TourEnd::Stopped;
        if (outcome.end == counting::tours::TourEnd::Stopped) return cli::reportInterrupted();
    }
    if (outcome.end != counting::tours::TourEnd::Counted)
        return reportEnd(options, outcome, budget);
    return cli::writeOutput(resultText(options, outcome, seconds, outcome.threads));
}

} // namespace

int runToursCommand(const std::vector<std::string>& args) {
    cli::Arguments arguments(args, {{"closed"},
                                    {"directed"},
                                    {"json"},
                                    {"from", 2, QT_TRANSLATE_NOOP("cli", "Spalte und Zeile")},
                                    {"threads", 1},
                                    {"memory", 1}});
    if (arguments.helpWanted()) return cli::writeOutput(cli::translate("cli", Usage));
    ToursOptions options;
    try {
        options = parseOptions(arguments);
    } catch (const cli::ArgumentError& error) {
        return cli::reportArgumentError(error, "tours");
    }
    return runTours(options);
}

std::string toursUsage() {
    return cli::translate("cli", Usage);
}
