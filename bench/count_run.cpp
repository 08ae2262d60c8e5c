// SPDX-License-Identifier: GPL-3.0-or-later
// One count, timed, with the matching kernel named: for measuring the portable kernel on a
// processor that would choose a wider one, and for profiling. Prints the board size, the kernel,
// the threads, the part, the total, the processor seconds of the process and the seconds of the
// run. KERNEL "best" is the one the counter chooses itself.
//
//   count_run N [THREADS] [best|portable|avx2] [K/M]
#include "counting/Counter.h"
#include "counting/HalfBoards.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double processSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

} // namespace

int main(int argc, char** argv) {
    namespace halves = counting::halves;
    if (argc < 2 || argc > 5) {
        std::fprintf(stderr, "usage: count_run N [THREADS] [best|portable|avx2] [K/M]\n");
        return 2;
    }
    const int n = std::atoi(argv[1]);
    const int threads = argc > 2 ? std::atoi(argv[2]) : 1;
    if (n < counting::MinCountSize || n > counting::MaxCountSize || threads < 1) {
        std::fprintf(stderr, "count_run: size 1 to 27, at least one thread\n");
        return 2;
    }
    int part = 1;
    int parts = 1;
    if (argc > 4 &&
        (std::sscanf(argv[4], "%d/%d", &part, &parts) != 2 || part < 1 || parts < part)) {
        std::fprintf(stderr, "count_run: the part is K/M with 1 <= K <= M\n");
        return 2;
    }
    if (argc > 3 && std::strcmp(argv[3], "best") != 0) {
        const bool portable = std::strcmp(argv[3], "portable") == 0;
        if (!portable && std::strcmp(argv[3], "avx2") != 0) {
            std::fprintf(stderr, "count_run: the kernel is best, portable or avx2\n");
            return 2;
        }
        if (!halves::useMatchKernel(portable ? halves::MatchKernel::Portable
                                             : halves::MatchKernel::Avx2)) {
            std::fprintf(stderr, "count_run: this processor does not run %s\n", argv[3]);
            return 2;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    const counting::CountTally tally =
        counting::countPlacements({n, false, threads, part, parts}).tally;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("n %d kernel %s threads %d part %d/%d total %lld cpu %.3f s wall %.3f s\n", n,
                halves::matchKernel() == halves::MatchKernel::Avx2 ? "avx2" : "portable", threads,
                part, parts, static_cast<long long>(tally.total), processSeconds(), seconds);
    return 0;
}
