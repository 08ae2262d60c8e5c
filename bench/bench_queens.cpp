// SPDX-License-Identifier: GPL-3.0-or-later
// The queens search against a bare counting search, n = 12..16, plain and with super queens;
// the ratios (vs_reference, vs_plain) are of processor seconds.
// Run: build/bench/bench_queens (--benchmark_filter='/1[2-5]$' leaves out the long n = 16).
#include "queens/QueensSearch.h"
#include "util/Ticks.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <map>

namespace {

// The window's run with the table on and the animation off.
class TableHost : public queens::QueensHost {
public:
    uint32_t ticks() override { return monotonicMs(); }
};

// The yardstick: bit masks, the first queen in the left half, each placement counted with its
// mirror image, nothing recorded.
int64_t countFrom(uint32_t full, uint32_t cols, uint32_t sums, uint32_t diffs) {
    if (cols == full) return 1;
    int64_t count = 0;
    uint32_t free = ~(cols | sums | diffs) & full;
    while (free != 0) {
        const uint32_t bit = free & (0u - free);
        free ^= bit;
        count += countFrom(full, cols | bit, (sums | bit) >> 1, (diffs | bit) << 1);
    }
    return count;
}

int64_t referenceCount(int n) {
    const uint32_t full = (1u << n) - 1u;
    int64_t count = 0;
    for (int c = 0; c < n / 2; ++c) {
        const uint32_t bit = 1u << c;
        count += 2 * countFrom(full, bit, bit >> 1, bit << 1);
    }
    if (n % 2 == 1) {
        const uint32_t bit = 1u << (n / 2);
        count += countFrom(full, bit, bit >> 1, bit << 1);
    }
    return count;
}

// Processor seconds of the process: the ratios compare processor time, as every other ratio of
// the benchmarks does, which other work on a shared machine changes much less than the clock.
double processorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Processor seconds per iteration, kept per n so that later runs can report their ratios.
std::map<int, double> referenceSeconds;
std::map<int, double> plainSeconds;

void BM_Reference(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    int64_t count = 0;
    double total = 0;
    for (auto _ : state) {
        const auto start = processorSeconds();
        count = referenceCount(n);
        total += processorSeconds() - start;
        benchmark::DoNotOptimize(count);
    }
    referenceSeconds[n] = total / static_cast<double>(state.iterations());
    state.counters["count"] = static_cast<double>(count);
}

void runOurs(benchmark::State& state, bool superQueens) {
    const int n = static_cast<int>(state.range(0));
    int32_t count = 0;
    double total = 0;
    for (auto _ : state) {
        TableHost host;
        const auto start = processorSeconds();
        const queens::QueensOutcome outcome = queens::runQueens(n, superQueens, host);
        total += processorSeconds() - start;
        count = outcome.solutionCount;
        benchmark::DoNotOptimize(outcome.table.data());
    }
    const double seconds = total / static_cast<double>(state.iterations());
    state.counters["count"] = count;
    if (const auto it = referenceSeconds.find(n); it != referenceSeconds.end())
        state.counters["vs_reference"] = seconds / it->second;
    if (!superQueens)
        plainSeconds[n] = seconds;
    else if (const auto it = plainSeconds.find(n); it != plainSeconds.end())
        state.counters["vs_plain"] = seconds / it->second;
}

void BM_Queens(benchmark::State& state) {
    runOurs(state, false);
}
void BM_SuperQueens(benchmark::State& state) {
    runOurs(state, true);
}

// Registered in this order so that the reference and the plain search of each n are measured
// before the runs compared with them.
BENCHMARK(BM_Reference)->DenseRange(12, 16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Queens)->DenseRange(12, 16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuperQueens)->DenseRange(12, 16)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
