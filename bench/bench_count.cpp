// SPDX-License-Identifier: GPL-3.0-or-later
// The counter against the window's ordered search, side by side in one run: n = 16, the window's
// search as `acht-damen-cli queens 16` runs it, then the counter with two threads and with one.
// Each count reports how many times faster than the window's search it is ("speedup").
//
// With ACHT_DAMEN_REFERENCE set to a folder of reference counters built by
// bench/build-reference.sh (nqueens-16 ... nqueens-19), BM_AgainstReference counts each size
// with one thread and then runs the reference with one thread, alternating, and reports the
// processor seconds of both and their ratio (ours / reference); a total that differs fails.
// With portable:1 ours counts with the portable matching kernel (as on a processor without
// AVX2); bench/count_run counts one size with a named kernel and more threads.
// BM_FewestParts works out the fewest parts of a count within 8 GB with one thread, as
// `count N --plan --threads 1 --memory 8G` does (once per size: the placements of the row sets
// are counted once in a process).
// Run: build/bench/bench_count --benchmark_repetitions=3
//      ACHT_DAMEN_REFERENCE=<folder> build/bench/bench_count --benchmark_filter=AgainstReference
//      (add --benchmark_repetitions=3 for three alternating rounds)
#include "counting/Counter.h"
#include "counting/HalfBoards.h"
#include "queens/QueensSearch.h"
#include "util/Ticks.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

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
        count = queens::runQueens(N, false, host).solutionCount;
        total += now() - start;
    }
    windowSeconds = total / static_cast<double>(state.iterations());
    state.counters["total"] = count;
}

void BM_Count(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    counting::CountTally tally;
    double total = 0;
    for (auto _ : state) {
        const double start = now();
        tally = counting::countPlacements({N, false, threads, 1, 1}).tally;
        total += now() - start;
    }
    const double seconds = total / static_cast<double>(state.iterations());
    state.counters["total"] = static_cast<double>(tally.total);
    state.counters["unique"] = static_cast<double>(tally.unique);
    if (windowSeconds > 0) state.counters["speedup"] = windowSeconds / seconds;
}

double processSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Runs the reference counter for size n with one thread; its processor seconds (user and
// system) and the total it printed, or a negative total if it could not run.
std::pair<double, int64_t> runReference(const std::string& folder, int n) {
    const std::string program = folder + "/nqueens-" + std::to_string(n);
    const std::string output = "/tmp/acht-damen-reference-" + std::to_string(getpid()) + ".txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("1"), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return {0, -1};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double seconds =
        static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    long long total = -1;
    if (FILE* file = std::fopen(output.c_str(), "r")) {
        if (std::fscanf(file, "Result: %lld", &total) != 1) total = -1;
        std::fclose(file);
    }
    std::remove(output.c_str());
    return {seconds, WEXITSTATUS(status) == 0 ? total : -1};
}

void BM_AgainstReference(benchmark::State& state) {
    const char* folder = std::getenv("ACHT_DAMEN_REFERENCE");
    if (folder == nullptr) {
        state.SkipWithError("ACHT_DAMEN_REFERENCE is not set (see bench/build-reference.sh)");
        return;
    }
    const int n = static_cast<int>(state.range(0));
    namespace halves = counting::halves;
    const halves::MatchKernel before = halves::matchKernel();
    if (state.range(1) != 0) halves::useMatchKernel(halves::MatchKernel::Portable);
    double ours = 0;
    double reference = 0;
    for (auto _ : state) {
        const double start = processSeconds();
        const counting::CountTally tally = counting::countPlacements({n, false, 1, 1, 1}).tally;
        const double seconds = processSeconds() - start;
        const auto [referenceSeconds, referenceTotal] = runReference(folder, n);
        if (referenceTotal != tally.total) {
            halves::useMatchKernel(before);
            state.SkipWithError("the reference did not run or counted another total");
            return;
        }
        state.SetIterationTime(seconds);
        ours += seconds;
        reference += referenceSeconds;
    }
    halves::useMatchKernel(before);
    const double runs = static_cast<double>(state.iterations());
    state.counters["ours_cpu_s"] = ours / runs;
    state.counters["reference_cpu_s"] = reference / runs;
    state.counters["ratio"] = ours / reference;
}

void BM_FewestParts(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    int parts = 0;
    for (auto _ : state)
        parts = counting::fewestParts(n, false, 1, 8'000'000'000);
    state.counters["parts"] = parts;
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
// Processor time of this process while it counts (one counting thread, the caller waiting).
BENCHMARK(BM_AgainstReference)
    ->ArgNames({"n", "portable"})
    ->ArgsProduct({benchmark::CreateDenseRange(16, 19, 1), {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
// Real time: the work is shared out to a thread per core.
BENCHMARK(BM_FewestParts)
    ->ArgName("n")
    ->DenseRange(25, 27)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
