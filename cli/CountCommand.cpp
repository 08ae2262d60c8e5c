// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/CountOptions.h"
#include "cli/CountRun.h"
#include "cli/CountSum.h"
#include "cli/MemoryCheck.h"
#include "cli/Output.h"
#include "cli/PartFile.h"
#include "cli/Texts.h"
#include "cli/ToolApplication.h"
#include "counting/Counter.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <memory>

// acht-damen-cli count: its help, and which of a count, its plan and the sum of its parts runs.
namespace {

constexpr const char* Usage = QT_TRANSLATE_NOOP(
    "cli",
    "Aufruf: acht-damen-cli count N [--super] [--threads T] [--part K/M] [--checkpoint DATEI]\n"
    "                             [--memory GRÖSSE] [--plan] [--json]\n"
    "        acht-damen-cli count --sum DATEI... [--json]\n"
    "  Zählt alle Belegungen des N x N-Bretts mit N Damen, die einander nicht schlagen, und die\n"
    "  wesentlich verschiedenen (Belegungen, die eine Drehung oder Spiegelung des Bretts\n"
    "  ineinander überführt, zählen als eine), ohne die Reihenfolge des Fensters, auf allen\n"
    "  Prozessorkernen; dazu die Sekunden.\n"
    "  N            Brettgröße, 1 bis 27\n"
    "  --super      Superdamen: auch keine zwei Damen einen Springerzug voneinander entfernt\n"
    "  --threads T  so viele Threads zählen (1 bis 1024; Vorgabe: einer je Prozessorkern)\n"
    "  --part K/M   nur den K-ten von M Teilen zählen (1 <= K <= M): die Ergebnisse der M Teile,\n"
    "               etwa auf M Rechnern gezählt, ergeben zusammen die ganze Zählung. Ab N = 16\n"
    "               (ohne --super) nimmt Teil K das K-te von M Stücken der festen Aufgaben,\n"
    "               nebeneinanderliegende: je mehr Teile, desto weniger Speicher braucht einer;\n"
    "               sonst jede M-te Aufgabe, von der K-ten an\n"
    "  --memory GRÖSSE  höchstens so viel Arbeitsspeicher nehmen, etwa 8G, 512M oder 16GiB\n"
    "               (K, M, G, T: 1000er-Stufen; Ki, Mi, Gi, Ti: 1024er-Stufen). Vorgabe: was\n"
    "               der Rechner, ulimit -v und die Kontrollgruppe lassen. Passt die Zählung\n"
    "               nicht hinein, endet sie vor dem Beginn mit Status 2 und nennt die\n"
    "               kleinste Zahl M der Teile, von denen jeder hineinpasst\n"
    "  --plan       nichts zählen, nur die kleinste Zahl M der Teile ausgeben, von denen\n"
    "               jeder in den Speicher passt (mit --json: n, super, threads, memory in\n"
    "               Bytes, parts)\n"
    "  --checkpoint DATEI  die gezählten Aufgaben mit ihrer Summe in DATEI festhalten: zu\n"
    "               Beginn, mindestens einmal je Minute, beim Abbruch (Strg+C) und am Ende;\n"
    "               derselbe Befehl zählt später dort weiter und gibt die genaue Summe aus.\n"
    "               Ein Prüfpunkt einer anderen Zählung (N, Art, Teil, Version des Zählers)\n"
    "               wird abgelehnt (Status 2). Nach dem Ende bleibt er vollständig stehen:\n"
    "               derselbe Befehl gibt dann gleich das Ergebnis aus\n"
    "  --json       ein JSON-Objekt ausgeben: n, super, total (alle Belegungen), unique\n"
    "               (wesentlich verschiedene), seconds (mit --checkpoint: aller Läufe\n"
    "               zusammen), threads, part ([K, M]); der Anteil eines Teils an den\n"
    "               wesentlich verschiedenen kann auf Achtel enden, dann steht deren Zahl\n"
    "               in uniqueEighths (Text: \"12345 3/8\"); zuletzt sha256, die Prüfsumme\n"
    "               des übrigen Inhalts\n"
    "  --sum DATEI...  die mit --json gespeicherten Ergebnisse der Teile einer Zählung addieren\n"
    "               (ein Ordner steht für seine .json-Dateien);\n"
    "               sie müssen dasselbe N und dieselbe Art haben und zusammen jeden der M Teile\n"
    "               genau einmal. Mit --json: n, super, total, unique, seconds (die Summe der\n"
    "               Teile), parts (M). Angenommen wird nur, was count --json schreibt;\n"
    "               Teile einer früheren Version ohne Prüfsumme werden mit einer Warnung\n"
    "               addiert. Eine Datei, die fehlt, nicht lesbar oder kein solches Ergebnis\n"
    "               ist oder deren Prüfsumme nicht passt, fehlende oder doppelte Teile,\n"
    "               Achtel ohne ganze Summe und eine Summe über 64 Bit beenden mit Status 2.\n");

// True when the count fits in the memory it may take; otherwise says so (cli/MemoryCheck.h).
bool fitsInMemory(const cli::CountOptions& options, int threads) {
    return cli::fitsInMemory({options.n, options.superQueens, threads, options.part, options.parts},
                             options.memory);
}

// The fewest parts of which each fits in the memory the count may take, told and not counted.
int runPlan(const cli::CountOptions& options, int threads) {
    const uint64_t budget =
        cli::memoryBudget({options.n, options.superQueens, threads, 1, 1}, options.memory);
    const int parts = cli::fewestPartsTold(options.n, options.superQueens, threads, budget);
    if (parts == 0) {
        cli::printError(
            cli::fill(cli::translate("cli", "auch in Teilen passt count %1 nicht hinein"),
                      {std::to_string(options.n)}));
        return cli::ExitBadArguments;
    }
    if (options.json)
        return cli::writeOutput(
            cli::jsonLine({{"n", options.n},
                           {"super", options.superQueens},
                           {"threads", threads},
                           {"memory", qint64(std::min<uint64_t>(budget, INT64_MAX))},
                           {"parts", parts}}));
    return cli::writeOutput(
        cli::fill(cli::translate("cli", "Teile: %1\nSpeicher je Teil: höchstens %2\n"),
                  {std::to_string(parts), cli::sizeText(budget)}));
}

// A count or its plan, with the application object and the threads that both take.
int runCountOrPlan(const cli::CountOptions& options) {
    // Its translator speaks for the file code the window shares: why a checkpoint is not written.
    const auto application = cli::startToolApplication<QCoreApplication>();
    const int threads = cli::countThreads(options);
    if (options.plan) return runPlan(options, threads);
    // A count that does not fit in the memory this process may use is refused before it starts,
    // not ended by the system hours later or by a failed allocation.
    if (!fitsInMemory(options, threads)) return cli::ExitBadArguments;
    return cli::runCount(options, threads);
}

} // namespace

int runCountCommand(const std::vector<std::string>& args) {
    cli::Arguments arguments(args, {{"super"},
                                    {"json"},
                                    {"plan"},
                                    {"threads", 1},
                                    {"part", 1},
                                    {"checkpoint", 1},
                                    {"memory", 1},
                                    {"sum"}});
    if (arguments.helpWanted()) return cli::writeOutput(cli::translate("cli", Usage));
    cli::CountOptions options;
    try {
        options = cli::parseCountOptions(arguments);
    } catch (const cli::ArgumentError& error) {
        return cli::reportArgumentError(error, "count");
    }
    if (options.sum) {
        try {
            return cli::runSum(options);
        } catch (const cli::SumError& error) {
            cli::printError(error.what());
            return cli::ExitBadArguments;
        }
    }
    return runCountOrPlan(options);
}

std::string countUsage() {
    return cli::translate("cli", Usage);
}
