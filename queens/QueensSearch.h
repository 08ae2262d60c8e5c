#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace queens {

constexpr int MinBoardSize = 4;
constexpr int MaxBoardSize = 16;
// The table takes a placement only while the count, raised for it, stays at or below this.
constexpr int32_t TableLimit = 100000;

// What a run needs from its surroundings (window, command-line tool, test).
class QueensHost {
public:
    virtual ~QueensHost() = default;
    // Millisecond tick counter (GetTickCount).
    virtual uint32_t ticks() = 0;
    // The yield check: process pending messages, then report whether the run has to stop.
    // Called on entering every row while the count is a multiple of 1000; once it has reported a
    // stop it must keep doing so until the run returns.
    virtual bool yieldStopped() { return false; }
    // "Animation", read afresh at every recorded placement.
    virtual bool animationOn() { return false; }
    // "Belegungstabelle", read afresh at every recorded placement while the table can still
    // take entries.
    virtual bool tableOn() { return true; }
    // Animation: repaint square (c, r) plain (0-based column and row, row 0 at the top).
    virtual void eraseSquare(int /*c*/, int /*r*/) {}
    // Animation: draw the token on square (c, r).
    virtual void drawToken(int /*c*/, int /*r*/) {}
    // Animation of one recorded placement. For each row r (0-based), placed[r] and shown[r] hold
    // the bit (1 << column) of the queen placed and of the token drawn last, 0 for none; rows
    // above `from` are unchanged. The default goes through the rows from the top and, in each
    // changed row, repaints the old square plain (eraseSquare) and draws the new token
    // (drawToken).
    virtual void drawPlacement(const uint32_t* placed, const uint32_t* shown, int from, int n);
    // Called after counting whenever the count is a multiple of 2000; elapsedMs = ticks() - start
    // tick, unsigned 32-bit.
    virtual void progress(int32_t /*solutionCount*/, uint32_t /*elapsedMs*/) {}
};

struct QueensOutcome {
    int32_t solutionCount = 0;
    // The placements' texts, sorted, at most TableLimit of them.
    std::vector<std::string> table;
};

// One run on the n by n board (1 <= n <= MaxBoardSize): finds the placements with the first queen
// in the left half of the top row (and the middle column for odd n), counts each with its mirror
// image, animates and tables them through host, and returns the count and the sorted table.
// With superQueens, placements with two queens a knight's move apart are left out.
QueensOutcome RunQueens(int n, bool superQueens, QueensHost& host);

} // namespace queens
