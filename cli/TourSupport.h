// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/Arguments.h"
#include "cli/RunWatch.h"
#include "cli/Texts.h"
#include "knight/TourSearch.h"
#include "util/Ticks.h"
#include "util/WholeNumber.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the commands tour and render share: the start square, the time budget and a search that
// Ctrl+C ends, with its progress line.
namespace cli {

// A start value converted as the window converts the text of a start field, then clamped to the
// board.
inline int startValue(const std::string& text, std::string_view what, int side) {
    const std::optional<int32_t> value = ::parseWholeNumber(text);
    if (!value)
        throw ArgumentError(
            fill(translate("cli", "%1 %2 ist keine gültige ganze Zahl"), {what, quoted(text)}));
    return knight::clampStart(*value, side);
}

// The time budget of the last --budget MS (0 and up), or budget without one; a bad value is kept
// in arguments.
inline uint32_t readBudget(Arguments& arguments, uint32_t budget) {
    for (const Arguments::Value& value : arguments.values("budget"))
        arguments.check(value.index, [&] {
            budget = static_cast<uint32_t>(
                wholeNumberArgumentIn(value.text, translate("cli", "Zeitbudget"), 0,
                                      std::numeric_limits<int32_t>::max()));
        });
    return budget;
}

// The hooks of a search without drawing, under an InterruptWatch. The heuristic search asks
// nothing but the clock: after Ctrl+C it reads its budget as spent, so a long --budget ends as
// promptly as the exhaustive search, which reads stopRequested().
class InterruptibleTourHooks : public knight::TourHooks {
public:
    explicit InterruptibleTourHooks(const knight::TourRun& run) : m_run(run) {}

    uint32_t ticks() override {
        if (InterruptWatch::interrupted()) return m_run.searchTick + m_run.timeBudget;
        return monotonicMs();
    }
    bool stopRequested() override { return InterruptWatch::interrupted(); }

protected:
    const knight::TourRun& m_run;
};

// The window's run without drawing: records the statistics points and shows progress on a
// terminal, for tour and render tour alike.
class ProgressTourHooks : public InterruptibleTourHooks {
public:
    ProgressTourHooks(const knight::TourRun& run, const Stopwatch& stopwatch)
        : InterruptibleTourHooks(run), m_stopwatch(stopwatch) {}

    void processMessages() override {
        // Reading the clock at every return from a deeper square would cost as much as the
        // search itself, so the line is looked at only every few thousand returns.
        if (m_line.active() && (++m_yields & 0xFFF) == 0 && m_line.due()) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.1f", m_stopwatch.seconds());
            m_line.update(
                fill(translate("cli", "tour %1x%2: Schritte: %3, Tiefe: %4, %5 s"),
                     {std::to_string(m_run.tourCols), std::to_string(m_run.tourRows),
                      std::to_string(m_run.steps), std::to_string(m_run.depth), seconds}));
        }
    }
    void drawStats(const knight::TourRun& run) override {
        m_stats.emplace_back(run.steps, run.depth);
    }

    const std::vector<std::pair<int64_t, int32_t>>& stats() const { return m_stats; }
    void clearLine() { m_line.clear(); }

private:
    const Stopwatch& m_stopwatch;
    std::vector<std::pair<int64_t, int32_t>> m_stats;
    ProgressLine m_line;
    uint32_t m_yields = 0;
};

} // namespace cli
