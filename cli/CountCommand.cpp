// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Arguments.h"
#include "cli/Checkpoint.h"
#include "cli/CheckpointLock.h"
#include "cli/Checksum.h"
#include "cli/Commands.h"
#include "cli/CountedTask.h"
#include "cli/MemoryCheck.h"
#include "cli/MemorySize.h"
#include "cli/Output.h"
#include "cli/PartFile.h"
#include "cli/PartInput.h"
#include "cli/RunWatch.h"
#include "cli/Texts.h"
#include "counting/Counter.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include <unistd.h>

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

constexpr int MaxThreads = 1024;

struct CountOptions {
    int n = 0;
    bool superQueens = false;
    int threads = 0; // 0: one per core
    int part = 1;
    int parts = 1;
    bool json = false;
    bool sum = false;
    bool plan = false; // only tell the fewest parts that fit
    uint64_t memory = 0;    // bytes; 0: what the process may use
    std::string checkpoint; // empty: none
    std::vector<std::string> files;
};

// "K/M" with 1 <= K <= M.
void parsePart(const std::string& text, CountOptions& options) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos)
        throw cli::ArgumentError(cli::fill(cli::translate("cli", "Teil %1 hat nicht die Form K/M"),
                                           {cli::quoted(text)}));
    const int32_t part =
        cli::wholeNumberArgument(text.substr(0, slash), cli::translate("cli", "Teil K"));
    const int32_t parts =
        cli::wholeNumberArgument(text.substr(slash + 1), cli::translate("cli", "Teilanzahl M"));
    if (parts < 1)
        throw cli::ArgumentError(cli::fill(
            cli::translate("cli", "Teil %1: M muss mindestens 1 sein"), {cli::quoted(text)}));
    if (part < 1 || part > parts)
        throw cli::ArgumentError(
            cli::fill(cli::translate("cli", "Teil %1: K muss zwischen 1 und %2 liegen"),
                      {cli::quoted(text), std::to_string(parts)}));
    options.part = part;
    options.parts = parts;
}

CountOptions parseOptions(cli::Arguments& arguments) {
    CountOptions options;
    options.superQueens = arguments.isSet("super");
    options.json = arguments.isSet("json");
    options.sum = arguments.isSet("sum");
    options.plan = arguments.isSet("plan");
    for (const cli::Arguments::Value& threads : arguments.values("threads"))
        arguments.check(threads.index, [&] {
            options.threads = cli::wholeNumberArgumentIn(
                threads.text, cli::translate("cli", "Threadanzahl"), 1, MaxThreads);
        });
    for (const cli::Arguments::Value& part : arguments.values("part"))
        arguments.check(part.index, [&] { parsePart(part.text, options); });
    for (const cli::Arguments::Value& memory : arguments.values("memory"))
        arguments.check(memory.index,
                        [&] { options.memory = cli::memorySizeArgument(memory.text); });
    for (const cli::Arguments::Value& checkpoint : arguments.values("checkpoint"))
        arguments.check(checkpoint.index, [&] {
            if (checkpoint.text.empty())
                throw cli::ArgumentError(
                    cli::translate("cli", "'--checkpoint' braucht einen Dateinamen"));
            options.checkpoint = checkpoint.text;
        });
    // An option that only a count takes, not --sum.
    const bool countOption = arguments.isSet("super") || arguments.isSet("threads") ||
                             arguments.isSet("part") || arguments.isSet("checkpoint") ||
                             arguments.isSet("memory") || arguments.isSet("plan");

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
            options.n =
                cli::wholeNumberArgumentIn(sizes[0].text, cli::translate("cli", "Brettgröße"),
                                           counting::MinCountSize, counting::MaxCountSize);
        });
    if (sizes.size() >= 2)
        arguments.fail(sizes[1].index, cli::ArgumentError(cli::fill(
                                           cli::translate("cli", "überzähliges Argument %1"),
                                           {cli::quoted(sizes[1].text)})));
    if (options.sum && (!sizes.empty() || countOption))
        arguments.fail(arguments.end(),
                       cli::ArgumentError(cli::translate(
                           "cli", "'--sum' nimmt nur Dateien und '--json', kein N und "
                                  "keine Option des Zählens")));
    else if (options.sum && options.files.empty())
        arguments.fail(arguments.end(), cli::ArgumentError(cli::translate(
                                            "cli", "'--sum' braucht mindestens eine Datei")));
    else if (!options.sum && sizes.empty())
        arguments.fail(arguments.end(),
                       cli::ArgumentError(cli::translate("cli", "Brettgröße N fehlt")));
    else if (options.plan && (arguments.isSet("part") || arguments.isSet("checkpoint")))
        arguments.fail(arguments.firstIndex("plan"),
                       cli::ArgumentError(cli::translate(
                           "cli", "'--plan' zählt nichts und nimmt weder '--part' noch "
                                  "'--checkpoint'")));
    arguments.throwFirstError();
    // More parts than tasks would leave parts with nothing to count: a job array wasted.
    if (!options.sum && options.parts > 1) {
        const size_t tasks = counting::countTasks(options.n, options.superQueens).size();
        if (static_cast<size_t>(options.parts) > tasks)
            arguments.fail(arguments.firstIndex("part"),
                           cli::ArgumentError(cli::fill(
                               cli::translate("cli", "Teil %1: count %2 hat nur %3 Aufgaben, M "
                                                     "darf höchstens %3 sein"),
                               {cli::quoted(std::to_string(options.part) + "/" +
                                            std::to_string(options.parts)),
                                std::to_string(options.n) + (options.superQueens ? " --super" : ""),
                                std::to_string(tasks)})));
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
        std::snprintf(text, sizeof text, "%.0f", seconds / 86400);
    if (seconds >= 2 * 86400) return cli::fill(cli::translate("cli", "%1 Tage"), {text});
    return text;
}

// The progress bar on a terminal: share of the part's tasks done, time gone and time left.
// resumed: the tasks counted by earlier runs, which the estimate of the time left leaves out.
void showProgress(cli::ProgressLine& line, int n, size_t done, size_t tasks, size_t resumed,
                  double seconds) {
    if (!line.due()) return;
    constexpr int width = 24;
    const double share = tasks == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(tasks);
    std::string bar(static_cast<size_t>(share * width), '#');
    bar.resize(width, '.');
    const double runDone = static_cast<double>(done - resumed);
    const std::string left =
        done > resumed
            ? cli::fill(cli::translate("cli", "noch etwa %1"),
                        {durationText(seconds * static_cast<double>(tasks - done) / runDone)})
            : cli::translate("cli", "Restzeit noch unbekannt");
    char percent[16];
    std::snprintf(percent, sizeof percent, "%3.0f", share * 100.0);
    line.update(cli::fill(cli::translate("cli", "count %1 [%2] %3 %, %4 vergangen, %5"),
                          {std::to_string(n), bar, percent, durationText(seconds), left}));
}

// True when the count fits in the memory it may take; otherwise says so (cli/MemoryCheck.h).
bool fitsInMemory(const CountOptions& options, int threads) {
    return cli::fitsInMemory(
        {options.n, options.superQueens, threads, options.part, options.parts}, options.memory);
}

// How often a running count saves its checkpoint.
constexpr double CheckpointSeconds = 60;

// The application object of a count: the reasons a checkpoint cannot be written come from the
// file code the window shares, which speaks through the application's translator.
std::unique_ptr<QCoreApplication> startTranslatedApplication() {
    static int argc = 1;
    static char name[] = "acht-damen-cli";
    static char* argv[] = {name, nullptr};
    auto application = std::make_unique<QCoreApplication>(argc, argv);
    cli::installTranslations();
    return application;
}

// By default one thread per core this process may run on: a cluster job or `taskset` gets the
// cores it was given, not every core of the machine.
int threadCount(const CountOptions& options) {
    return options.threads > 0 ? options.threads : std::max(1, QThread::idealThreadCount());
}

// The checkpoint that the count continues from, or a new one that is written at once: that
// shows that the file can be written before any work is at stake. Returns the exit status
// after a message when the file is no checkpoint of this count, another count holds its lock or
// it cannot be written.
std::optional<int> openCheckpoint(const CountOptions& options,
                                  std::optional<cli::CountCheckpoint>& checkpoint,
                                  std::optional<cli::CheckpointLock>& lock) {
    const cli::CountCheckpoint wanted =
        cli::emptyCheckpoint(options.n, options.superQueens, options.part, options.parts);
    try {
        // Read before the lock too, so that no lock is made beside what is no checkpoint of this
        // count; then again under the lock, as the last count on it left it.
        checkpoint = cli::readCheckpoint(options.checkpoint);
        if (checkpoint) cli::checkSameCount(*checkpoint, wanted, options.checkpoint);
        lock.emplace(options.checkpoint);
        checkpoint = cli::readCheckpoint(options.checkpoint);
        if (checkpoint) cli::checkSameCount(*checkpoint, wanted, options.checkpoint);
    } catch (const cli::CheckpointNotWritable& error) {
        cli::printError(error.what());
        return cli::ExitWriteFailed;
    } catch (const cli::CheckpointError& error) {
        cli::printError(error.what());
        return cli::ExitBadArguments;
    }
    if (!checkpoint) checkpoint = wanted;
    try {
        cli::writeCheckpoint(options.checkpoint, *checkpoint);
    } catch (const cli::CheckpointError& error) {
        cli::printError(error.what());
        return cli::ExitWriteFailed;
    }
    return std::nullopt;
}

// The result as the tool prints it, as text or JSON. A part's share of the essentially different
// placements may end in eighths; the parts of a count add up to a whole number.
std::string resultText(const CountOptions& options, const counting::CountTally& tally,
                       double seconds, int threads) {
    const int64_t eighths = tally.uniqueEighths;
    if (options.json) {
        QJsonObject json{{"n", options.n},
                         {"super", options.superQueens},
                         {"total", qint64(tally.total)},
                         {"unique", qint64(tally.unique)},
                         {"seconds", cli::jsonSeconds(seconds)},
                         {"threads", threads},
                         {"part", QJsonArray{options.part, options.parts}}};
        if (eighths != 0) json.insert("uniqueEighths", qint64(eighths));
        return cli::jsonLineWithChecksum(json);
    }
    const std::string unique =
        eighths != 0 ? cli::fill(cli::translate("cli", "%1 %2/8"),
                                 {std::to_string(tally.unique), std::to_string(eighths)})
                     : std::to_string(tally.unique);
    std::string out =
        cli::fill(cli::translate("cli", "Belegungen: %1\nWesentlich verschiedene: %2\n"),
                  {std::to_string(tally.total), unique});
    if (options.parts > 1)
        out += cli::fill(cli::translate("cli", "Teil: %1 von %2\n"),
                         {std::to_string(options.part), std::to_string(options.parts)});
    out += cli::fill(cli::translate("cli", "Sekunden: %1\n"), {cli::secondsText(seconds)});
    return out;
}

// One run of a count under the signal watch, with its progress line: it counts the tasks of the
// part that are not counted yet, adds each finished one to the checkpoint (if any) and saves
// that at least once a minute, until the count is done, stopped by a signal or out of memory.
class CountRun {
public:
    CountRun(const CountOptions& options, int threads,
             std::optional<cli::CountCheckpoint> checkpoint)
        : m_options(options), m_threads(threads), m_checkpoint(std::move(checkpoint)),
          m_secondsBefore(m_checkpoint ? m_checkpoint->seconds : 0),
          m_resumed(m_checkpoint ? m_checkpoint->countedTasks() : 0) {}

    // Counts; returns the exit status, after a message, when the run ends without a result and
    // without anything more to save.
    std::optional<int> count();
    // Saves the checkpoint however the count ended, then says that it was stopped or writes the
    // result (outside the watch: writing the result must stay interruptible); returns the status.
    int finish();

private:
    counting::CountResume resume();
    bool save();
    int reportInterrupted(bool saved);

    const CountOptions& m_options;
    const int m_threads;
    std::optional<cli::CountCheckpoint> m_checkpoint;
    const double m_secondsBefore; // of the runs before, from the checkpoint
    const size_t m_resumed;       // the tasks counted by the runs before
    std::optional<cli::InterruptWatch> m_interruptWatch{std::in_place};
    cli::ProgressLine m_line;
    const cli::Stopwatch m_stopwatch;
    double m_lastSaved = 0;
    size_t m_countedNow = 0;
    // A tally that no longer fits 64 bits stops the count: a wrapped total would look exact.
    bool m_overflowed = false;
    counting::CountOutcome m_outcome;
    double m_seconds = 0; // of this run
};

// Each finished task goes into the checkpoint's tally and bit map.
counting::CountResume CountRun::resume() {
    counting::CountResume resume;
    if (!m_checkpoint) return resume;
    resume.counted = m_checkpoint->counted;
    resume.finished = [this](size_t index, const counting::CountTally& tally) {
        if (m_overflowed) return;
        if (!cli::addToTally(m_checkpoint->tally, tally)) {
            m_overflowed = true;
            return;
        }
        m_checkpoint->counted[index] = true;
        cli::taskCounted(++m_countedNow);
    };
    return resume;
}

// False, after a message, when the checkpoint could not be written.
bool CountRun::save() {
    m_checkpoint->seconds = m_secondsBefore + m_stopwatch.seconds();
    try {
        cli::writeCheckpoint(m_options.checkpoint, *m_checkpoint);
        return true;
    } catch (const cli::CheckpointError& error) {
        m_line.clear();
        cli::printError(error.what());
        return false;
    }
}

std::optional<int> CountRun::count() {
    // An allocation or a thread that fails anyway (the limits leave less than they said) ends
    // the count with a message, keeping what the checkpoint holds, instead of an abort.
    try {
        m_outcome = counting::countPlacements(
            {m_options.n, m_options.superQueens, m_threads, m_options.part, m_options.parts},
            [this](size_t done, size_t tasks) {
                showProgress(m_line, m_options.n, done, tasks, m_resumed, m_stopwatch.seconds());
                // A checkpoint that cannot be written is tried again a minute later; the count
                // goes on meanwhile.
                if (m_checkpoint && m_stopwatch.seconds() - m_lastSaved >= CheckpointSeconds) {
                    m_lastSaved = m_stopwatch.seconds();
                    save();
                }
                return m_overflowed || cli::InterruptWatch::interrupted();
            },
            resume());
    } catch (const std::exception&) { // std::bad_alloc, or std::system_error for a thread
        m_line.clear();
        if (m_checkpoint && !m_overflowed) save();
        cli::printError(cli::fill(cli::translate("cli",
                                                 "count %1 bekam nicht genug Speicher (mit %n "
                                                 "Threads) und endet ohne Ergebnis",
                                                 nullptr, m_threads),
                                  {std::to_string(m_options.n)}));
        return cli::ExitBadArguments;
    }
    m_seconds = m_stopwatch.seconds();
    m_line.clear();
    if (m_overflowed) {
        // The checkpoint stays as this run found it.
        cli::printError(cli::fill(
            cli::translate("cli", "Die Summe im Prüfpunkt %1 passt nicht in 64 Bit (mehr als %2 "
                                  "Belegungen hat keine Zählung); er bleibt, wie er war"),
            {cli::quoted(m_options.checkpoint),
             std::to_string(std::numeric_limits<int64_t>::max())}));
        return cli::ExitBadArguments;
    }
    return std::nullopt;
}

int CountRun::reportInterrupted(bool saved) {
    if (m_checkpoint && saved)
        cli::printError(cli::fill(
            cli::translate("cli", "Prüfpunkt %1: %2 von %3 Aufgaben gezählt; derselbe Befehl "
                                  "zählt dort weiter"),
            {cli::quoted(m_options.checkpoint), std::to_string(m_checkpoint->countedTasks()),
             std::to_string(m_outcome.tasks)}));
    return cli::reportInterrupted();
}

int CountRun::finish() {
    // Complete, the same command prints the result at once.
    const bool saved = !m_checkpoint || save();
    const bool interrupted = m_outcome.stopped || cli::InterruptWatch::interrupted();
    m_interruptWatch.reset();
    if (interrupted) return reportInterrupted(saved);
    const int written = cli::writeOutput(
        m_checkpoint ? resultText(m_options, m_checkpoint->tally, m_checkpoint->seconds, m_threads)
                     : resultText(m_options, m_outcome.tally, m_seconds, m_threads));
    // The result is right, but the checkpoint that was asked for is not on the disk.
    return written == cli::ExitOk && !saved ? cli::ExitWriteFailed : written;
}

// The fewest parts of which each fits in the memory the count may take, told and not counted.
int runPlan(const CountOptions& options, int threads) {
    const uint64_t budget = cli::memoryBudget({options.n, options.superQueens, threads, 1, 1},
                                              options.memory);
    const int parts = cli::fewestPartsTold(options.n, options.superQueens, threads, budget);
    if (parts == 0) {
        cli::printError(cli::fill(cli::translate("cli", "auch in Teilen passt count %1 nicht hinein"),
                                  {std::to_string(options.n)}));
        return cli::ExitBadArguments;
    }
    if (options.json)
        return cli::writeOutput(cli::jsonLine({{"n", options.n},
                                               {"super", options.superQueens},
                                               {"threads", threads},
                                               {"memory", qint64(std::min<uint64_t>(budget, INT64_MAX))},
                                               {"parts", parts}}));
    return cli::writeOutput(cli::fill(
        cli::translate("cli", "Teile: %1\nSpeicher je Teil: höchstens %2\n"),
        {std::to_string(parts), cli::sizeText(budget)}));
}

int runCount(const CountOptions& options) {
    const auto application = startTranslatedApplication();
    const int threads = threadCount(options);
    if (options.plan) return runPlan(options, threads);
    // A count that does not fit in the memory this process may use is refused before it starts,
    // not ended by the system hours later or by a failed allocation.
    if (!fitsInMemory(options, threads)) return cli::ExitBadArguments;
    std::optional<cli::CountCheckpoint> checkpoint;
    std::optional<cli::CheckpointLock> lock; // held until the run's last save
    if (!options.checkpoint.empty())
        if (const std::optional<int> failed = openCheckpoint(options, checkpoint, lock))
            return *failed;
    CountRun run(options, threads, std::move(checkpoint));
    if (const std::optional<int> failed = run.count()) return *failed;
    return run.finish();
}

int runSum(const CountOptions& options) {
    std::vector<cli::PartResult> results;
    for (const std::string& file : cli::listPartFiles(options.files))
        results.push_back(cli::readPartFile(file));
    const cli::PartSum sum = cli::sumParts(results);
    // Parts of a version before the checksum are still added: a cluster's parts stay usable.
    const std::string unchecked = cli::uncheckedPartsWarning(results);
    if (!unchecked.empty()) cli::printError(unchecked);

    std::string out;
    if (options.json) {
        out = cli::jsonLine({{"n", sum.n},
                             {"super", sum.superQueens},
                             {"total", qint64(sum.total)},
                             {"unique", qint64(sum.unique)},
                             {"seconds", cli::jsonSeconds(sum.seconds)},
                             {"parts", sum.parts}});
    } else {
        out = cli::fill(cli::translate("cli", "Belegungen: %1\nWesentlich verschiedene: %2\nTeile: "
                                              "%3\nSekunden (Summe der Teile): %4\n"),
                        {std::to_string(sum.total), std::to_string(sum.unique),
                         std::to_string(sum.parts), cli::secondsText(sum.seconds)});
    }
    return cli::writeOutput(out);
}

} // namespace

int runCountCommand(const std::vector<std::string>& args) {
    cli::Arguments arguments(
        args, {{"super"},
               {"json"},
               {"plan"},
               {"threads", 1},
               {"part", 1},
               {"checkpoint", 1},
               {"memory", 1},
               {"sum"}});
    if (arguments.helpWanted()) return cli::writeOutput(cli::translate("cli", Usage));
    CountOptions options;
    try {
        options = parseOptions(arguments);
    } catch (const cli::ArgumentError& error) {
        return cli::reportArgumentError(error, "count");
    }
    if (options.sum) {
        try {
            return runSum(options);
        } catch (const cli::SumError& error) {
            cli::printError(error.what());
            return cli::ExitBadArguments;
        }
    }
    return runCount(options);
}

std::string countUsage() {
    return cli::translate("cli", Usage);
}
