// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Arguments.h"
#include "cli/Output.h"
#include "cli/RunWatch.h"
#include "cli/Texts.h"
#include "cli/TourMemory.h"
#include "cli/ToursOptions.h"
#include "cli/ToursReport.h"
#include "counting/TourEstimate.h"
#include "counting/TourPlan.h"
#include "spread/SpreadCount.h"

#include <QThread>
#include <QtGlobal>

#include <mpi.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using counting::tours::TourEnd;

constexpr const char* Usage = QT_TRANSLATE_NOOP(
    "cli",
    "Aufruf: mpirun -n P acht-damen-tours-mpi SPALTEN ZEILEN\n"
    "                 [--closed | --directed | --from C R] [--threads T] [--memory GRÖSSE] "
    "[--json]\n"
    "  Zählt die Rösselsprünge des Bretts genau wie acht-damen-cli tours, mit denselben\n"
    "  Argumenten und Ergebnissen, aber mit den Zuständen auf P Prozesse verteilt, auf einem\n"
    "  oder vielen Rechnern: jeder Prozess hält die Zustände, deren Hash auf ihn fällt.\n"
    "  --threads und --memory gelten je Prozess. Prozess 0 gibt das Ergebnis aus.\n"
    "  Die Optionen beschreibt: acht-damen-cli tours --help\n");

// The states a process receives in a round at most: a quarter of its share of the states at the
// peak, up to a million (tens of megabytes of buffers), so that the rounds are few and each takes
// a fraction of a second; small boards take small buffers.
size_t roundStatesFor(double states, int processes) {
    return static_cast<size_t>(std::clamp(states / processes / 4, 4096.0, double(1 << 20)));
}

// Where process 0 shows its progress line: on stderr where that is a terminal; under mpirun,
// whose pipe takes the processes' stderr, on the terminal that mpirun runs on, when it runs on
// one and process 0 shares it (it runs on the same machine). -1: nowhere.
int progressTerminal() {
    if (::isatty(STDERR_FILENO) == 1) return ::dup(STDERR_FILENO);
    return ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
}

// The count's name in the messages of its memory: "tours 8 8 --closed (je Prozess von 4)".
std::string shareName(const cli::ToursOptions& options, int processes) {
    return cli::fill(cli::translate("cli", "%1 (je Prozess von %n)", nullptr, processes),
                     {cli::toursCountName(options)});
}

// Whether the count fits every process; the first one that it does not fit says why.
bool fitsEveryProcess(const cli::ToursOptions& options, int threads, uint64_t needed, int rank,
                      int processes) {
    const bool fits =
        needed != UINT64_MAX && needed <= cli::toursMemoryBudget(options.memory, threads);
    std::vector<int> all(static_cast<size_t>(processes));
    const int mine = fits ? 1 : 0;
    MPI_Allgather(&mine, 1, MPI_INT, all.data(), 1, MPI_INT, MPI_COMM_WORLD);
    const auto first = std::find(all.begin(), all.end(), 0);
    if (first == all.end()) return true;
    if (first - all.begin() == rank)
        cli::toursFitInMemory(shareName(options, processes), options.memory, threads, needed);
    return false;
}

// The status every process returns: mpirun returns the first that is not 0.
int runSpread(const cli::ToursOptions& options, int rank, int processes) {
    const bool speaks = rank == 0;
    counting::tours::TourRequest request = cli::toursRequest(
        options, options.threads > 0 ? options.threads : std::max(1, QThread::idealThreadCount()),
        0);
    if (const std::optional<counting::tours::Wide> count =
            counting::tours::countWithoutStates(request)) {
        counting::tours::TourOutcome outcome;
        outcome.count = *count;
        return speaks ? cli::writeOutput(cli::toursResultText(options, outcome, 0, 1))
                      : cli::ExitOk;
    }
    // About one thread for each 20000 states of the process's share at the peak.
    const double states =
        counting::tours::estimatedStates(options.cols, options.rows, options.kind);
    request.threads =
        static_cast<int>(std::clamp(states / processes / 20000, 1.0, double(request.threads)));
    spread::SpreadRequest spreadRequest;
    spreadRequest.tours = request;
    spreadRequest.roundStates = roundStatesFor(states, processes);
    const int keyWords = counting::tours::planFor(request).maxSlots <= 16 ? 1 : 2;
    const uint64_t tables = counting::tours::estimatedBytes(request, processes);
    const uint64_t needed = tables == UINT64_MAX
                                ? tables
                                : tables + spread::bufferBytes(spreadRequest, processes, keyWords);
    if (!fitsEveryProcess(options, request.threads, needed, rank, processes))
        return cli::ExitBadArguments;
    const uint64_t budget = cli::toursMemoryBudget(options.memory, request.threads);
    spreadRequest.tours.memoryLimit = budget;
    const std::string count = cli::toursCountName(options);
    spread::SpreadOutcome spreadOutcome;
    double seconds = 0;
    {
        const cli::InterruptWatch interruptWatch;
        cli::ProgressLine line(speaks ? progressTerminal() : -1);
        const cli::Stopwatch stopwatch;
        spreadOutcome = spread::countSpread(
            spreadRequest, MPI_COMM_WORLD, [] { return cli::InterruptWatch::signal(); },
            [&](const counting::tours::TourProgress& progress) {
                cli::showToursProgress(line, count, progress, stopwatch.seconds());
                return false;
            });
        seconds = stopwatch.seconds();
        line.clear();
    }
    const counting::tours::TourOutcome& outcome = spreadOutcome.outcome;
    if (spreadOutcome.failed)
        return speaks ? cli::reportToursNoMemory(count, request.threads) : cli::ExitBadArguments;
    if (outcome.end == TourEnd::Stopped) {
        if (speaks) return cli::reportInterrupted(spreadOutcome.signal);
        return 128 + spreadOutcome.signal;
    }
    if (outcome.end != TourEnd::Counted)
        return speaks ? cli::reportToursEnd(options, outcome, budget) : cli::ExitBadArguments;
    counting::tours::TourOutcome result = outcome;
    if (options.kind == counting::tours::TourKind::Paths && options.directed &&
        __builtin_add_overflow(result.count, result.count, &result.count)) {
        result.end = TourEnd::TooLarge;
        return speaks ? cli::reportToursEnd(options, result, budget) : cli::ExitBadArguments;
    }
    return speaks
               ? cli::writeOutput(cli::toursResultText(options, result, seconds, request.threads))
               : cli::ExitOk;
}

int run(const std::vector<std::string>& args, int rank, int processes) {
    const bool speaks = rank == 0;
    cli::Arguments arguments = cli::toursArguments(args);
    if (arguments.helpWanted())
        return speaks ? cli::writeOutput(cli::translate("cli", Usage)) : cli::ExitOk;
    cli::ToursOptions options;
    try {
        options = cli::parseToursOptions(arguments);
    } catch (const cli::ArgumentError& error) {
        return speaks ? cli::reportArgumentError(error) : cli::ExitBadArguments;
    }
    return runSpread(options, rank, processes);
}

} // namespace

// Every process reads the same arguments and counts its share; process 0 speaks for all.
int main(int argc, char** argv) {
    cli::occupyClosedStandardFiles();
    cli::setProgramName("acht-damen-tours-mpi");
    int provided = 0;
    // Only the calling thread talks to MPI; the threads of a process count between the rounds.
    MPI_Init_thread(&argc, &argv, MPI_THREAD_FUNNELED, &provided);
    int rank = 0;
    int processes = 1;
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &processes);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int status = run(args, rank, processes);
    MPI_Finalize();
    return status;
}
