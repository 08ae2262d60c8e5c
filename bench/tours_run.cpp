// SPDX-License-Identifier: GPL-3.0-or-later
// One timed tour count, with its peak of states and memory and the most states of each line:
//   tours_run COLS ROWS [paths|directed|cycles|from C R] [THREADS [MB]]
#include "counting/TourCount.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    using namespace counting::tours;
    if (argc < 3) {
        std::fprintf(
            stderr, "usage: tours_run COLS ROWS [paths|directed|cycles|from C R] [THREADS [MB]]\n");
        return 2;
    }
    TourRequest request;
    request.cols = std::atoi(argv[1]);
    request.rows = std::atoi(argv[2]);
    int next = 3;
    const std::string kind = argc > next ? argv[next++] : "paths";
    if (kind == "cycles") request.kind = TourKind::Cycles;
    if (kind == "directed") request.directed = true;
    if (kind == "from" && argc > next + 1) {
        request.kind = TourKind::FromSquare;
        request.startCol = std::atoi(argv[next++]);
        request.startRow = std::atoi(argv[next++]);
    }
    request.threads = argc > next ? std::atoi(argv[next++]) : 1;
    // The tables' bound in megabytes (default 9000, as the machine is shared).
    request.memoryLimit =
        static_cast<uint64_t>(argc > next ? std::atoll(argv[next]) : 9000) * 1000000;
    const auto begin = std::chrono::steady_clock::now();
    const TourOutcome outcome = countTours(request);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf("%dx%d %s threads %d: %s  %.2f s  peak states %llu  peak MB %.1f  end %d%s\n",
                request.cols, request.rows, kind.c_str(), outcome.threads,
                decimalText(outcome.count).c_str(), seconds,
                static_cast<unsigned long long>(outcome.peakStates), outcome.peakBytes / 1e6,
                static_cast<int>(outcome.end), outcome.wideCounts ? "  wide counts" : "");
    std::printf("states per line:");
    for (const uint64_t states : outcome.statesPerLine)
        std::printf(" %llu", static_cast<unsigned long long>(states));
    std::printf("\n");
    return 0;
}
