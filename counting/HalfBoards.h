// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "counting/Matcher.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Counting queen placements by meeting in the middle. Every column holds one queen, so the
// west half of the board (its left n / 2 columns) holds n / 2 queens in n / 2 rows, and the east
// half the others. For each choice of the rows whose queen stands in the east, the counter lists
// the half placements of each half once, as the sets of diagonals they occupy, and counts the
// pairs of a west and an east half whose sets do not meet: each such pair is one placement. On a
// board of odd size the queen of the middle column is set first, in each row the east half leaves,
// and the halves are the columns left and right of it.
//
// Top and bottom swapped, and left and right swapped, turn one choice of east rows into another
// with as many placements: of the up to four choices so related only the smallest is counted,
// times their number.
namespace counting::halves {

// The smallest board the counter takes: below it the halves hold too few queens to pay.
constexpr int MinSize = 4;
// The largest: the rows of a board are bits of 32-bit masks, its diagonals bits of 64-bit keys.
constexpr int MaxSize = 27;

// Choices of east rows numbered first ... first + count - 1, in the order of the row sets as
// numbers (bit r for row r).
struct ChoiceRange {
    uint64_t first = 0;
    uint64_t count = 0;
};

// How many choices of the n / 2 east rows can stand for others: those that leave the bottom row
// to the west, n - 1 choose n / 2, the first ones in their order (a choice and the one of its
// west rows are reflections of each other; on a board of odd size each choice goes with every row
// it leaves for the middle queen). The others count nothing.
uint64_t choiceCount(int n);

struct Quarters;

// The quarters' tables that counting some ranges of choices uses, built once and shared by the
// threads that count them. Only the rows the choices take are built: a part of a count made of
// neighbouring choices needs a small share of what the whole count needs.
class Tables {
public:
    // Building takes seconds to minutes on the largest boards: it ends early, unfinished
    // (stopped()), once stop becomes true. Throws std::bad_alloc when the memory runs out.
    Tables(int n, const std::vector<ChoiceRange>& ranges, const std::atomic<bool>* stop = nullptr);
    ~Tables();
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    int n() const { return m_n; }
    bool stopped() const;
    uint64_t bytes() const;
    const Quarters& quarters() const { return *m_quarters; }

private:
    int m_n;
    std::unique_ptr<Quarters> m_quarters;
};

// How many bytes the tables for each run of choices take (as Tables built for that one range
// do); UINT64_MAX where they would hold too many placements for any memory. One run that is not
// the whole count counts the placements of its row sets (under a second at n = 27); for several
// runs the placements of every row set are counted once per board (countRowSetPlacements), and
// the runs are shared out to a thread per core.
std::vector<uint64_t> tableBytes(int n, const std::vector<ChoiceRange>& runs);

// Counts the placements of every row set of the board's quarters, which tableBytes for several
// runs needs, once per board in a run: a thread per core, 20 processor seconds at n = 27.
// poll(share done) is called on this thread about ten times a second, if given.
void countRowSetPlacements(int n, const std::function<void(double share)>& poll = {});

// At most how many bytes each counting thread takes for its lists.
uint64_t threadBytes(int n);

// All placements of the n by n board (MinSize <= n <= MaxSize) whose choice of east rows lies in
// the range, where the choices that another one's reflection stands for count as many times.
// Adding the ranges of all choices gives the number of all placements. The tables must hold the
// range. Returns early, with a meaningless number, once stop becomes true.
int64_t countRange(const Tables& tables, const ChoiceRange& range,
                   const std::atomic<bool>* stop = nullptr);
// The same with tables built for the range alone.
int64_t countRange(int n, const ChoiceRange& range, const std::atomic<bool>* stop = nullptr);

// The pairs of a stored and an asked key that share no bit, counted with the chosen kernel the
// way a count of the n by n board counts them (the keys within that board's key length).
int64_t countDisjointPairs(int n, const std::vector<uint64_t>& stored,
                           const std::vector<uint64_t>& asked);

} // namespace counting::halves
