// SPDX-License-Identifier: GPL-3.0-or-later
// One timed tour count, with its peak of states and memory and the most states of each line:
//   tours_run COLS ROWS [paths|directed|cycles|from C R] [THREADS [MB]]
// or the knight's path challenge's whole table of one kind in this one process, on one thread:
// every board of 3 to 12 by 3 to 12 squares with at most 40, both ways round, one line per
// board ("COLSxROWS COUNT SECONDS s"), for bench/compare-tours.sh to set against the challenge's
// own programs, which count their table in one process too (a start of the tool alone costs more
// than the closed tours of the whole table):
//   tours_run table open|closed
#include "counting/TourCount.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace counting::tours;

int countTable(const std::string& kind) {
    if (kind != "open" && kind != "closed") {
        std::fprintf(stderr, "usage: tours_run table open|closed\n");
        return 2;
    }
    const auto begin = std::chrono::steady_clock::now();
    for (int rows = 3; rows <= 12; ++rows)
        for (int cols = 3; cols <= 12 && cols * rows <= 40; ++cols) {
            TourRequest request;
            request.cols = cols;
            request.rows = rows;
            request.kind = kind == "closed" ? TourKind::Cycles : TourKind::Paths;
            const auto start = std::chrono::steady_clock::now();
            const TourOutcome outcome = countTours(request);
            if (outcome.end != TourEnd::Counted) return 1;
            std::printf(
                "%dx%d %s %.6f s\n", cols, rows, decimalText(outcome.count).c_str(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf("table %s: %.4f s\n", kind.c_str(), seconds);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "table") == 0) return countTable(argv[2]);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: tours_run COLS ROWS [paths|directed|cycles|from C R] [THREADS [MB]]\n"
                     "       tours_run table open|closed\n");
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
