// SPDX-License-Identifier: GPL-3.0-or-later
// The search for the classes' representatives, as the window's list takes them: every class of
// n = 12..14, the first 100000 of n = 15 and 16, and every class of 15 and 16 for the whole
// search (the counter of acht-damen-cli count is the fast way to count them).
// Run: build/bench/bench_classes (--benchmark_filter='/1[2-5]$' leaves out the long whole 16).
#include "queens/ClassSearch.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RepresentativesForTheList(benchmark::State& state) {
    const int n = int(state.range(0));
    size_t found = 0;
    for (auto _ : state) {
        found = queens::classRepresentatives(n).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["representatives"] = double(found);
}
BENCHMARK(BM_RepresentativesForTheList)->DenseRange(12, 16)->Unit(benchmark::kMillisecond);

void BM_EveryRepresentative(benchmark::State& state) {
    const int n = int(state.range(0));
    size_t found = 0;
    for (auto _ : state) {
        found = 0;
        queens::forEachRepresentative(n, false, [&found](const queens::Placement&) {
            ++found;
            return true;
        });
    }
    state.counters["representatives"] = double(found);
}
BENCHMARK(BM_EveryRepresentative)->Arg(15)->Arg(16)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
