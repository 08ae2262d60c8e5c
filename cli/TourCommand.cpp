// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Arguments.h"
#include "cli/BoardSizes.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "cli/RunWatch.h"
#include "cli/Texts.h"
#include "cli/TourSupport.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <utility>

namespace {

constexpr const char* Usage = QT_TRANSLATE_NOOP(
    "cli",
    "Aufruf: acht-damen-cli tour SPALTEN ZEILEN [--start C R] [--gap] [--budget MS] [--json]\n"
    "  Sucht einen Rösselsprung wie die Berechnung des Fensters (ohne Animation) und gibt die\n"
    "  Zugnummern aus (Zeilen von oben, Spalten von links), oder \"-X-\" auf jedem Feld, wenn\n"
    "  keiner gefunden wurde; dazu die zurückgenommenen Züge, die Tiefe und die Sekunden.\n"
    "  SPALTEN, ZEILEN  Brettgröße, je 4 bis 18\n"
    "  --start C R      Startfeld wie in den Feldern des Fensters: Spalte von links, Zeile von\n"
    "                   oben (Vorgabe 1 1); Zahlen außerhalb des Bretts werden zu 1\n"
    "  --gap            Lückensuche: vollständige Suche mit Lückentest statt der Heuristik\n"
    "  --budget MS      Zeitbudget der Heuristik in Millisekunden (Vorgabe 1000)\n"
    "  --json           ein JSON-Objekt ausgeben: cols, rows, start (nach dem Begrenzen), search,\n"
    "                   found, grid (null ohne Rösselsprung), steps, depth, stats (die Paare aus\n"
    "                   Schritten und Tiefe, bei denen das Fenster seine Statistik zeigt),\n"
    "                   entered (betretene Felder) und seconds\n");

struct TourOptions {
    int cols = 0;
    int rows = 0;
    std::string startCol = "1";
    std::string startRow = "1";
    bool gap = false;
    uint32_t budget = knight::TimeBudget;
    bool json = false;
};

TourOptions parseOptions(cli::Arguments& arguments) {
    TourOptions options;
    options.gap = arguments.isSet("gap");
    options.json = arguments.isSet("json");
    const std::vector<cli::Arguments::Value> start = arguments.values("start");
    if (start.size() >= 2) { // the last --start C R counts
        options.startCol = start[start.size() - 2].text;
        options.startRow = start.back().text;
    }
    options.budget = cli::readBudget(arguments, options.budget);
    const std::vector<int32_t> sizes =
        cli::readBoardSizes(arguments, arguments.positionals(),
                            cli::rectangleBoardSize(knight::MinSide, knight::MaxSide));
    options.cols = sizes[0];
    options.rows = sizes[1];
    arguments.throwFirstError();
    return options;
}

// The board as the result display shows it: one line per row, columns right-aligned.
std::string boardText(const knight::TourRun& run) {
    const auto cellText = [&run](int col, int row) {
        return run.found ? std::to_string(run.moveNumberAt(col, row)) : std::string("-X-");
    };
    size_t width = 0;
    for (int row = 1; row <= run.tourRows; ++row)
        for (int col = 1; col <= run.tourCols; ++col)
            width = std::max(width, cellText(col, row).size());
    std::string out;
    for (int row = 1; row <= run.tourRows; ++row) {
        for (int col = 1; col <= run.tourCols; ++col) {
            const std::string text = cellText(col, row);
            if (col > 1) out += ' ';
            out.append(width - text.size(), ' ');
            out += text;
        }
        out += '\n';
    }
    return out;
}

QJsonValue gridJson(const knight::TourRun& run) {
    if (!run.found) return QJsonValue::Null;
    QJsonArray rows;
    for (int row = 1; row <= run.tourRows; ++row) {
        QJsonArray numbers;
        for (int col = 1; col <= run.tourCols; ++col)
            numbers.append(run.moveNumberAt(col, row));
        rows.append(numbers);
    }
    return rows;
}

QJsonArray statsJson(const std::vector<std::pair<int64_t, int32_t>>& stats) {
    QJsonArray out;
    for (const auto& [steps, depth] : stats)
        out.append(QJsonArray{qint64(steps), depth});
    return out;
}

} // namespace

int runTourCommand(const std::vector<std::string>& args) {
    cli::Arguments arguments(args, {{"gap"},
                                    {"json"},
                                    {"start", 2, QT_TRANSLATE_NOOP("cli", "Spalte und Zeile")},
                                    {"budget", 1}});
    if (arguments.helpWanted()) return cli::writeOutput(cli::translate("cli", Usage));
    TourOptions options;
    int startCol = 1;
    int startRow = 1;
    try {
        options = parseOptions(arguments);
        startCol =
            cli::startValue(options.startCol, cli::translate("cli", "Startspalte"), options.cols);
        startRow =
            cli::startValue(options.startRow, cli::translate("cli", "Startzeile"), options.rows);
    } catch (const cli::ArgumentError& error) {
        return cli::reportArgumentError(error, "tour");
    }

    const auto run = std::make_unique<knight::TourRun>();
    run->timeBudget = options.budget;
    const cli::Stopwatch stopwatch;
    cli::ProgressTourHooks hooks(*run, stopwatch);
    double seconds = 0;
    {
        const cli::InterruptWatch interruptWatch;
        knight::prepareRun(*run, options.cols, options.rows, knight::TourPos(startCol, startRow),
                           monotonicMs());
        knight::searchTour(*run, options.gap, hooks);
        seconds = stopwatch.seconds();
        hooks.clearLine();
        if (interruptWatch.interrupted()) return cli::reportInterrupted();
    }

    // Every square entered and not on the path has been taken back: for the exhaustive search
    // that is its own count of steps.
    const int64_t takenBack = static_cast<int64_t>(run->entered) - run->depth;
    std::string out;
    if (options.json) {
        const QJsonObject object{{"cols", options.cols},
                                 {"rows", options.rows},
                                 {"start", QJsonArray{startCol, startRow}},
                                 {"search", options.gap ? "gap" : "heuristic"},
                                 {"found", run->found},
                                 {"grid", gridJson(*run)},
                                 {"steps", qint64(takenBack)},
                                 {"depth", int(run->depth)},
                                 {"stats", statsJson(hooks.stats())},
                                 {"entered", qint64(run->entered)},
                                 {"seconds", cli::jsonSeconds(seconds)}};
        out = cli::jsonLine(object);
    } else {
        out = boardText(*run) +
              cli::fill(cli::translate("cli", "Schritte: %1\nTiefe: %2\nSekunden: %3\n"),
                        {std::to_string(takenBack), std::to_string(run->depth),
                         cli::secondsText(seconds)});
    }
    return cli::writeOutput(out);
}

std::string tourUsage() {
    return cli::translate("cli", Usage);
}
