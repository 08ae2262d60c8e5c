// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Counting queen placements without the window's order, in two ways.
//
// Boards from HalvesFromSize on, without Superdamen, are counted by meeting in the middle
// (counting/HalfBoards.h): a task is a range of choices of the rows whose queen stands in the east
// half, plus one task that counts the placements unchanged by a quarter and a half turn; the
// essentially different ones follow by Burnside's lemma: (all + 2 * quarter turn + half turn) / 8.
//
// Smaller boards and Superdamen (a knight's move reaches across the halves) are counted by rows.
// Every placement has one queen on each edge of the board (top and bottom row, left and right
// column); the board's eight symmetries (rotations and reflections) turn the placements into
// classes. The counter meets one placement of each class: its top queen is the edge queen
// farthest from the corners (left of the middle or in it), the other edge queens are kept at most
// as far from the corners while the search goes, and the rare ties are settled on the whole
// placement. Each placement met counts once for the essentially different ones and with the size
// of its class for all. A task is the top queen with the queens of the next two rows.
//
// Tasks are independent, so threads and machines share them out.
namespace counting {

constexpr int MinCountSize = 1;
constexpr int MaxCountSize = 27;
constexpr int HalvesFromSize = 16;

// Whether the n by n board is counted by meeting in the middle.
bool countsByHalves(int n, bool superQueens);

// The version of the tasks and of how a task is counted. It changes whenever countTasks lists
// other tasks or another order, or countOneTask counts a task differently: what was saved of an
// unfinished count is then refused, since its task indices and tallies mean something else.
// Version 2: boards from HalvesFromSize on are counted by halves, with other tasks.
// Version 3: the same tasks; a saved count carries a checksum, which one of version 2 lacks.
// Version 4: by halves, the tasks take only the choices that stand for others, in smaller ranges
// on the largest boards, and a part is a run of neighbouring tasks.
constexpr int CounterVersion = 4;

struct CountTask {
    // Counted by rows: the queens of the top rows (0-based columns) from which the task searches
    // the rest.
    int8_t rows = 0; // how many of the top rows are set: three, or fewer on a board that small
    std::array<int8_t, 3> columns{};
    // Counted by halves: the placements unchanged by turns, or else the choices of east rows
    // firstChoice ... firstChoice + choices - 1.
    bool turned = false;
    uint64_t firstChoice = 0;
    uint64_t choices = 0;
};

// A count or a share of it. The essentially different placements are unique + uniqueEighths / 8:
// a share of a count by halves holds them in eighths (its placements count 1/8 each, the turned
// ones more), and the shares of a whole count add up to a whole number (0 <= uniqueEighths < 8).
struct CountTally {
    int64_t total = 0;  // all placements
    int64_t unique = 0; // essentially different ones: one per class under the symmetries
    int64_t uniqueEighths = 0;
    CountTally& operator+=(const CountTally& other) {
        total += other.total;
        unique += other.unique;
        uniqueEighths += other.uniqueEighths;
        unique += uniqueEighths / 8;
        uniqueEighths %= 8;
        return *this;
    }
    friend bool operator==(const CountTally&, const CountTally&) = default;
};

// The tasks of the n by n board (MinCountSize <= n <= MaxCountSize), in a fixed order. By rows:
// by the column of the top queen, then of the second row's queen, then of the third; with
// superQueens, starts with two queens a knight's move apart are left out. By halves: the turned
// placements first, then the choices of east rows in their order.
std::vector<CountTask> countTasks(int n, bool superQueens);

// The placements that one task meets, each counted once for the essentially different ones and
// with the size of its class for all. Returns early, with a meaningless tally, once stop becomes
// true.
CountTally countOneTask(int n, bool superQueens, const CountTask& task,
                        const std::atomic<bool>* stop = nullptr);

// The tasks of part k of m (1 <= k <= m), as indices in countTasks, in their order. By rows every
// m-th task, starting with the k-th (index k - 1): neighbouring tasks are alike in size, so the
// parts come out about equally long. By halves a run of neighbouring tasks, the first part's
// beginning with the turned placements: the choices of one run take few rows of the quarters'
// tables, so the memory of a part shrinks as the parts grow in number.
std::vector<size_t> partTasks(int n, bool superQueens, int part, int parts);

struct CountRequest {
    int n = 8;
    bool superQueens = false;
    int threads = 1;
    int part = 1;
    int parts = 1;
};

// About how many bytes counting the request's part needs at its peak: the quarters' tables of a
// count by halves and the lists of each thread (no more than the part has tasks); nothing worth
// telling by rows. UINT64_MAX when the part is too large for any memory. Takes seconds at most.
uint64_t countMemoryBytes(const CountRequest& request);

// The share of working out the fewest parts done (0 to 1); called on the calling thread about
// ten times a second where that takes seconds: from SlowPlanSize on.
using PlanWatch = std::function<void(double share)>;
constexpr int SlowPlanSize = 25;

// The fewest parts m for which every part of the count fits in budget bytes with at most the
// given threads (as countMemoryBytes tells), or 0 if no m does. The placements of every row of
// the quarters are counted once, a thread per core: 4 processor seconds at n = 25, 40 at 27.
// watch, if given, is called first with 0 once that work begins, and then as it goes.
int fewestParts(int n, bool superQueens, int threads, uint64_t budget, const PlanWatch& watch = {});

struct CountOutcome {
    CountTally tally;
    bool stopped = false; // ended by watch: the tally is incomplete
    size_t tasks = 0;     // the tasks of the part
};

// Tasks done and the tasks of the part; called on the calling thread about ten times a second
// while the count runs. Returning true stops the count.
using CountWatch = std::function<bool(size_t done, size_t tasks)>;

// What a count continues from and what it tells as it goes, so that the caller can save an
// unfinished count and continue it later.
struct CountResume {
    // By index in countTasks: true for a task counted before, which is left out (and counts as
    // done for the watch). May be shorter than the task list.
    std::vector<bool> counted;
    // Called on the calling thread once for every task this run counts to its end, with the
    // task's index in countTasks and its tally; never for a task cut short by a stop.
    std::function<void(size_t index, const CountTally& tally)> finished;
};

// Counts the request's part with `threads` worker threads that take the part's tasks one at a
// time, in a scrambled order. With resume, the tasks counted before are left out: the outcome's
// tally holds only the tasks of this run. What fails on a worker (std::bad_alloc) or in starting
// one (std::system_error) stops the others and is thrown here once they have ended; the tasks
// finished before it have been reported.
CountOutcome countPlacements(const CountRequest& request, const CountWatch& watch = {},
                             const CountResume& resume = {});

} // namespace counting
