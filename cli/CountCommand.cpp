// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "queens/Counter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <stdexcept>
#include <thread>

#include <unistd.h>

namespace {

constexpr const char* Usage =
    "Aufruf: acht-damen-cli count N [--super] [--threads T] [--part K/M] [--json]\n"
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
    "  --json       ein JSON-Objekt ausgeben: n, super, total (alle Belegungen), unique\n"
    "               (wesentlich verschiedene), seconds, threads, part ([K, M]); der Anteil\n"
    "               eines Teils an den wesentlich verschiedenen kann auf Achtel enden, dann\n"
    "               steht deren Zahl in uniqueEighths (Text: \"12345 3/8\")\n"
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
    // An option that only a count takes, not --sum.
    const bool countOption =
        arguments.isSet("super") || arguments.isSet("threads") || arguments.isSet("part");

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
    // More parts than tasks would leave parts with nothing to count: a job array wasted.
    if (!options.sum && options.parts > 1) {
        const size_t tasks = queens::CountTasks(options.n, options.superQueens).size();
        if (static_cast<size_t>(options.parts) > tasks)
            arguments.fail(arguments.firstIndex("part"),
                           cli::ArgumentError("Teil " + cli::quoted(std::to_string(options.part) +
                                                                    "/" + std::to_string(options.parts)) +
                                              ": count " + std::to_string(options.n) +
                                              (options.superQueens ? " --super" : "") + " hat nur " +
                                              std::to_string(tasks) +
                                              " Aufgaben, M darf höchstens " +
                                              std::to_string(tasks) + " sein"));
        arguments.throwFirstError();
    }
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
void showProgress(cli::ProgressLine& line, int n, size_t done, size_t tasks, double seconds) {
    if (!line.due()) return;
    constexpr int Width = 24;
    const double share = tasks == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(tasks);
    std::string bar(static_cast<size_t>(share * Width), '#');
    bar.resize(Width, '.');
    const std::string left = done > 0 ? "noch etwa " + durationText(seconds * (1.0 - share) / share)
                                      : std::string("Restzeit noch unbekannt");
    char text[160];
    std::snprintf(text, sizeof text, "count %d [%s] %3.0f %%, %s vergangen, %s", n, bar.c_str(),
                  share * 100.0, durationText(seconds).c_str(), left.c_str());
    line.update(text);
}

// Gigabytes with one decimal, as the German texts write them.
std::string gigabytesText(uint64_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(bytes) / 1e9);
    std::string result = text;
    std::replace(result.begin(), result.end(), '.', ',');
    return result + " GB";
}

int runCount(const CountOptions& options) {
    const int threads = options.threads > 0
                            ? options.threads
                            : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // A count that does not fit in memory is refused before it starts, not ended by the system
    // hours later.
    const uint64_t needed = queens::CountMemoryBytes(options.n, options.superQueens, threads);
    const uint64_t physical = static_cast<uint64_t>(sysconf(_SC_PHYS_PAGES)) *
                              static_cast<uint64_t>(sysconf(_SC_PAGE_SIZE));
    if (needed > physical / 10 * 9) {
        cli::printError("count " + std::to_string(options.n) + " braucht etwa " +
                        gigabytesText(needed) + " Arbeitsspeicher, dieser Rechner hat " +
                        gigabytesText(physical));
        return cli::ExitBadArguments;
    }
    const cli::InterruptWatch interruptWatch;
    cli::ProgressLine line;
    const cli::Stopwatch stopwatch;
    const queens::CountOutcome outcome = queens::CountPlacements(
        {options.n, options.superQueens, threads, options.part, options.parts},
        [&](size_t done, size_t tasks) {
            showProgress(line, options.n, done, tasks, stopwatch.seconds());
            return cli::InterruptWatch::interrupted();
        });
    const double seconds = stopwatch.seconds();
    line.clear();
    if (outcome.stopped || interruptWatch.interrupted()) return cli::reportInterrupted();

    // A part's share of the essentially different placements may end in eighths; the parts of a
    // count add up to a whole number.
    const int64_t eighths = outcome.tally.uniqueEighths;
    std::string out;
    if (options.json) {
        QJsonObject json{{"n", options.n},
                         {"super", options.superQueens},
                         {"total", qint64(outcome.tally.total)},
                         {"unique", qint64(outcome.tally.unique)},
                         {"seconds", cli::jsonSeconds(seconds)},
                         {"threads", threads},
                         {"part", QJsonArray{options.part, options.parts}}};
        if (eighths != 0) json.insert("uniqueEighths", qint64(eighths));
        out = cli::jsonLine(json);
    } else {
        out = "Belegungen: " + std::to_string(outcome.tally.total) + '\n' +
              "Wesentlich verschiedene: " + std::to_string(outcome.tally.unique) +
              (eighths != 0 ? " " + std::to_string(eighths) + "/8" : std::string()) + '\n';
        if (options.parts > 1)
            out += "Teil: " + std::to_string(options.part) + " von " +
                   std::to_string(options.parts) + '\n';
        out += "Sekunden: " + cli::secondsText(seconds) + '\n';
    }
    return cli::writeOutput(out);
}

// One part's result as --json wrote it.
struct PartResult {
    std::string file;
    int n = 0;
    bool superQueens = false;
    int64_t total = 0;
    int64_t unique = 0;
    int64_t uniqueEighths = 0;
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
                       (!json.contains("uniqueEighths") ||
                        whole(json.value("uniqueEighths"), 1, 7)) &&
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
    result.uniqueEighths = json.value("uniqueEighths").toInteger(0);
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
    sum.total = sum.unique = sum.uniqueEighths = 0;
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
        sum.uniqueEighths += result.uniqueEighths;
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
    sum.unique += sum.uniqueEighths / 8;
    if (sum.uniqueEighths % 8 != 0)
        throw SumError("die Teile ergeben keine ganze Zahl wesentlich verschiedener Belegungen: "
                       "sie stammen nicht aus derselben Zählung");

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
    cli::Arguments arguments(args, {{"super"}, {"json"}, {"threads", 1}, {"part", 1}, {"sum"}});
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
