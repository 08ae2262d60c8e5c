// SPDX-License-Identifier: GPL-3.0-or-later
#include "TourBenchCase.h"
#include "knight/PathCompletions.h"
#include "knight/TourSearch.h"
#include "util/Ticks.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// The search alone: the real tick counter, nothing drawn, no events.
class QuietHooks : public knight::TourHooks {
public:
    uint32_t ticks() override { return monotonicMs(); }
};

// Runs the search of one case per iteration and reports the squares entered per second.
void runCase(benchmark::State& state, const TourBenchCase& benchCase, bool gapSearch) {
    // One run object is allocated before the loop and reused, so the allocation is not part of the
    // measured time. prepareRun sets it up again for each search.
    const auto run = std::make_unique<knight::TourRun>();
    QuietHooks hooks;
    uint64_t entered = 0;
    bool found = false;
    for (auto _ : state) {
        knight::prepareRun(*run, benchCase.cols, benchCase.rows,
                           knight::TourPos(benchCase.startCol, benchCase.startRow), monotonicMs());
        knight::searchTour(*run, gapSearch, hooks);
        // The squares add up over all iterations, while found keeps only the last search's result.
        entered += run->entered;
        found = run->found;
    }
    // The sum becomes two figures: kIsRate divides it by the measured time, kAvgIterations by the
    // number of iterations. With 6 million squares over 3 iterations and 1.5 s, that gives 4
    // million per second and 2 million per iteration.
    state.counters["squares/s"] = benchmark::Counter(double(entered), benchmark::Counter::kIsRate);
    state.counters["squares"] =
        benchmark::Counter(double(entered), benchmark::Counter::kAvgIterations);
    state.counters["found"] = found ? 1 : 0;
}

void BM_HeuristicUntilBudget(benchmark::State& state) {
    runCase(state, HeuristicBudgetCase, false);
}
// Each search runs until its 1000 ms budget is used up, so three iterations take about three
// seconds.
BENCHMARK(BM_HeuristicUntilBudget)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GapSearchReference(benchmark::State& state) {
    runCase(state, GapReferenceCase, true);
}
BENCHMARK(BM_GapSearchReference)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The hint's count of the tours that complete a path, without a budget that could end it: the
// whole 5 x 6 board (every start) and the 6 x 6 board from its corner. Tours counted per second.
void BM_CompletionCount(benchmark::State& state) {
    const int cols = int(state.range(0));
    const int rows = int(state.range(1));
    std::vector<Square> path;
    if (state.range(2) != 0) path.emplace_back(1, 1);
    QuietHooks hooks;
    uint64_t tours = 0;
    for (auto _ : state) {
        const knight::CompletionCount count =
            knight::countCompletions(path, cols, rows, UINT32_MAX, hooks);
        tours += count.tours;
    }
    state.counters["tours/s"] = benchmark::Counter(double(tours), benchmark::Counter::kIsRate);
    state.counters["tours"] = benchmark::Counter(double(tours), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CompletionCount)
    ->Args({5, 6, 0})
    ->Args({6, 6, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
