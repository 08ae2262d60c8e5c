// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ToursReport.h"

#include "cli/MemoryCheck.h"
#include "cli/Output.h"
#include "cli/Texts.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>

namespace cli {

using counting::tours::TourKind;

// The progress line on a terminal: the square being taken and the share of its states done,
// the states, the memory and the time gone.
void showToursProgress(ProgressLine& line, const std::string& count,
                       const counting::tours::TourProgress& progress, double seconds) {
    if (!line.due()) return;
    const std::string gone = durationText(seconds);
    const std::string memory = sizeText(progress.bytes);
    if (progress.preparing) {
        line.update(
            fill(translate("cli", "%1: Vorbereitung, %2, %3 vergangen"), {count, memory, gone}));
        return;
    }
    char percent[16];
    const double share = progress.states == 0 ? 0.0
                                              : static_cast<double>(progress.statesDone) /
                                                    static_cast<double>(progress.states);
    std::snprintf(percent, sizeof percent, "%.0f", std::min(share, 1.0) * 100.0);
    line.update(fill(translate("cli", "%1: Feld %2 von %3 (%4 %), %5 Zustände, %6, %7 vergangen"),
                     {count, std::to_string(progress.square + 1), std::to_string(progress.squares),
                      percent, std::to_string(progress.states), memory, gone}));
}

namespace {

// The count as JSON gives it: a number where a double holds it exactly, else its digits.
QJsonValue countJson(counting::tours::Wide count) {
    if (count <= (counting::tours::Wide(1) << 53)) return qint64(count);
    return QString::fromStdString(counting::tours::decimalText(count));
}

} // namespace

std::string toursResultText(const ToursOptions& options,
                            const counting::tours::TourOutcome& outcome, double seconds,
                            int threads) {
    const std::string count = counting::tours::decimalText(outcome.count);
    if (options.json) {
        static constexpr const char* Kinds[] = {"paths", "closed", "from"};
        QJsonObject json{{"cols", options.cols},
                         {"rows", options.rows},
                         {"kind", options.directed ? "directed" : Kinds[int(options.kind)]},
                         {"count", countJson(outcome.count)},
                         {"seconds", jsonSeconds(seconds)},
                         {"threads", threads},
                         {"states", qint64(outcome.peakStates)},
                         {"memory", qint64(outcome.peakBytes)}};
        if (options.kind == TourKind::FromSquare)
            json.insert("from", QJsonArray{options.fromCol, options.fromRow});
        return jsonLine(json);
    }
    std::string out;
    if (options.kind == TourKind::Cycles)
        out = fill(translate("cli", "Geschlossene Rösselsprünge: %1\n"), {count});
    else if (options.kind == TourKind::FromSquare)
        out = fill(translate("cli", "Rösselsprünge ab Spalte %1, Zeile %2: %3\n"),
                   {std::to_string(options.fromCol), std::to_string(options.fromRow), count});
    else if (options.directed)
        out = fill(translate("cli", "Offene Rösselsprünge in beiden Richtungen: %1\n"), {count});
    else
        out = fill(translate("cli", "Offene Rösselsprünge: %1\n"), {count});
    return out + fill(translate("cli", "Sekunden: %1\n"), {secondsText(seconds)});
}

// Why a count ended without a result, said on stderr; its exit status.
int reportToursEnd(const ToursOptions& options, const counting::tours::TourOutcome& outcome,
                   uint64_t budget) {
    switch (outcome.end) {
    case counting::tours::TourEnd::Stopped:
        return reportInterrupted();
    case counting::tours::TourEnd::TooLarge:
        printError(fill(translate("cli", "Die Zahl der Rösselsprünge von %1 passt "
                                         "nicht in 128 Bit; es gibt kein Ergebnis"),
                        {toursCountName(options)}));
        return ExitBadArguments;
    case counting::tours::TourEnd::OutOfMemory:
        printError(fill(translate("cli", "%1 brauchte mehr als die %2 "
                                         "Arbeitsspeicher, die es nehmen darf, und "
                                         "endet ohne Ergebnis"),
                        {toursCountName(options), sizeText(budget)}));
        return ExitBadArguments;
    case counting::tours::TourEnd::Counted:
        break;
    }
    return ExitOk;
}

int reportToursNoMemory(const std::string& count, int threads) {
    printError(fill(translate("cli",
                              "%1 bekam nicht genug Speicher (mit %n "
                              "Threads) und endet ohne Ergebnis",
                              nullptr, threads),
                    {count}));
    return ExitBadArguments;
}

} // namespace cli
