// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Arguments.h"
#include "cli/BoardSizes.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/RunWatch.h"
#include "cli/Texts.h"
#include "queens/PlacementText.h"
#include "queens/QueensSearch.h"
#include "util/Ticks.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cstdio>

namespace {

constexpr const char* Usage = QT_TRANSLATE_NOOP(
    "cli",
    "Aufruf: acht-damen-cli queens N [--super] [--table] [--json]\n"
    "  Sucht alle Belegungen des N x N-Bretts mit N Damen, die einander nicht schlagen,\n"
    "  wie die Simulation des Fensters (ohne Animation), und gibt Anzahl und Zeit aus.\n"
    "  N          Brettgröße, 4 bis 16\n"
    "  --super    Superdamen: auch keine zwei Damen einen Springerzug voneinander entfernt\n"
    "  --table    auch die Belegungstabelle ausgeben (sortiert, höchstens 100000 Einträge,\n"
    "             eine je Zeile)\n"
    "  --json     ein JSON-Objekt ausgeben: n, super, count, seconds, progress (die Anzahlen,\n"
    "             bei denen das Fenster Zeit und Anzahl anzeigt) und mit --table table\n");

struct QueensOptions {
    int n = 0;
    bool superQueens = false;
    bool table = false;
    bool json = false;
};

QueensOptions parseOptions(cli::Arguments& arguments) {
    QueensOptions options;
    options.superQueens = arguments.isSet("super");
    options.table = arguments.isSet("table");
    options.json = arguments.isSet("json");
    options.n =
        cli::readBoardSizes(arguments, arguments.positionals(),
                            cli::squareBoardSize(queens::MinBoardSize, queens::MaxBoardSize))
            .front();
    arguments.throwFirstError();
    return options;
}

// The window's run without drawing: records the progress points and shows them on the terminal.
class CliQueensHost : public queens::QueensHost {
public:
    CliQueensHost(int n, bool wantTable) : m_n(n), m_wantTable(wantTable) {}

    uint32_t ticks() override { return monotonicMs(); }
    bool yieldStopped() override { return cli::InterruptWatch::interrupted(); }
    bool tableOn() override { return m_wantTable; }
    void progress(int32_t solutionCount, uint32_t elapsedMs) override {
        m_progress.push_back(solutionCount);
        if (m_line.due()) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.1f", elapsedMs / 1000.0);
            m_line.update(cli::fill(cli::translate("cli", "queens %1: %2 Belegungen, %3 s"),
                                    {std::to_string(m_n), std::to_string(solutionCount), seconds}));
        }
    }

    const std::vector<int32_t>& progressPoints() const { return m_progress; }
    void clearLine() { m_line.clear(); }

private:
    const int m_n;
    const bool m_wantTable;
    std::vector<int32_t> m_progress;
    cli::ProgressLine m_line;
};

} // namespace

int runQueensCommand(const std::vector<std::string>& args) {
    cli::Arguments arguments(args, {{"super"}, {"table"}, {"json"}});
    if (arguments.helpWanted()) return cli::writeOutput(queensUsage());
    QueensOptions options;
    try {
        options = parseOptions(arguments);
    } catch (const cli::ArgumentError& error) {
        return cli::reportArgumentError(error, "queens");
    }

    CliQueensHost host(options.n, options.table);
    queens::QueensOutcome outcome;
    double seconds = 0;
    {
        const cli::InterruptWatch interruptWatch;
        const cli::Stopwatch stopwatch;
        outcome = queens::runQueens(options.n, options.superQueens, host);
        seconds = stopwatch.seconds();
        host.clearLine();
        if (interruptWatch.interrupted()) return cli::reportInterrupted();
    }

    std::string out;
    if (options.json) {
        QJsonObject object{{"n", options.n},
                           {"super", options.superQueens},
                           {"count", outcome.solutionCount},
                           {"seconds", cli::jsonSeconds(seconds)}};
        QJsonArray progress;
        for (const int32_t count : host.progressPoints())
            progress.append(count);
        object.insert("progress", progress);
        if (options.table) {
            QJsonArray table;
            for (const queens::Placement& placement : outcome.table)
                table.append(QString::fromStdString(queens::placementText(placement)));
            object.insert("table", table);
        }
        out = cli::jsonLine(object);
    } else {
        out = cli::fill(cli::translate("cli", "Belegungen: %1\nSekunden: %2\n"),
                        {std::to_string(outcome.solutionCount), cli::secondsText(seconds)});
        if (options.table) {
            for (const queens::Placement& placement : outcome.table) {
                out += queens::placementText(placement);
                out += '\n';
            }
        }
    }
    return cli::writeOutput(out);
}

std::string queensUsage() {
    return cli::translate("cli", Usage);
}
