// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "cli/CliSupport.h"
#include "knight/TourSearch.h"
#include "util/Ticks.h"
#include "util/WholeNumber.h"

#include <optional>
#include <string>
#include <string_view>

// What the commands tour and render share: the start square and a search that Ctrl+C ends.
namespace cli {

// A start value converted as the window converts the text of a start field, then clamped to the
// board.
inline int startValue(const std::string& text, std::string_view what, int side) {
    const std::optional<int32_t> value = ParseWholeNumber(text);
    if (!value)
        throw ArgumentError(std::string(what) + " " + quoted(text) +
                            " ist keine gültige ganze Zahl");
    return knight::ClampStart(*value, side);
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

} // namespace cli
