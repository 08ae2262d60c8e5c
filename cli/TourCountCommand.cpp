// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/RunWatch.h"
#include "cli/Texts.h"
#include "cli/TourMemory.h"
#include "cli/ToursOptions.h"
#include "cli/ToursReport.h"
#include "counting/TourCount.h"
#include "counting/TourEstimate.h"

#include <QThread>

#include <algorithm>
#include <vector>

namespace {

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

int runTours(const cli::ToursOptions& options) {
    const int threads =
        options.threads > 0 ? options.threads : std::max(1, QThread::idealThreadCount());
    const counting::tours::TourRequest estimate = cli::toursRequest(options, threads, 0);
    // A count that does not fit in the memory this process may use is refused before it starts.
    if (!cli::toursFitInMemory(cli::toursCountName(options), options.memory, threads,
                               counting::tours::estimatedBytes(estimate)))
        return cli::ExitBadArguments;
    const uint64_t budget = cli::toursMemoryBudget(options.memory, threads);
    const std::string count = cli::toursCountName(options);
    counting::tours::TourOutcome outcome;
    double seconds = 0;
    {
        const cli::InterruptWatch interruptWatch;
        cli::ProgressLine line;
        const cli::Stopwatch stopwatch;
        try {
            outcome = counting::tours::countTours(
                cli::toursRequest(options, threads, budget),
                [&](const counting::tours::TourProgress& progress) {
                    cli::showToursProgress(line, count, progress, stopwatch.seconds());
                    return cli::InterruptWatch::interrupted();
                });
        } catch (const std::exception&) { // std::bad_alloc, or std::system_error for a thread
            line.clear();
            return cli::reportToursNoMemory(count, threads);
        }
        seconds = stopwatch.seconds();
        line.clear();
        if (cli::InterruptWatch::interrupted()) outcome.end = counting::tours::TourEnd::Stopped;
        if (outcome.end == counting::tours::TourEnd::Stopped) return cli::reportInterrupted();
    }
    if (outcome.end != counting::tours::TourEnd::Counted)
        return cli::reportToursEnd(options, outcome, budget);
    return cli::writeOutput(cli::toursResultText(options, outcome, seconds, outcome.threads));
}

} // namespace

int runToursCommand(const std::vector<std::string>& args) {
    cli::Arguments arguments = cli::toursArguments(args);
    if (arguments.helpWanted()) return cli::writeOutput(cli::translate("cli", Usage));
    cli::ToursOptions options;
    try {
        options = cli::parseToursOptions(arguments);
    } catch (const cli::ArgumentError& error) {
        return cli::reportArgumentError(error, "tours");
    }
    return runTours(options);
}

std::string toursUsage() {
    return cli::translate("cli", Usage);
}
