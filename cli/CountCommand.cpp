// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Checkpoint.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "queens/Counter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

constexpr const char* Usage =
    "Aufruf: acht-damen-cli count N [--super] [--threads T] [--part K/M] [--checkpoint DATEI]\n"
    "                             [--json]\n"
    "        acht-damen-cli count --sum DATEI... [--json]\n"
    "  Zählt alle Belegungen des N x N-Bretts mit N Damen, die einander nicht schlagen, und die\n"
    "  wesentlich verschiedenen (Belegungen, die eine Drehung oder Spiegelung des Bretts\n"
    "  ineinander überführt, zählen als eine), ohne die Reihenfolge des Fensters, auf allen\n"
    "  Prozessorkernen; dazu die Sekunden.\n"
    "  N            Brettgröße, 1 bis 27\n"
    "  --super      Superdamen: auch keine zwei Damen einen Springerzug voneinander entfernt\n"
    "  --threads T  so viele Threads zählen (1 bis 1024; Vorgabe: einer je Prozessorkern)\n"
    "  --part K/M   nur den K-ten von M Teilen zählen (1 <= K <= M): Teil K nimmt jede M-te der\n"
    "               festen Aufgaben der Zählung, von der K-ten an; die Ergebnisse der M Teile,\n"
    "               etwa auf M Rechnern gezählt, ergeben zusammen die ganze Zählung\n"
    "  --checkpoint DATEI  die gezählten Aufgaben mit ihrer Summe in DATEI festhalten: zu\n"
    "               Beginn, mindestens einmal je Minute, beim Abbruch (Strg+C) und am Ende;\n"
    "               derselbe Befehl zählt später dort weiter und gibt die genaue Summe aus.\n"
    "               Ein Prüfpunkt einer anderen Zählung (N, Art, Teil, Version des Zählers)\n"
    "               wird abgelehnt (Status 2). Nach dem Ende bleibt er vollständig stehen:\n"
    "               derselbe Befehl gibt dann gleich das Ergebnis aus\n"
    "  --json       ein JSON-Objekt ausgeben: n, super, total (alle Belegungen), unique\n"
    "               (wesentlich verschiedene), seconds (mit --checkpoint: aller Läufe\n"
    "               zusammen), threads, part ([K, M])\n"
    "  --sum DATEI...  die mit --json gespeicherten Ergebnisse der Teile einer Zählung addieren;\n"
    "               sie müssen dasselbe N und dieselbe Art haben und zusammen jeden der M Teile\n"
    "               genau einmal. Mit --json: n, super, total, unique, seconds (die Summe der\n"
    "               Teile), parts (M). Eine Datei, die fehlt, nicht lesbar oder kein solches\n"
    "               Ergebnis ist, und fehlende oder doppelte Teile beenden mit Status 2.\n";

constexpr int MaxThreads = 1024;

struct CountOptions {
    int n = 0;
    bool superQueens = false;
    int threads = 0; // 0: one per core
    int part = 1;
    int parts = 1;
    bool json = false;
    bool sum = false;
    std::string checkpoint; // empty: none
    std::vector<std::string> files;
};

// "K/M" with 1 <= K <= M.
void parsePart(const std::string& text, CountOptions& options) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos)
        throw cli::ArgumentError("Teil " + cli::quoted(text) + " hat nicht die Form K/M");
    const int32_t part = cli::parseWholeNumber(text.substr(0, slash), "Teil K");
    const int32_t parts = cli::parseWholeNumber(text.substr(slash + 1), "Teilanzahl M");
    if (parts < 1)
        throw cli::ArgumentError("Teil " + cli::quoted(text) + ": M muss mindestens 1 sein");
    if (part < 1 || part > parts)
        throw cli::ArgumentError("Teil " + cli::quoted(text) + ": K muss zwischen 1 und " +
                                 std::to_string(parts) + " liegen");
    options.part = part;
    options.parts = parts;
}

CountOptions parseOptions(cli::Arguments& arguments) {
    CountOptions options;
    options.superQueens = arguments.isSet("super");
    options.json = arguments.isSet("json");
    options.sum = arguments.isSet("sum");
    for (const cli::Arguments::Value& threads : arguments.values("threads"))
        arguments.check(threads.index, [&] {
            options.threads = cli::parseWholeNumberIn(threads.text, "Threadanzahl", 1, MaxThreads);
        });
    for (const cli::Arguments::Value& part : arguments.values("part"))
        arguments.check(part.index, [&] { parsePart(part.text, options); });
    for (const cli::Arguments::Value& checkpoint : arguments.values("checkpoint"))
        arguments.check(checkpoint.index, [&] {
            if (checkpoint.text.empty())
                throw cli::ArgumentError("'--checkpoint' braucht einen Dateinamen");
            options.checkpoint = checkpoint.text;
        });
    // An option that only a count takes, not --sum.
    const bool countOption = arguments.isSet("super") || arguments.isSet("threads") ||
                             arguments.isSet("part") || arguments.isSet("checkpoint");

    // Values after --sum are its files; before it, or without it, the board size.
    const size_t sumIndex = arguments.firstIndex("sum");
    std::vector<cli::Arguments::Value> sizes;
    for (const cli::Arguments::Value& value : arguments.positionals()) {
        if (value.index > sumIndex)
            options.files.push_back(value.text);
        else
            sizes.push_back(value);
    }
    if (sizes.size() >= 1)
        arguments.check(sizes[0].index, [&] {
            options.n = cli::parseWholeNumberIn(sizes[0].text, "Brettgröße", queens::MinCountSize,
                                                queens::MaxCountSize);
        });
    if (sizes.size() >= 2)
        arguments.fail(sizes[1].index,
                       cli::ArgumentError("überzähliges Argument " + cli::quoted(sizes[1].text)));
    if (options.sum && (!sizes.empty() || countOption))
        arguments.fail(arguments.end(),
                       cli::ArgumentError("'--sum' nimmt nur Dateien und '--json', kein N und "
                                          "keine Option des Zählens"));
    else if (options.sum && options.files.empty())
        arguments.fail(arguments.end(),
                       cli::ArgumentError("'--sum' braucht mindestens eine Datei"));
    else if (!options.sum && sizes.empty())
        arguments.fail(arguments.end(), cli::ArgumentError("Brettgröße N fehlt"));
    arguments.throwFirstError();
    return options;
}

// A duration for the progress bar, in the unit that suits it: long counts take days.
std::string durationText(double seconds) {
    char text[32];
    if (seconds < 120)
        std::snprintf(text, sizeof text, "%.1f s", seconds);
    else if (seconds < 2 * 3600)
        std::snprintf(text, sizeof text, "%.0f min", seconds / 60);
    else if (seconds < 2 * 86400)
        std::snprintf(text, sizeof text, "%.1f h", seconds / 3600);
    else
        std::snprintf(text, sizeof text, "%.0f Tage", seconds / 86400);
    return text;
}

// The progress bar on a terminal: share of the part's tasks done, time gone and time left.
// resumed: the tasks counted by earlier runs, which the estimate of the time left leaves out.
void showProgress(cli::ProgressLine& line, int n, size_t done, size_t tasks, size_t resumed,
                  double seconds) {
    if (!line.due()) return;
    constexpr int Width = 24;
    const double share = tasks == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(tasks);
    std::string bar(static_cast<size_t>(share * Width), '#');
    bar.resize(Width, '.');
    const double runDone = static_cast<double>(done - resumed);
    const std::string left =
        done > resumed
            ? "noch etwa " + durationText(seconds * static_cast<double>(tasks - done) / runDone)
            : std::string("Restzeit noch unbekannt");
    char text[160];
    std::snprintf(text, sizeof text, "count %d [%s] %3.0f %%, %s vergangen, %s", n, bar.c_str(),
                  share * 100.0, durationText(seconds).c_str(), left.c_str());
    line.update(text);
}

// A test seam: with a checkpoint, the tool sends itself SIGINT, as Ctrl+C would, once this run
// has counted as many tasks as this variable says, so that a test can interrupt a count at a
// known point.
constexpr const char* InterruptAfterVariable = "ACHT_COUNT_INTERRUPT_AFTER_TASKS";

// How often a running count saves its checkpoint.
constexpr double CheckpointSeconds = 60;

int runCount(const CountOptions& options) {
    const int threads = options.threads > 0
                            ? options.threads
                            : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    // The count continues from its checkpoint, or starts one; writing it at once shows that
    // the file can be written before any work is at stake.
    std::optional<cli::CountCheckpoint> checkpoint;
    if (!options.checkpoint.empty()) {
        const cli::CountCheckpoint wanted =
            cli::EmptyCheckpoint(options.n, options.superQueens, options.part, options.parts);
        try {
            checkpoint = cli::ReadCheckpoint(options.checkpoint);
            if (checkpoint) cli::CheckSameCount(*checkpoint, wanted, options.checkpoint);
        } catch (const cli::CheckpointError& error) {
            cli::printError(error.what());
            return cli::ExitBadArguments;
        }
        if (!checkpoint) checkpoint = wanted;
        try {
            cli::WriteCheckpoint(options.checkpoint, *checkpoint);
        } catch (const cli::CheckpointError& error) {
            cli::printError(error.what());
            return cli::ExitWriteFailed;
        }
    }
    const double secondsBefore = checkpoint ? checkpoint->seconds : 0;
    const size_t resumed = checkpoint ? checkpoint->countedTasks() : 0;

    const cli::InterruptWatch interruptWatch;
    cli::ProgressLine line;
    const cli::Stopwatch stopwatch;
    double lastSaved = 0;
    // Saves the checkpoint; false, after a message, when it could not be written.
    const auto save = [&] {
        checkpoint->seconds = secondsBefore + stopwatch.seconds();
        try {
            cli::WriteCheckpoint(options.checkpoint, *checkpoint);
            return true;
        } catch (const cli::CheckpointError& error) {
            line.clear();
            cli::printError(error.what());
            return false;
        }
    };

    queens::CountResume resume;
    const int interruptAfter = qEnvironmentVariableIntValue(InterruptAfterVariable);
    int countedNow = 0;
    if (checkpoint) {
        resume.counted = checkpoint->counted;
        resume.finished = [&](size_t index, const queens::CountTally& tally) {
            checkpoint->counted[index] = true;
            checkpoint->tally += tally;
            if (++countedNow == interruptAfter) std::raise(SIGINT);
        };
    }
    const queens::CountOutcome outcome = queens::CountPlacements(
        {options.n, options.superQueens, threads, options.part, options.parts},
        [&](size_t done, size_t tasks) {
            showProgress(line, options.n, done, tasks, resumed, stopwatch.seconds());
            // A checkpoint that cannot be written is tried again a minute later; the count goes
            // on meanwhile.
            if (checkpoint && stopwatch.seconds() - lastSaved >= CheckpointSeconds) {
                lastSaved = stopwatch.seconds();
                save();
            }
            return cli::InterruptWatch::interrupted();
        },
        resume);
    const double seconds = stopwatch.seconds();
    line.clear();
    // Saved however the count ended: complete, the same command prints the result at once.
    const bool saved = !checkpoint || save();
    if (outcome.stopped || interruptWatch.interrupted()) {
        if (checkpoint && saved)
            cli::printError("Prüfpunkt " + cli::quoted(options.checkpoint) + ": " +
                            std::to_string(checkpoint->countedTasks()) + " von " +
                            std::to_string(outcome.tasks) +
                            " Aufgaben gezählt; derselbe Befehl zählt dort weiter");
        return cli::reportInterrupted();
    }

    const queens::CountTally tally = checkpoint ? checkpoint->tally : outcome.tally;
    const double allSeconds = checkpoint ? checkpoint->seconds : seconds;
    std::string out;
    if (options.json) {
        out = cli::jsonLine({{"n", options.n},
                             {"super", options.superQueens},
                             {"total", qint64(tally.total)},
                             {"unique", qint64(tally.unique)},
                             {"seconds", cli::jsonSeconds(allSeconds)},
                             {"threads", threads},
                             {"part", QJsonArray{options.part, options.parts}}});
    } else {
        out = "Belegungen: " + std::to_string(tally.total) + '\n' +
              "Wesentlich verschiedene: " + std::to_string(tally.unique) + '\n';
        if (options.parts > 1)
            out += "Teil: " + std::to_string(options.part) + " von " +
                   std::to_string(options.parts) + '\n';
        out += "Sekunden: " + cli::secondsText(allSeconds) + '\n';
    }
    const int written = cli::writeOutput(out);
    // The result is right, but the checkpoint that was asked for is not on the disk.
    return written == cli::ExitOk && !saved ? cli::ExitWriteFailed : written;
}

// One part's result as --json wrote it.
struct PartResult {
    std::string file;
    int n = 0;
    bool superQueens = false;
    int64_t total = 0;
    int64_t unique = 0;
    double seconds = 0;
    int part = 0;
    int parts = 0;
};

// A problem with the files of --sum: reported with status 2, without the hint to --help.
class SumError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

PartResult readPart(const std::string& file) {
    QFile input(QString::fromStdString(file));
    if (!input.open(QIODevice::ReadOnly))
        throw SumError("Datei " + cli::quoted(file) + " lässt sich nicht lesen");
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(input.readAll(), &error);
    const QJsonObject json = doc.object();
    const QJsonArray part = json.value("part").toArray();
    // Whole numbers within [min, max]; anything else, such as 8.5, a text or null, is not.
    const auto whole = [](const QJsonValue& value, int64_t min, int64_t max) {
        const int64_t number = value.toInteger(min - 1);
        return number >= min && number <= max;
    };
    constexpr int64_t Int64Max = std::numeric_limits<int64_t>::max();
    constexpr int64_t Int32Max = std::numeric_limits<int32_t>::max();
    const bool valid = error.error == QJsonParseError::NoError && doc.isObject() &&
                       whole(json.value("n"), queens::MinCountSize, queens::MaxCountSize) &&
                       json.value("super").isBool() && whole(json.value("total"), 0, Int64Max) &&
                       whole(json.value("unique"), 0, Int64Max) &&
                       json.value("seconds").toDouble(-1) >= 0 && part.size() == 2 &&
                       whole(part.at(1), 1, Int32Max) &&
                       whole(part.at(0), 1, part.at(1).toInteger());
    if (!valid)
        throw SumError("Datei " + cli::quoted(file) +
                       " enthält kein Ergebnis von 'acht-damen-cli count --json'");
    PartResult result;
    result.file = file;
    result.n = json.value("n").toInt();
    result.superQueens = json.value("super").toBool();
    result.total = json.value("total").toInteger();
    result.unique = json.value("unique").toInteger();
    result.seconds = json.value("seconds").toDouble();
    result.part = part.at(0).toInt();
    result.parts = part.at(1).toInt();
    return result;
}

std::string kindText(bool superQueens) {
    return superQueens ? "Superdamen" : "Damen";
}

int runSum(const CountOptions& options) {
    std::vector<PartResult> results;
    for (const std::string& file : options.files)
        results.push_back(readPart(file));

    const PartResult& first = results.front();
    std::map<int, const PartResult*> byPart;
    PartResult sum = first;
    sum.total = sum.unique = 0;
    sum.seconds = 0;
    for (const PartResult& result : results) {
        if (result.n != first.n)
            throw SumError("Datei " + cli::quoted(result.file) +
                           " zählt für N = " + std::to_string(result.n) + ", Datei " +
                           cli::quoted(first.file) + " für N = " + std::to_string(first.n));
        if (result.superQueens != first.superQueens)
            throw SumError("Datei " + cli::quoted(result.file) + " zählt " +
                           kindText(result.superQueens) + ", Datei " + cli::quoted(first.file) +
                           " " + kindText(first.superQueens));
        if (result.parts != first.parts)
            throw SumError("Datei " + cli::quoted(result.file) + " ist ein Teil von " +
                           std::to_string(result.parts) + ", Datei " + cli::quoted(first.file) +
                           " einer von " + std::to_string(first.parts));
        const auto [it, added] = byPart.emplace(result.part, &result);
        if (!added)
            throw SumError("Teil " + std::to_string(result.part) + "/" +
                           std::to_string(result.parts) + " kommt doppelt vor: in " +
                           cli::quoted(it->second->file) + " und " + cli::quoted(result.file));
        sum.total += result.total;
        sum.unique += result.unique;
        sum.seconds += result.seconds;
    }
    if (static_cast<int>(byPart.size()) != first.parts) {
        // Names the first few missing parts; M may be large.
        std::string missing;
        int named = 0;
        for (int k = 1; k <= first.parts && named < 5; ++k) {
            if (byPart.count(k) != 0) continue;
            missing +=
                (named++ > 0 ? ", " : "") + std::to_string(k) + "/" + std::to_string(first.parts);
        }
        const int count = first.parts - static_cast<int>(byPart.size());
        if (count > named) missing += " und " + std::to_string(count - named) + " weitere";
        throw SumError("es fehlen Teile: " + missing);
    }

    std::string out;
    if (options.json) {
        out = cli::jsonLine({{"n", sum.n},
                             {"super", sum.superQueens},
                             {"total", qint64(sum.total)},
                             {"unique", qint64(sum.unique)},
                             {"seconds", cli::jsonSeconds(sum.seconds)},
                             {"parts", sum.parts}});
    } else {
        out = "Belegungen: " + std::to_string(sum.total) + '\n' +
              "Wesentlich verschiedene: " + std::to_string(sum.unique) + '\n' +
              "Teile: " + std::to_string(sum.parts) + '\n' +
              "Sekunden (Summe der Teile): " + cli::secondsText(sum.seconds) + '\n';
    }
    return cli::writeOutput(out);
}

} // namespace

int runCountCommand(const std::vector<std::string>& args) {
    cli::Arguments arguments(
        args, {{"super"}, {"json"}, {"threads", 1}, {"part", 1}, {"checkpoint", 1}, {"sum"}});
    if (arguments.helpWanted()) return cli::writeOutput(Usage);
    CountOptions options;
    try {
        options = parseOptions(arguments);
    } catch (const cli::ArgumentError& error) {
        return cli::reportArgumentError(error, "count");
    }
    if (options.sum) {
        try {
            return runSum(options);
        } catch (const SumError& error) {
            cli::printError(error.what());
            return cli::ExitBadArguments;
        }
    }
    return runCount(options);
}

const char* countUsage() {
    return Usage;
}
