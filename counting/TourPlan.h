// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <vector>

// The order in which the tour counter takes the squares of a board, and what each square does to
// the frontier: the squares taken that still have neighbours to come.
//
// The board is cut into lines along its shorter side (columns when it has no more rows than
// columns, else rows) and taken line by line. A knight's move reaches at most two lines back, so
// the frontier holds the line just taken, the one before and a few squares of the one before
// that. Within a line the squares are taken in the order that keeps the frontier smallest: on a
// line of 8, 1 3 5 6 4 2 0 7 keeps it at 16 squares, top to bottom at 17.
namespace counting::tours {

// What a count counts.
enum class TourKind {
    Paths,      // open tours, each path once whichever end it starts from
    Cycles,     // closed tours, each cycle once whatever its start and direction
    FromSquare, // open tours that start on one square, each in its one direction
};

// The most squares a frontier may hold: what a state's code has room for (TourCode.h).
constexpr int MaxSlots = 25;

// What taking one square does. Slots are the places of the frontier's squares, in the order they
// were taken; a mask has bit p for slot p.
struct FrontierStep {
    uint8_t slotsBefore = 0;
    uint8_t slotsAfter = 0;
    uint8_t backCount = 0;
    std::array<uint8_t, 4> back{}; // the slots of the square's neighbours taken before it
    uint32_t leaving = 0;          // slots before whose squares have no neighbour left after it
    bool keepsSquare = false;      // the square has neighbours to come: it takes the last slot
    // For each slot after the step, the slot before it (slotsBefore: the square's own).
    std::array<uint8_t, MaxSlots> keptFrom{};
    uint32_t lastChance = 0;   // slots after whose squares have one neighbour left to come
    bool isStart = false;      // the square is the start square of a FromSquare count
    uint32_t startSlot = 0;    // before the step, the slot of the start square (or 0)
    bool startPending = false; // after the step, the start square is still to leave
    // At the end of a line the frontier is two whole lines, and the board's mirror image across
    // its long axis takes the rest of the board onto itself: a state and its mirror image have
    // as many ways to become a tour, and the counter keeps the smaller code for both.
    bool mirrored = false;
    std::array<uint8_t, MaxSlots> mirror{}; // the slot after the step that each slot's image takes
};

struct FrontierPlan {
    int lineLength = 0; // the shorter side
    int lineCount = 0;
    std::vector<int> lineOrder; // the places within a line, in the order they are taken
    std::vector<FrontierStep> steps;
    int maxSlots = 0;
};

// Where the start square lies when the lines are taken: 0-based line and place within it.
struct LineSquare {
    int line = 0;
    int place = 0;
};

// The line and place of the board's square (1-based column from the left, row from the top),
// with the lines and the places within them counted from the other end where mirrored.
LineSquare lineSquare(int cols, int rows, int col, int row, bool mirrorLines, bool mirrorPlaces);

// The order of places within a line of the given length that keeps the frontier smallest (then
// its sum over a line smallest, then first in lexicographic order).
std::vector<int> lineOrder(int length);

// The plan for a board; start is used for FromSquare only.
FrontierPlan makePlan(int cols, int rows, TourKind kind, LineSquare start = {});

} // namespace counting::tours
