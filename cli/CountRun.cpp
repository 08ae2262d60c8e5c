// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountRun.h"

#include "cli/Checkpoint.h"
#include "cli/CheckpointLock.h"
#include "cli/Checksum.h"
#include "cli/CountedTask.h"
#include "cli/Output.h"
#include "cli/RunWatch.h"
#include "cli/Texts.h"
#include "counting/Counter.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

namespace cli {
namespace {

// The progress bar on a terminal: share of the part's tasks done, time gone and time left.
// resumed: the tasks counted by earlier runs, which the estimate of the time left leaves out.
void showProgress(ProgressLine& line, int n, size_t done, size_t tasks, size_t resumed,
                  double seconds) {
    if (!line.due()) return;
    constexpr int width = 24;
    const double share = tasks == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(tasks);
    std::string bar(static_cast<size_t>(share * width), '#');
    bar.resize(width, '.');
    const double runDone = static_cast<double>(done - resumed);
    const std::string left =
        done > resumed ? fill(translate("cli", "noch etwa %1"),
                              {durationText(seconds * static_cast<double>(tasks - done) / runDone)})
                       : translate("cli", "Restzeit noch unbekannt");
    char percent[16];
    std::snprintf(percent, sizeof percent, "%3.0f", share * 100.0);
    line.update(fill(translate("cli", "count %1 [%2] %3 %, %4 vergangen, %5"),
                     {std::to_string(n), bar, percent, durationText(seconds), left}));
}

// How often a running count saves its checkpoint.
constexpr double CheckpointSeconds = 60;

// The checkpoint that the count continues from, or a new one that is written at once: that
// shows that the file can be written before any work is at stake. Returns the exit status
// after a message when the file is no checkpoint of this count, another count holds its lock or
// it cannot be written.
std::optional<int> openCheckpoint(const CountOptions& options,
                                  std::optional<CountCheckpoint>& checkpoint,
                                  std::optional<CheckpointLock>& lock) {
    const CountCheckpoint wanted =
        emptyCheckpoint(options.n, options.superQueens, options.part, options.parts);
    try {
        // Read before the lock too, so that no lock is made beside what is no checkpoint of this
        // count; then again under the lock, as the last count on it left it.
        checkpoint = readCheckpoint(options.checkpoint);
        if (checkpoint) checkSameCount(*checkpoint, wanted, options.checkpoint);
        lock.emplace(options.checkpoint);
        checkpoint = readCheckpoint(options.checkpoint);
        if (checkpoint) checkSameCount(*checkpoint, wanted, options.checkpoint);
    } catch (const CheckpointNotWritable& error) {
        printError(error.what());
        return ExitWriteFailed;
    } catch (const CheckpointError& error) {
        printError(error.what());
        return ExitBadArguments;
    }
    if (!checkpoint) checkpoint = wanted;
    try {
        writeCheckpoint(options.checkpoint, *checkpoint);
    } catch (const CheckpointError& error) {
        printError(error.what());
        return ExitWriteFailed;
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
                         {"seconds", jsonSeconds(seconds)},
                         {"threads", threads},
                         {"part", QJsonArray{options.part, options.parts}}};
        if (eighths != 0) json.insert("uniqueEighths", qint64(eighths));
        return jsonLineWithChecksum(json);
    }
    const std::string unique = eighths != 0
                                   ? fill(translate("cli", "%1 %2/8"),
                                          {std::to_string(tally.unique), std::to_string(eighths)})
                                   : std::to_string(tally.unique);
    std::string out = fill(translate("cli", "Belegungen: %1\nWesentlich verschiedene: %2\n"),
                           {std::to_string(tally.total), unique});
    if (options.parts > 1)
        out += fill(translate("cli", "Teil: %1 von %2\n"),
                    {std::to_string(options.part), std::to_string(options.parts)});
    out += fill(translate("cli", "Sekunden: %1\n"), {secondsText(seconds)});
    return out;
}

// One run of a count under the signal watch, with its progress line: it counts the tasks of the
// part that are not counted yet, adds each finished one to the checkpoint (if any) and saves
// that at least once a minute, until the count is done, stopped by a signal or out of memory.
class CountRun {
public:
    CountRun(const CountOptions& options, int threads, std::optional<CountCheckpoint> checkpoint)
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
    std::optional<CountCheckpoint> m_checkpoint;
    const double m_secondsBefore; // of the runs before, from the checkpoint
    const size_t m_resumed;       // the tasks counted by the runs before
    std::optional<InterruptWatch> m_interruptWatch{std::in_place};
    ProgressLine m_line;
    const Stopwatch m_stopwatch;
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
        if (!addToTally(m_checkpoint->tally, tally)) {
            m_overflowed = true;
            return;
        }
        m_checkpoint->counted[index] = true;
        taskCounted(++m_countedNow);
    };
    return resume;
}

// False, after a message, when the checkpoint could not be written.
bool CountRun::save() {
    m_checkpoint->seconds = m_secondsBefore + m_stopwatch.seconds();
    try {
        writeCheckpoint(m_options.checkpoint, *m_checkpoint);
        return true;
    } catch (const CheckpointError& error) {
        m_line.clear();
        printError(error.what());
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
                return m_overflowed || InterruptWatch::interrupted();
            },
            resume());
    } catch (const std::exception&) { // std::bad_alloc, or std::system_error for a thread
        m_line.clear();
        if (m_checkpoint && !m_overflowed) save();
        printError(fill(translate("cli",
                                  "count %1 bekam nicht genug Speicher (mit %n "
                                  "Threads) und endet ohne Ergebnis",
                                  nullptr, m_threads),
                        {std::to_string(m_options.n)}));
        return ExitBadArguments;
    }
    m_seconds = m_stopwatch.seconds();
    m_line.clear();
    if (m_overflowed) {
        // The checkpoint stays as this run found it.
        printError(fill(
            translate("cli", "Die Summe im Prüfpunkt %1 passt nicht in 64 Bit (mehr als %2 "
                             "Belegungen hat keine Zählung); er bleibt, wie er war"),
            {quoted(m_options.checkpoint), std::to_string(std::numeric_limits<int64_t>::max())}));
        return ExitBadArguments;
    }
    return std::nullopt;
}

int CountRun::reportInterrupted(bool saved) {
    if (m_checkpoint && saved)
        printError(
            fill(translate("cli", "Prüfpunkt %1: %2 von %3 Aufgaben gezählt; derselbe Befehl "
                                  "zählt dort weiter"),
                 {quoted(m_options.checkpoint), std::to_string(m_checkpoint->countedTasks()),
                  std::to_string(m_outcome.tasks)}));
    return cli::reportInterrupted();
}

int CountRun::finish() {
    // Complete, the same command prints the result at once.
    const bool saved = !m_checkpoint || save();
    const bool interrupted = m_outcome.stopped || InterruptWatch::interrupted();
    m_interruptWatch.reset();
    if (interrupted) return reportInterrupted(saved);
    const int written = writeOutput(
        m_checkpoint ? resultText(m_options, m_checkpoint->tally, m_checkpoint->seconds, m_threads)
                     : resultText(m_options, m_outcome.tally, m_seconds, m_threads));
    // The result is right, but the checkpoint that was asked for is not on the disk.
    return written == ExitOk && !saved ? ExitWriteFailed : written;
}

} // namespace

int runCount(const CountOptions& options, int threads) {
    std::optional<CountCheckpoint> checkpoint;
    std::optional<CheckpointLock> lock; // held until the run's last save
    if (!options.checkpoint.empty())
        if (const std::optional<int> failed = openCheckpoint(options, checkpoint, lock))
            return *failed;
    CountRun run(options, threads, std::move(checkpoint));
    if (const std::optional<int> failed = run.count()) return *failed;
    return run.finish();
}

} // namespace cli
