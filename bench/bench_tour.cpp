// SPDX-License-Identifier: GPL-3.0-or-later
#include "TourBenchCase.h"
#include "knight/TourSearch.h"
#include "util/Ticks.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The search alone: the real tick counter, nothing drawn, no events.
class QuietHooks : public knight::TourHooks {
public:
    uint32_t ticks() override { return monotonicMs(); }
};

// Runs the search of one case per iteration and reports the squares entered per second.
void runCase(benchmark::State& state, const TourBenchCase& benchCase, bool gapSearch) {
    const auto run = std::make_unique<knight::TourRun>();
    QuietHooks hooks;
    uint64_t entered = 0;
    bool found = false;
    for (auto _ : state) {
        knight::prepareRun(*run, benchCase.cols, benchCase.rows,
                           knight::TourPos(benchCase.startCol, benchCase.startRow), monotonicMs());
        knight::searchTour(*run, gapSearch, hooks);
        entered += run->entered;
        found = run->found;
    }
    state.counters["squares/s"] = benchmark::Counter(double(entered), benchmark::Counter::kIsRate);
    state.counters["squares"] =
        benchmark::Counter(double(entered), benchmark::Counter::kAvgIterations);
    state.counters["found"] = found ? 1 : 0;
}

void BM_HeuristicUntilBudget(benchmark::State& state) {
    runCase(state, HeuristicBudgetCase, false);
}
BENCHMARK(BM_HeuristicUntilBudget)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GapSearchReference(benchmark::State& state) {
    runCase(state, GapReferenceCase, true);
}
BENCHMARK(BM_GapSearchReference)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
