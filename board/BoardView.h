// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "painting/ScalablePicture.h"

#include <QImage>

// The pictures the boards are painted with.
struct BoardImages {
    ScalablePicture tokenSilver; // 25 x 25, for the silver squares
    ScalablePicture tokenWhite;  // 25 x 25, for the white squares
    QImage texture;              // the paper texture around the board
};

// The program's own pictures, in the formats the painting's fast paths expect.
BoardImages loadBoardImages();

namespace queens {
class QueenSet;
}
namespace knight {
class PathPuzzle;
}

// What the board painting reads of a state.
struct BoardView {
    int boardCols = 8;
    int boardRows = 8;
    // The puzzle on the board, while one is on: the placing puzzle's queens (on the queens
    // board), or the path puzzle (on the knight board).
    const queens::QueenSet* queens = nullptr;
    const knight::PathPuzzle* path = nullptr;
    const ScalablePicture* tokenSilver = nullptr;
    const ScalablePicture* tokenWhite = nullptr;
    const QImage* texture = nullptr;
    bool superQueens = false; // "Superdamen" ticked: knight contacts are conflicts too
    bool heuristic = false;   // "Heuristik" ticked: candidates show their onward moves
};

// The view of a board of cols x rows squares without a puzzle, painted with images; the window
// and the command-line tool build their views alike. The view refers to images (and to the
// puzzle put into it), which must outlive it.
BoardView makeBoardView(int cols, int rows, const BoardImages& images);
