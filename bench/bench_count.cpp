// SPDX-License-Identifier: GPL-3.0-or-later
// The counter against the window's ordered search, side by side in one run: n = 16, the window's
// search as `acht-damen-cli queens 16` runs it, then the counter with two threads and with one.
// Each count reports how many times faster than the window's search it is ("speedup").
// Run: build/bench/bench_count --benchmark_repetitions=3
#include "queens/Counter.h"
#include "queens/QueensSearch.h"
#include "util/Ticks.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int N = 16;

// The command-line tool's host of `queens N`: no table, no animation, the progress points kept.
class CliLikeHost : public queens::QueensHost {
public:
    uint32_t ticks() override { return monotonicMs(); }
    bool tableOn() override { return false; }
    void progress(int32_t solutionCount, uint32_t) override { m_last = solutionCount; }

private:
    int32_t m_last = 0;
};

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double windowSeconds = 0; // the last measured seconds of the window's search

void BM_WindowSearch(benchmark::State& state) {
    int32_t count = 0;
    double total = 0;
    for (auto _ : state) {
        CliLikeHost host;
        const double start = now();
        count = queens::RunQueens(N, false, host).solutionCount;
        total += now() - start;
    }
    windowSeconds = total / static_cast<double>(state.iterations());
    state.counters["total"] = count;
}

void BM_Count(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    queens::CountTally tally;
    double total = 0;
    for (auto _ : state) {
        const double start = now();
        tally = queens::CountPlacements({N, false, threads, 1, 1}).tally;
        total += now() - start;
    }
    const double seconds = total / static_cast<double>(state.iterations());
    state.counters["total"] = static_cast<double>(tally.total);
    state.counters["unique"] = static_cast<double>(tally.unique);
    if (windowSeconds > 0) state.counters["speedup"] = windowSeconds / seconds;
}

// Registered in this order so that the window's search is measured before the counts compared
// with it; real time, because the counting threads are not the benchmark's own.
BENCHMARK(BM_WindowSearch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Count)
    ->ArgName("threads")
    ->Arg(2)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
