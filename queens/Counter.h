#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Counting queen placements without the window's order: every placement has exactly one queen on
// each edge of the board (top and bottom row, left and right column). Those three or four edge
// queens form its constellation. The counter searches one constellation of each class that the
// board's eight symmetries (rotations and reflections) turn into each other, and counts its
// completions once for every member of the class. Each constellation is a task; tasks are
// independent, so threads and machines share them out.
namespace queens {

constexpr int MinCountSize = 1;
constexpr int MaxCountSize = 27;

// A constellation: the 0-based positions of the edge queens. A corner queen stands on two edges,
// so top == 0 goes with left == 0, and so on.
struct CountTask {
    int8_t top = 0;        // column of the queen in the top row
    int8_t bottom = 0;     // column of the queen in the bottom row
    int8_t left = 0;       // row of the queen in the left column
    int8_t right = 0;      // row of the queen in the right column
    int8_t symmetries = 1; // how many of the eight symmetries leave it as it is: 1, 2, 4 or 8
};

struct CountTally {
    int64_t total = 0;  // all placements
    int64_t unique = 0; // essentially different ones: one per class under the symmetries
    CountTally& operator+=(const CountTally& other) {
        total += other.total;
        unique += other.unique;
        return *this;
    }
    friend bool operator==(const CountTally&, const CountTally&) = default;
};

// The tasks of the n by n board (MinCountSize <= n <= MaxCountSize), in a fixed order: each
// class of constellations once, by its smallest member (top, bottom, left, right compared in
// this order). With superQueens, constellations with two queens a knight's move apart are left
// out.
std::vector<CountTask> CountTasks(int n, bool superQueens);

// The placements that complete one task, counted for its whole class. Returns early, with a
// meaningless tally, once stop becomes true.
CountTally CountOneTask(int n, bool superQueens, const CountTask& task,
                        const std::atomic<bool>* stop = nullptr);

// Part k of m (1 <= k <= m) takes every m-th task of CountTasks, starting with the k-th (index
// k - 1). Neighbouring tasks are alike in size, so the parts come out about equally long.
bool TaskInPart(size_t index, int part, int parts);

struct CountRequest {
    int n = 8;
    bool superQueens = false;
    int threads = 1;
    int part = 1;
    int parts = 1;
};

struct CountOutcome {
    CountTally tally;
    bool stopped = false; // ended by watch: the tally is incomplete
    size_t tasks = 0;     // the tasks of the part
};

// Tasks done and the tasks of the part; called on the calling thread about ten times a second
// while the count runs. Returning true stops the count.
using CountWatch = std::function<bool(size_t done, size_t tasks)>;

// Counts the request's part with `threads` worker threads that take the part's tasks one at a
// time.
CountOutcome CountPlacements(const CountRequest& request, const CountWatch& watch = {});

} // namespace queens
